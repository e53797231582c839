#!/usr/bin/env python3
"""Runs a command with a standard input that fails mid-way: a TCP
connection that sends DATA and is then reset. The command writes to this
script's standard output and error; its status is this script's.

Usage: failing_input.py DATA COMMAND..."""
import socket
import struct
import subprocess
import sys

data = sys.argv[1].encode()
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(1)
client = socket.create_connection(listener.getsockname())
server, _ = listener.accept()
server.sendall(data)
# Closing with a zero linger time resets the connection.
server.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
server.close()
sys.exit(subprocess.run(sys.argv[2:], stdin=client).returncode)

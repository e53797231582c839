#!/usr/bin/env python3
"""make_zip.py FOLDER ZIP: packs FOLDER (its own name as the top folder in
the zip) into ZIP, the same bytes on every run from the same files.

The entries are the files alone, sorted by path, each dated
SOURCE_DATE_EPOCH (UTC; 1980-01-01, the zip format's first day, when it is
unset or earlier), read-only for the group and others, and deflated at
level 9. Exits non-zero, naming the path, when a file cannot be read or the
zip cannot be written.
"""

import os
import sys
import time
import zipfile

ZIP_EPOCH = 315532800  # 1980-01-01 00:00:00 UTC, the earliest date a zip holds


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_zip.py FOLDER ZIP")
    folder, zip_path = os.path.abspath(sys.argv[1]), sys.argv[2]
    epoch = max(int(os.environ.get("SOURCE_DATE_EPOCH", "0")), ZIP_EPOCH)
    date_time = time.gmtime(epoch)[:6]
    top = os.path.basename(folder)
    paths = []
    for directory, _, files in os.walk(folder):
        for name in files:
            full = os.path.join(directory, name)
            paths.append((top + "/" + os.path.relpath(full, folder).replace(os.sep, "/"), full))
    with zipfile.ZipFile(zip_path, "w") as archive:
        for name, full in sorted(paths):
            info = zipfile.ZipInfo(name, date_time)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 3  # Unix, so that the mode below is read
            info.external_attr = 0o100644 << 16
            with open(full, "rb") as f:
                archive.writestr(info, f.read(), compresslevel=9)


if __name__ == "__main__":
    main()

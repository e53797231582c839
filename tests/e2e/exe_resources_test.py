#!/usr/bin/env python3
"""exe_resources_test.py EXE VERSION: what Windows reads out of the program
file without running it.

- its size: at most 128 KiB;
- the version information (Properties > Details): file and product version
  VERSION in the fixed part and in the texts, the product name, the
  description and the copyright with the licence;
- the application manifest: common controls 6, DPI awareness (per monitor
  with system awareness before it), the supported Windows versions, run as
  the invoker;
- each of the three icon groups: the classic 32 x 32, 16-colour image
  first, then 256 (PNG), 48, 32, 24 and 16 pixels with an alpha channel
  that has soft edges, every image's own header agreeing with its group
  entry.

Reads the PE file's resource directory itself (Python's standard library
only). Prints each failure and exits 1 if there was any.
"""

import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
ICON_GROUPS = (102, 104, 105)
EN_US = 0x0409
MAX_EXE_BYTES = 128 * 1024

failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)
    return condition


class PeResources:
    """The resources of a PE file: {(type, name, language): bytes}."""

    def __init__(self, data):
        self.data = data
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[:2] != b"MZ" or data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("not a PE file")
        sections, optional_size = struct.unpack_from("<2xH12xH", data, pe + 4)
        optional = pe + 24
        magic = struct.unpack_from("<H", data, optional)[0]
        directories = optional + (96 if magic == 0x10B else 112)
        self.root_rva, _ = struct.unpack_from("<II", data, directories + 2 * 8)
        self.sections = []
        for i in range(sections):
            entry = optional + optional_size + 40 * i
            virtual_size, rva, raw_size, raw_offset = struct.unpack_from("<IIII", data, entry + 8)
            self.sections.append((rva, max(virtual_size, raw_size), raw_offset))
        self.root = self.offset(self.root_rva)
        self.items = {}
        for type_id, type_dir in self.entries(self.root):
            for name, name_dir in self.entries(type_dir):
                for language, leaf in self.entries(name_dir):
                    rva, size = struct.unpack_from("<II", data, leaf)
                    start = self.offset(rva)
                    self.items[(type_id, name, language)] = data[start:start + size]

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError(f"RVA {rva:#x} is in no section")

    def entries(self, directory):
        named, numbered = struct.unpack_from("<HH", self.data, directory + 12)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", self.data, directory + 16 + 8 * i)
            if name & 0x80000000:  # a name string
                at = self.root + (name & 0x7FFFFFFF)
                length = struct.unpack_from("<H", self.data, at)[0]
                name = self.data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            yield name, self.root + (target & 0x7FFFFFFF)

    def get(self, type_id, name):
        found = [data for (t, n, _), data in self.items.items() if t == type_id and n == name]
        return found[0] if len(found) == 1 else None

    def language(self, type_id, name):
        return [lang for (t, n, lang) in self.items if t == type_id and n == name]


def version_strings(block):
    """The VS_VERSIONINFO tree: (fixed file info, {key: text} of its texts)."""
    def node(at):
        length, value_length, kind = struct.unpack_from("<HHH", block, at)
        end_key = at + 6
        while block[end_key:end_key + 2] != b"\0\0":
            end_key += 2
        key = block[at + 6:end_key].decode("utf-16-le")
        value_at = (end_key + 2 + 3) & ~3
        value_bytes = value_length * 2 if kind == 1 else value_length
        children_at = (value_at + value_bytes + 3) & ~3
        return key, kind, block[value_at:value_at + value_bytes], children_at, at + length

    key, _, fixed, child, end = node(0)
    expect(key == "VS_VERSION_INFO", f"the version block is called {key!r}")
    texts = {}

    def walk(at, end):
        while at < end:
            key, kind, value, children, next_at = node(at)
            if kind == 1 and value:
                texts[key] = value.decode("utf-16-le").rstrip("\0")
            if children < next_at:
                walk(children, next_at)
            at = (next_at + 3) & ~3

    walk(child, end)
    return fixed, texts


def check_version(resources, version):
    block = resources.get(RT_VERSION, 1)
    if not expect(block is not None, "no version information (RT_VERSION 1)"):
        return
    expect(resources.language(RT_VERSION, 1) == [EN_US], "the version information is not in English (US)")
    fixed, texts = version_strings(block)
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    expect(signature == 0xFEEF04BD, "the fixed version information has no signature")
    parts = [int(p) for p in version.split(".")] + [0]
    four = (parts[0] << 16 | parts[1], parts[2] << 16 | parts[3])
    expect((file_ms, file_ls) == four, f"the fixed file version is not {version}.0")
    expect((product_ms, product_ls) == four, f"the fixed product version is not {version}.0")
    expected = {
        "ProductName": "TAVO Calculator",
        "FileVersion": version,
        "ProductVersion": version,
        "OriginalFilename": "tavo_calculator.exe",
    }
    for key, text in expected.items():
        expect(texts.get(key) == text, f"version text {key} is {texts.get(key)!r}, not {text!r}")
    expect("TAVO Calculator" in texts.get("FileDescription", ""), "no file description")
    copyright_text = texts.get("LegalCopyright", "")
    expect("The TAVO Calculator developers" in copyright_text and "MIT" in copyright_text,
           f"the copyright {copyright_text!r} names no holder or no MIT licence")
    print("version information:", ", ".join(f"{k}={v!r}" for k, v in sorted(texts.items())))


def check_manifest(resources):
    text = resources.get(RT_MANIFEST, 1)
    if not expect(text is not None, "no application manifest (RT_MANIFEST 1)"):
        return
    root = ElementTree.fromstring(text)
    v1 = "{urn:schemas-microsoft-com:asm.v1}"
    v3 = "{urn:schemas-microsoft-com:asm.v3}"
    compatibility = "{urn:schemas-microsoft-com:compatibility.v1}"
    dependencies = [(e.get("name"), e.get("version"), e.get("publicKeyToken"))
                    for e in root.iter(v1 + "assemblyIdentity")]
    expect(("Microsoft.Windows.Common-Controls", "6.0.0.0", "6595b64144ccf1df") in dependencies,
           "the manifest does not ask for common controls 6")
    levels = [e.get("level") for e in root.iter(v3 + "requestedExecutionLevel")]
    expect(levels == ["asInvoker"], f"the manifest's execution level is {levels}, not asInvoker")
    aware = [e.text.strip() for e in root.iter() if e.tag.endswith("}dpiAware")]
    awareness = [e.text.strip() for e in root.iter() if e.tag.endswith("}dpiAwareness")]
    expect(aware == ["true"], f"dpiAware is {aware}, not true (system awareness before Windows 10)")
    expect(awareness and awareness[0].split(",")[0].strip() == "PerMonitorV2",
           f"dpiAwareness is {awareness}, not per monitor")
    systems = {e.get("Id") for e in root.iter(compatibility + "supportedOS")}
    wanted = {
        "{e2011457-1546-43c5-a5fe-008deee3d3f0}": "Vista",
        "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "7",
        "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "8",
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "8.1",
        "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "10",
    }
    for guid, name in wanted.items():
        expect(guid in systems, f"the manifest does not name Windows {name} as supported")
    print("manifest: common controls 6, asInvoker, dpiAware", aware, "dpiAwareness", awareness,
          "supported:", ", ".join(wanted[g] for g in wanted if g in systems))


def image_facts(image):
    """(width, height, bits per pixel, alpha values) of one RT_ICON image."""
    if image[:8] == b"\x89PNG\r\n\x1a\n":
        width, height, depth, colour_type = struct.unpack_from(">IIBB", image, 16)
        return width, height, depth * 4 if colour_type == 6 else depth, None
    _, width, double_height, _, bits = struct.unpack_from("<IiiHH", image, 0)
    alphas = None
    if bits == 32:
        pixels = image[40:40 + width * width * 4]
        alphas = set(pixels[3::4])
    return width, double_height // 2, bits, alphas


def check_icons(resources):
    wanted = [(32, 4), (256, 32), (48, 32), (32, 32), (24, 32), (16, 32)]
    for group in ICON_GROUPS:
        name = f"icon group {group}"
        directory = resources.get(RT_GROUP_ICON, group)
        if not expect(directory is not None, f"no {name}"):
            continue
        expect(resources.language(RT_GROUP_ICON, group) == [EN_US], f"{name} is not in English (US)")
        count = struct.unpack_from("<H", directory, 4)[0]
        found = []
        for i in range(count):
            width, height, colours, _, _, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", directory,
                                                                                   6 + 14 * i)
            side = width or 256
            image = resources.get(RT_ICON, icon_id)
            if not expect(image is not None and len(image) == size, f"{name}: image {icon_id} is missing"):
                continue
            real_width, real_height, real_bits, alphas = image_facts(image)
            expect((real_width, real_height, real_bits) == (side, height or 256, bits),
                   f"{name}: image {icon_id} is {real_width} x {real_height} at {real_bits} bits, "
                   f"its entry says {side} x {height or 256} at {bits}")
            if bits == 4:
                expect(colours == 16, f"{name}: the 4-bit image has {colours} colours, not 16")
            if alphas is not None:
                expect(0 in alphas and 255 in alphas and len(alphas) > 2,
                       f"{name}: the {side} px image's alpha has no soft edges ({len(alphas)} levels)")
            found.append((side, bits))
        expect(found == wanted, f"{name} holds {found}, not {wanted}")
        print(f"{name}: " + ", ".join(f"{side} px {bits}-bit" for side, bits in found))


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: exe_resources_test.py EXE VERSION")
    path, version = sys.argv[1], sys.argv[2]
    with open(path, "rb") as f:
        data = f.read()
    print(f"{path}: {len(data)} bytes")
    expect(len(data) <= MAX_EXE_BYTES, f"the exe is {len(data)} bytes, more than 128 KiB")
    resources = PeResources(data)
    check_version(resources, version)
    check_manifest(resources)
    check_icons(resources)
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()

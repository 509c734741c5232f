#!/usr/bin/env python3
"""Copies a TrueType font with a new family name, for a Wine prefix.

    rename_font.py <font.ttf> <copy.ttf> <family>

Wine names a face by the names in its file, so a face that the tests want under another
family (a free face standing in for one that Debian does not ship) needs a copy whose name
table says so. The copy's name table holds only the Windows names of that family, style
Regular; every other table is the original's, byte for byte.
"""
import struct
import sys


def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(f">{len(data) // 4}L", data)) & 0xFFFFFFFF


def name_table(family):
    # Windows platform (3), Unicode BMP (1), US English (0x409): family, style, full name and
    # PostScript name.
    names = [(1, family), (2, "Regular"), (4, family), (6, family.replace(" ", ""))]
    strings = b""
    records = b""
    for name_id, text in names:
        encoded = text.encode("utf-16-be")
        records += struct.pack(">6H", 3, 1, 0x409, name_id, len(encoded), len(strings))
        strings += encoded
    header = struct.pack(">3H", 0, len(names), 6 + len(records))
    return header + records + strings


def main(source, copy, family):
    with open(source, "rb") as f:
        font = bytearray(f.read())
    (tables,) = struct.unpack_from(">H", font, 4)
    for i in range(tables):
        entry = 12 + 16 * i
        if font[entry : entry + 4] == b"name":
            break
    else:
        sys.exit(f"{source}: no name table")
    font += b"\0" * (-len(font) % 4)
    table = name_table(family)
    struct.pack_into(">3L", font, entry + 4, checksum(table), len(font), len(table))
    font += table
    with open(copy, "wb") as f:
        f.write(font)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: rename_font.py <font.ttf> <copy.ttf> <family>")
    main(*sys.argv[1:])

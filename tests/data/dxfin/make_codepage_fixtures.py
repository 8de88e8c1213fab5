#!/usr/bin/python3
"""Writes the DXF fixtures of Open DXF's code pages: Release 12 files that name the code page
their texts are written in ($DWGCODEPAGE), as Russian, Greek and Japanese setups write them,
one that names a code page no converter knows, and one that names Windows-1252 but holds
UTF-8. Each holds a layer, a block and a text whose names and words are of that code page,
one character of none (written as a \\U+XXXX escape,
which is read after the bytes are decoded), and an insertion of the block on the layer.

The bytes are Python's own encoders' (cp1251, cp1253, cp932, cp1252), not the program's
reader's. Run:  python3 make_codepage_fixtures.py   (the files are kept in the repository)
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def dxf(codepage, layer, block, text):
    pairs = [
        (0, "SECTION"), (2, "HEADER"), (9, "$ACADVER"), (1, "AC1009"),
        (9, "$DWGCODEPAGE"), (3, codepage), (0, "ENDSEC"),
        (0, "SECTION"), (2, "TABLES"), (0, "TABLE"), (2, "LAYER"), (70, "1"),
        (0, "LAYER"), (2, layer), (70, "0"), (62, "7"), (6, "CONTINUOUS"),
        (0, "ENDTAB"), (0, "ENDSEC"),
        (0, "SECTION"), (2, "BLOCKS"),
        (0, "BLOCK"), (8, "0"), (2, block), (70, "0"), (10, "0.0"), (20, "0.0"),
        (0, "LINE"), (8, "0"), (10, "0.0"), (20, "0.0"), (11, "1.0"), (21, "1.0"),
        (0, "ENDBLK"), (8, "0"), (0, "ENDSEC"),
        (0, "SECTION"), (2, "ENTITIES"),
        (0, "TEXT"), (8, layer), (10, "1.0"), (20, "1.0"), (40, "0.25"), (1, text),
        (0, "INSERT"), (8, layer), (2, block), (10, "5.0"), (20, "5.0"),
        (0, "ENDSEC"), (0, "EOF"),
    ]
    return "".join(f"{code:3d}\r\n{value}\r\n" for code, value in pairs)


# name, code page named, encoder, layer, block, text (the escape stands for U+00E9, e acute,
# which none of the three code pages holds)
FIXTURES = [
    ("codepage_1251.dxf", "ANSI_1251", "cp1251", "Слой-текст", "Блок", "Слой-текст Ж №5 caf\\U+00E9"),
    ("codepage_1253.dxf", "ANSI_1253", "cp1253", "Στρώμα", "Μπλοκ", "Κείμενο Ω caf\\U+00E9"),
    # 表 and ソ end in the byte 0x5C, a backslash in ASCII: one stands right before an escape.
    ("codepage_932.dxf", "ANSI_932", "cp932", "レイヤー", "ブロック", "文字列 ソ 表\\U+00E9"),
    # A code page no converter knows: read as Windows-1252.
    ("codepage_unknown.dxf", "ANSI_9999", "cp1252", "Café", "Bloc€", "Maß ½ caf\\U+00E9"),
    # A file that names Windows-1252 but holds UTF-8 (as some writers make them): read as its
    # header says, each byte of UTF-8 a character of Windows-1252.
    ("codepage_1252_utf8.dxf", "ANSI_1252", "utf-8", "Слой", "Блок", "Ж café"),
]

if __name__ == "__main__":
    for name, codepage, encoding, layer, block, text in FIXTURES:
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(dxf(codepage, layer, block, text).encode(encoding))

"""Decodes what our code wrote with Python's own modules, and prints it for the test to compare.

  decode.py base64 FILE   each line Base64; prints each decoded UTF-8 text as a JSON string, one a line
  decode.py json FILE     the file's one JSON document; prints it again with sorted keys, ASCII only
  decode.py prefs-bytes FILE KEY   the preference KEY of a preferences file, Base64-decoded, as hex
  decode.py prefs-list FILE KEY ITEMSEP PIECESEP   a stored list of Base64 pieces; each item as a JSON list
  decode.py prefs-png FILE KEY     the same as a PNG: checks every chunk's CRC and prints WIDTHxHEIGHT
"""
import base64
import json
import struct
import sys
import zlib


def preference(path, key):
    with open(path, encoding="utf-8") as source:
        stored = json.load(source)
    return base64.b64decode(stored[key] if not isinstance(stored[key], dict) else stored[key]["value"], validate=True)


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("no PNG signature")
    at, size = 8, None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        if zlib.crc32(kind + body) != crc:
            sys.exit(f"chunk {kind!r} has a bad CRC")
        if kind == b"IHDR":
            size = struct.unpack(">II", body[:8])
        at += 12 + length
        if kind == b"IEND":
            break
    if size is None:
        sys.exit("no IHDR chunk")
    return size

mode, path = sys.argv[1], sys.argv[2]
if mode == "prefs-bytes":
    print(preference(path, sys.argv[3]).hex())
    sys.exit(0)
if mode == "prefs-list":
    # A stored list: items at the first separator, each item's pieces at the second, every piece Base64.
    with open(path, encoding="utf-8") as source:
        stored = json.load(source)[sys.argv[3]]
    stored = stored["value"] if isinstance(stored, dict) else stored
    for item in stored.split(sys.argv[4]):
        print(json.dumps([base64.b64decode(piece, validate=True).decode("utf-8") for piece in item.split(sys.argv[5])]))
    sys.exit(0)
if mode == "prefs-png":
    print("%dx%d" % png_size(preference(path, sys.argv[3])))
    sys.exit(0)
with open(path, encoding="utf-8") as source:
    text = source.read()
if mode == "base64":
    for line in text.splitlines():
        print(json.dumps(base64.b64decode(line, validate=True).decode("utf-8")))
elif mode == "utf16le-hex":
    for line in text.split("\n")[:-1]:
        print(line.encode("utf-16-le").hex())
elif mode == "base64-hex":
    for line in text.splitlines():
        print(base64.b64decode(line, validate=True).hex())
elif mode == "base64-png":
    for line in text.splitlines():
        print("%dx%d" % png_size(base64.b64decode(line, validate=True)))
elif mode == "json":
    print(json.dumps(json.loads(text), sort_keys=True, ensure_ascii=True, separators=(",", ":")))
else:
    sys.exit(f"unknown mode {mode}")

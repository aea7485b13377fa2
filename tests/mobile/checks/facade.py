"""Replies for the facade's requests, written with json.dumps, and a reader of its multipart posts.

site DIR: writes the answers under DIR, as a web server serves them, and prints what the stores must hold.
multipart BODY CONTENT_TYPE PNG: reads the posted form and prints its fields, whether the picture equals the
PNG file, and the picture's pixels as RGBA hex, inflated from its IDAT chunks.
"""

import email.parser
import email.policy
import json
import os
import struct
import sys
import zlib


def write(folder, path, text):
    full = os.path.join(folder, *path.split("/"))
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(text if isinstance(text, bytes) else text.encode("utf-8"))


def png(width, height, rgba):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\x00" + bytes(rgba) * width for _ in range(height))
    head = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def site(folder):
    first_id, second_id = "u-100", "u-200"
    profile = {"id": "u-100", "name": "Ann Lee", "updated": "2026-03-04T05:06:07", "kind": "person",
               "location": {"name": "Harbour"}, "age_range": {"min": 18}}
    list_a = [{"id": "p%d" % i, "name": "Friend %d" % i} for i in (3, 1, 2)]
    list_b = [{"id": 7, "name": "Seven"}, {"id": "x", "name": "Ex"}]
    relations = [{"from": {"id": "r%d" % i, "name": "Rel %d" % i}, "state": i * 2 - 1} for i in (1, 2, 3)]
    entries = [{"id": "e1", "name": "First", "date": "2026-01-02"}, {"id": "e2", "name": "Second", "date": "later"}]
    feed = [{"id": "f1", "to": {"id": second_id}, "origin": {"id": "o1", "name": "Origin one"},
             "message": "hello", "type": "photo", "date": "2026-02-03T04:05:06"},
            {"id": "f2", "to": {"id": second_id}, "origin": {"id": "o2", "name": "Origin two"}, "type": "odd"},
            {"id": "f3", "to": {"id": "someone else"}, "origin": {"id": "o3", "name": "Origin three"}}]
    write(folder, "me", json.dumps(profile))
    write(folder, "lists/a/3/profiles", json.dumps({"friends": {"data": list_a}}))
    write(folder, "lists/b/2/profiles", json.dumps({"players": {"data": list_b}}))
    write(folder, "lists/a/4/profiles", json.dumps({"friends": {"data": [list_a[0], 5]}}))
    write(folder, "lists/a/5/profiles", json.dumps({"friends": {"data": [list_a[0], list_a[0]]}}))
    write(folder, "lists/a/6/profiles", json.dumps([list_a]))
    write(folder, "lists/a/7/profiles", "{not json")
    write(folder, "service/%s/relations" % first_id, json.dumps({"data": relations}))
    write(folder, "service/%s/entries" % first_id, json.dumps({"data": entries}))
    write(folder, "service/%s/feed" % first_id, json.dumps({"data": feed}))
    write(folder, "pictures/u-100/picture", png(2, 2, (10, 20, 30, 255)))
    read = lambda text: json.loads(text)
    expected = {
        "first_id": first_id, "second_id": second_id,
        "profile": [profile["id"], profile["name"], profile["location"]["name"], "18-+"],
        "list_a": [[str(p["id"]), p["name"]] for p in read(json.dumps(list_a))],
        "list_b": [[str(p["id"]), p["name"]] for p in read(json.dumps(list_b))],
        "relations": [[r["from"]["id"], r["from"]["name"], r["state"]] for r in relations],
        "entries": [[e["id"], e["name"], e["date"]] for e in entries],
        "feed": [[f["id"], f["origin"]["id"], f["origin"]["name"], f.get("message", "")]
                 for f in feed[:2]],
        "feed_kinds": [1, 3],
    }
    print(json.dumps(expected))


def unfilter(data, width, height, bpp):
    stride = width * bpp
    out, prior, at = bytearray(), bytearray(stride), 0
    for _ in range(height):
        kind, row = data[at], bytearray(data[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = row[i - bpp] if i >= bpp else 0
            b = prior[i]
            c = prior[i - bpp] if i >= bpp else 0
            if kind == 1:
                row[i] = (row[i] + a) & 255
            elif kind == 2:
                row[i] = (row[i] + b) & 255
            elif kind == 3:
                row[i] = (row[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out += row
        prior = row
    return bytes(out)


def pixels_of(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, idat, head = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour = head[0], head[1], head[2], head[3]
    assert depth == 8 and colour in (2, 6)
    bpp = 4 if colour == 6 else 3
    raw = unfilter(zlib.decompress(idat), width, height, bpp)
    if bpp == 3:
        raw = b"".join(raw[i:i + 3] + b"\xff" for i in range(0, len(raw), 3))
    return width, height, raw.hex()


def multipart(body_file, content_type, png_file):
    with open(body_file, "rb") as f:
        body = f.read()
    with open(png_file, "rb") as f:
        expected_png = f.read()
    head = ("Content-Type: %s\r\nMIME-Version: 1.0\r\n\r\n" % content_type).encode()
    message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(head + body)
    assert message.is_multipart()
    fields, picture = {}, None
    for part in message.iter_parts():
        name = part.get_param("name", header="content-disposition")
        if part.get_filename():
            picture = part.get_payload(decode=True)
            fields[name] = {"file": part.get_filename()}
        else:
            fields[name] = part.get_payload(decode=True).decode("utf-8")
    width, height, hexed = pixels_of(picture)
    print(json.dumps({"fields": fields, "same_png": picture == expected_png, "width": width, "height": height,
                      "pixels": hexed}))


if __name__ == "__main__":
    if sys.argv[1] == "site":
        site(sys.argv[2])
    else:
        multipart(sys.argv[2], sys.argv[3], sys.argv[4])

"""The profile that the facade demo scene shows, written with json.dumps, and its picture.

site DIR: writes the profile and its square picture under DIR, as a web server serves them, and prints the
texts that the scene must show and the picture's colour.
"""

import json
import os
import struct
import sys
import zlib


def png(width, height, rgba):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\x00" + bytes(rgba) * width for _ in range(height))
    head = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def write(folder, path, data):
    full = os.path.join(folder, *path.split("/"))
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(data)


def site(folder):
    profile = {"id": "u-7", "name": "Mira Sol", "first_name": "Mira", "last_name": "Sol",
               "email": "mira@example.org", "about": "Plays the harbour maps", "kind": "person"}
    colour = (40, 170, 90, 255)
    write(folder, "me", json.dumps(profile).encode("utf-8"))
    write(folder, "pictures/u-7/picture", png(8, 8, colour))
    shown = json.loads(json.dumps(profile))
    print(json.dumps({"status": shown["id"] + " - " + shown["last_name"], "name": shown["email"],
                      "detail": shown["about"], "colour": list(colour)}))


if __name__ == "__main__":
    if sys.argv[1] == "site":
        site(sys.argv[2])
    else:
        sys.exit("usage: facade_demo.py site DIR")

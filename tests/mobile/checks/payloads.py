"""Writes the payloads that the service receiver tests feed the native answers with, using Python's own modules.

  payloads.py bytes COUNT SEED       COUNT random payloads of 0 to 300 bytes, a line each: the standard Base64
                                     of the bytes, a tab, and their hex digits
  payloads.py png WIDTH HEIGHT       the standard Base64 of an RGBA PNG of that size
"""
import base64
import random
import struct
import sys
import zlib


def png(width, height):
    """A grey ramp, one byte a pixel, with every chunk's CRC."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    rows = b"".join(b"\x00" + bytes((x * 255 // max(width - 1, 1)) for x in range(width)) for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")

mode = sys.argv[1]
if mode == "bytes":
    rng = random.Random(int(sys.argv[3]))
    for _ in range(int(sys.argv[2])):
        data = bytes(rng.randrange(256) for _ in range(rng.randrange(301)))
        print(base64.b64encode(data).decode("ascii") + "\t" + data.hex())
elif mode == "png":
    print(base64.b64encode(png(int(sys.argv[2]), int(sys.argv[3]))).decode("ascii"))
else:
    sys.exit("unknown mode " + mode)

"""Writes a small RGB picture as PNG to the path given, then prints its width and height as read back from
the IHDR chunk."""
import struct
import sys
import zlib


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


width, height = 37, 23
rows = b"".join(b"\0" + b"".join(bytes([x * 6 % 256, y * 11 % 256, 128]) for x in range(width))
                for y in range(height))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
with open(sys.argv[1], "wb") as out:
    out.write(png)
with open(sys.argv[1], "rb") as back:
    print(*struct.unpack(">II", back.read()[16:24]))

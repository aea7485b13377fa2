"""Writes what the receiver tests feed the native answers with, using Python's own modules.

  receivers.py png WIDTH HEIGHT    an RGBA PNG whose pixel (x, y) is (10x, 20y, 7, 255 - x), printed as the
                                   signed byte values of its file, comma-separated
  receivers.py uris COUNT SEED     COUNT generated absolute addresses, a line each: address, scheme,
                                   host, path and query ("<none>" for none) as urlsplit reads them, tab-separated
"""
import random
import struct
import sys
import zlib
from urllib.parse import urlsplit


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def png(width, height):
    rows = b"".join(
        b"\x00" + b"".join(bytes(((10 * x) % 256, (20 * y) % 256, 7, 255 - x)) for x in range(width))
        for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def uris(count, seed):
    rng = random.Random(seed)
    letters = "abcdefghijklmnopqrstuvwxyz"
    unreserved = letters + letters.upper() + "0123456789-._~"
    sub_delims = "!$&'()*+,;="

    def word(alphabet, low, high):
        return "".join(rng.choice(alphabet) for _ in range(rng.randint(low, high)))

    def escaped(alphabet, low, high):
        text = ""
        for _ in range(rng.randint(low, high)):
            text += "%{:02X}".format(rng.randint(0, 255)) if rng.random() < 0.1 else rng.choice(alphabet)
        return text

    for _ in range(count):
        scheme = rng.choice(letters) + word(letters + "0123456789+.-", 0, 6)
        if rng.random() < 0.5:
            scheme = scheme.upper() if rng.random() < 0.3 else scheme
        host = ".".join(word(letters + "0123456789-", 1, 8) for _ in range(rng.randint(1, 3)))
        port = ":" + str(rng.randint(1, 65535)) if rng.random() < 0.3 else ""
        path = "".join("/" + escaped(unreserved + sub_delims + ":@", 0, 8) for _ in range(rng.randint(0, 4)))
        query = None
        if rng.random() < 0.6:
            query = "&".join(escaped(unreserved, 1, 6) + "=" + escaped(unreserved + "/?:@", 0, 8)
                             for _ in range(rng.randint(0, 3)))
        address = scheme + "://" + host + port + path + ("?" + query if query is not None else "")
        parts = urlsplit(address)
        print("\t".join([address, parts.scheme, parts.hostname, parts.path,
                         parts.query if "?" in address else "<none>"]))


if sys.argv[1] == "png":
    data = png(int(sys.argv[2]), int(sys.argv[3]))
    print(",".join(str(b - 256 if b > 127 else b) for b in data))
elif sys.argv[1] == "uris":
    uris(int(sys.argv[2]), int(sys.argv[3]))
else:
    sys.exit("unknown mode " + sys.argv[1])

"""Random JSON documents written by the standard library, and the checks of what our codecs made of them.

  json_oracle.py write SEED COUNT FILE        documents, each ended by a NUL byte
  json_oracle.py check SEED COUNT FILE KIND   KIND is 'values' or 'texts' (every scalar read as its text)
"""

import json
import math
import random
import sys

ALPHABET = (
    "abcxyz ABC 0129 \t\"\\/\b\f\n\r\x01\x1f\x7f"
    "\u00e9\u00df\u0416\u4e2d\u6587\u3042\uac00\u00a0\u2028\u3000\ufeff\uffff"
    "\U0001f600\U0001d11e\U00010000\U0010ffff"
)
KEY_ALPHABET = "abcdefgh_-0123\u00e9\u4e2d\U0001f600"


def text(rng, alphabet, longest):
    return "".join(rng.choice(alphabet) for _ in range(rng.randint(0, longest)))


def key(rng):
    return text(rng, KEY_ALPHABET, 6)


def number(rng):
    pick = rng.randrange(7)
    if pick == 0:
        return rng.randint(-10, 10)
    if pick == 1:
        return rng.randint(-(2**63), 2**63 - 1)
    if pick == 2:
        return 2**53 + 1
    if pick == 3:
        return 0.1
    if pick == 4:
        return rng.uniform(-1e6, 1e6)
    if pick == 5:
        return math.ldexp(rng.random(), rng.randint(-300, 300)) * rng.choice((1, -1))
    return float(rng.randint(-1000, 1000)) / 8


def tree(rng, depth):
    pick = rng.randrange(9 if depth < 5 else 6)
    if pick == 0:
        return None
    if pick == 1:
        return rng.choice((True, False))
    if pick in (2, 3):
        return number(rng)
    if pick in (4, 5):
        return text(rng, ALPHABET, 12)
    if pick in (6, 7):
        return [tree(rng, depth + 1) for _ in range(rng.randint(0, 5))]
    return {key(rng): tree(rng, depth + 1) for _ in range(rng.randint(0, 5))}


def documents(seed, count):
    rng = random.Random(seed)
    for _ in range(count):
        top = tree(rng, 0)
        if not isinstance(top, (list, dict)):
            top = [top]
        layout = rng.randrange(4)
        if layout == 0:
            written = json.dumps(top)
        elif layout == 1:
            written = json.dumps(top, ensure_ascii=False)
        elif layout == 2:
            written = json.dumps(top, indent=2)
        else:
            written = json.dumps(top, indent="\t", ensure_ascii=False, separators=(",", ":"))
        yield top, written


def as_texts(value):
    """What the node tree keeps: every scalar as its token, empty texts and empty keys dropped."""
    if isinstance(value, list):
        return [as_texts(item) for item in value if item != ""]
    if isinstance(value, dict):
        return {k: as_texts(v) for k, v in value.items() if k != "" and v != ""}
    if isinstance(value, str):
        return value
    return json.dumps(value)


def same(a, b):
    if isinstance(a, bool) or isinstance(b, bool):
        return type(a) is type(b) and a == b
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return a == b
    if isinstance(a, list):
        return isinstance(b, list) and len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))
    if isinstance(a, dict):
        return isinstance(b, dict) and list(a) == list(b) and all(same(a[k], b[k]) for k in a)
    return type(a) is type(b) and a == b


def main():
    mode, seed, count, path = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    if mode == "write":
        with open(path, "wb") as out:
            for _, written in documents(seed, count):
                out.write(written.encode("utf-8") + b"\0")
        return 0
    kind = sys.argv[5]
    with open(path, "rb") as ours:
        outputs = ours.read().split(b"\0")
    for index, (top, written) in enumerate(documents(seed, count)):
        wanted = as_texts(top) if kind == "texts" else top
        got = json.loads(outputs[index].decode("utf-8"))
        if not same(wanted, got):
            print(f"document {index}: {written!r}\nread back as {got!r}\nwanted {wanted!r}")
            return 1
    return 0


sys.exit(main())

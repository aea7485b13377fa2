"""Prints COUNT seeded JSON trees, one a line, as json.dumps writes them with ASCII escapes and no spaces."""
import json
import random
import sys

rng = random.Random(11)
# Printable ASCII but DEL, controls, Latin, CJK and characters beyond the basic plane.
ALPHABET = [chr(c) for c in range(32, 127)] + ["\n", "\t", "\b", "\f", "\r", "\x01", "\x1f", "é", "ß", "水", "灯",
                                               "\u2028", "\U0001F600", "\U00010348"]


def text():
    return "".join(rng.choice(ALPHABET) for _ in range(rng.randrange(0, 12)))


def number():
    kind = rng.randrange(4)
    if kind == 0:
        return rng.randrange(-2**63, 2**63)
    if kind == 1:
        return rng.randrange(-1000, 1000)
    if kind == 2:
        return rng.uniform(-1e6, 1e6)
    return rng.choice([0.0, -0.5, 1e-7, 1e16, 123456789.125, 2.5e-300, 1.7976931348623157e308, 0.1])


def tree(depth):
    kind = rng.randrange(8 if depth < 5 else 5)
    if kind == 0:
        return text()
    if kind == 1:
        return number()
    if kind == 2:
        return rng.choice([True, False])
    if kind == 3:
        return None
    if kind == 4:
        return number()
    if kind in (5, 6):
        return {text(): tree(depth + 1) for _ in range(rng.randrange(0, 5))}
    return [tree(depth + 1) for _ in range(rng.randrange(0, 5))]


for _ in range(int(sys.argv[1])):
    print(json.dumps(tree(0), ensure_ascii=True, separators=(",", ":")))

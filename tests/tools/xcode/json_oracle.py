#!/usr/bin/env python3
"""JSON documents for the codec's checks, made by json.dumps, with what json.loads reads in them.

usage: json_oracle.py make FOLDER COUNT   writes doc<i>.json and doc<i>.expected (canonical form)
       json_oracle.py verify FOLDER COUNT  checks that each doc<i>.encoded reads as doc<i>.json does, with
                                           numbers rounded to the encoder's 15 significant digits
The canonical form: compact JSON, objects in member order, every number as {"n": "%.17g"}.
"""
import json
import random
import sys


def canonical(value, digits=17):
    def convert(v):
        if isinstance(v, bool) or v is None or isinstance(v, str):
            return v
        if isinstance(v, (int, float)):
            return {"n": "%.17g" % float("%.*g" % (digits, float(v)))}
        if isinstance(v, list):
            return [convert(x) for x in v]
        return {k: convert(x) for k, x in v.items()}
    return json.dumps(convert(value), ensure_ascii=False, separators=(",", ":"))


PIECES = ["a", "\"", "\\", "/", "\b", "\f", "\n", "\r", "\t", "\x01", "\x1f", "\x7f", "é", "日本", "😀", "\u2028",
          " ", "key", "{", "]", ":", ","]


def text(rng):
    return "".join(rng.choice(PIECES) for _ in range(rng.randint(0, 6)))


def value(rng, depth):
    if depth == 1 and rng.random() < 0.05:
        # A deep nest, well below the codec's bound of 512.
        inner = text(rng) if rng.random() < 0.5 else 1
        for _ in range(rng.randint(20, 200)):
            inner = [inner] if rng.random() < 0.5 else {"k": inner}
        return inner
    if depth >= 5 or rng.random() < 0.4:
        kind = rng.randrange(5)
        if kind == 0:
            return rng.choice([True, False, None])
        if kind == 1:
            return rng.choice([0, -1, 42, 2**53, -2**53, rng.randint(-10**6, 10**6)])
        if kind == 2:
            return rng.choice([0.1, -2.5e-300, 1e300, 123.456, rng.uniform(-1e9, 1e9), 5e-324])
        return text(rng)
    if rng.random() < 0.5:
        return [value(rng, depth + 1) for _ in range(rng.randint(0, 6))]
    return {text(rng): value(rng, depth + 1) for _ in range(rng.randint(0, 6))}


def main():
    sys.setrecursionlimit(10000)
    verb, folder, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
    rng = random.Random(8259)
    bad = 0
    for i in range(count):
        doc = value(rng, 0)
        style = i % 3
        if style == 0:
            dumped = json.dumps(doc)
        elif style == 1:
            dumped = json.dumps(doc, ensure_ascii=False)
        else:
            dumped = json.dumps(doc, indent=rng.choice([1, 2, "\t"]), ensure_ascii=rng.random() < 0.5)
        if verb == "make":
            with open("%s/doc%d.json" % (folder, i), "w", encoding="utf-8") as f:
                f.write(dumped)
            with open("%s/doc%d.expected" % (folder, i), "w", encoding="utf-8") as f:
                f.write(canonical(json.loads(dumped)))
        else:
            with open("%s/doc%d.encoded" % (folder, i), encoding="utf-8") as f:
                encoded = f.read()
            # The encoder writes numbers with 15 significant digits.
            if canonical(json.loads(encoded)) != canonical(json.loads(dumped), 15):
                print("doc%d: the encoding reads back differently" % i)
                bad += 1
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()

"""Random promo replies with the five separators, and the check of what our parsers made of them.

  promo_replies.py write SEED COUNT FILE SEPARATORS   replies, each "KIND<NUL>REPLY<NUL>" (SEPARATORS: the five
                                                     texts, from the top level down, joined by spaces)
  promo_replies.py check SEED COUNT FILE SEPARATORS   FILE holds our JSON for each reply, each ended by NUL

A reply is grouped, ungrouped, span, spanlist or kind. What each should give is a canonical JSON tree."""

import json
import random
import sys

LETTERS = "abcxyz ABC 0129 -_.\u00e9\u00df\u4e2d\u6587\U0001f600\"\\/'"


def text(rng, longest=6):
    return "".join(rng.choice(LETTERS) for _ in range(rng.randint(0, longest)))


def word(rng):
    return text(rng, 5) or "k"


def wide(rng):
    return rng.randint(-(2**63), 2**63 - 1)


def item(rng, item_sep, pair_sep):
    kind, start, end = text(rng), wide(rng), wide(rng)
    if rng.random() < 0.3:
        return item_sep.join([kind, str(start), str(end), ""]), {"kind": kind, "start": start, "end": end, "values": {}}
    key, value = word(rng), text(rng)
    tail = [text(rng) for _ in range(rng.randint(0, 2))]
    written = item_sep.join([kind, str(start), str(end), key + pair_sep + value] + tail)
    return written, {"kind": kind, "start": start, "end": end, "values": {key: value}}


def group(rng, group_sep, item_sep, pair_sep):
    kind = text(rng)
    items = [item(rng, item_sep, pair_sep) for _ in range(rng.randint(0, 3))]
    return group_sep.join([kind] + [written for written, _ in items]), {"kind": kind, "items": [e for _, e in items]}


def span_record(rng, seps, with_groups):
    fields = [wide(rng), wide(rng), text(rng), text(rng), text(rng), text(rng), text(rng)]
    pieces = [str(fields[0]), str(fields[1])] + fields[2:]
    expected = {"start": fields[0], "end": fields[1], "textB": fields[2], "textA": fields[3], "textC": fields[4],
                "constant": fields[5], "textD": fields[6], "groups": []}
    if with_groups:
        for _ in range(rng.randint(0, 2)):
            written, tree = group(rng, seps[2], seps[3], seps[4])
            pieces.append(written)
            expected["groups"].append(tree)
    return seps[1].join(pieces), expected


def reply(rng, seps):
    kind = rng.choice(["grouped", "ungrouped", "span", "spanlist", "kind"])
    top = seps[1] if kind == "kind" else seps[0]
    ident = str(rng.randint(1, 2**31 - 1))
    if rng.random() < 0.15:
        code, message = rng.randint(1, 999), text(rng)
        return kind, top.join([ident, str(code), message]), {"error": [code, message]}
    units, trees = [], []
    if kind == "grouped":
        for _ in range(rng.randint(0, 3)):
            bucket_kind, start, end = rng.randint(-(2**31), 2**31 - 1), wide(rng), wide(rng)
            groups = [group(rng, seps[2], seps[3], seps[4]) for _ in range(rng.randint(0, 2))]
            units.append(seps[1].join([str(bucket_kind), str(start), str(end)] + [w for w, _ in groups]))
            trees.append({"kind": bucket_kind, "start": start, "end": end, "groups": [t for _, t in groups]})
        return kind, top.join([ident, "0", text(rng)] + units), {"buckets": trees}
    if kind == "ungrouped":
        groups = [group(rng, seps[1], seps[2], seps[3]) for _ in range(rng.randint(0, 3))]
        return kind, top.join([ident, "0", text(rng)] + [w for w, _ in groups]), {"groups": [t for _, t in groups]}
    if kind in ("span", "spanlist"):
        records = [span_record(rng, seps, kind == "span") for _ in range(rng.randint(0, 3))]
        head = [ident, "0", text(rng)] if kind == "span" else [ident, "0"]
        return kind, top.join(head + [w for w, _ in records]), {"records": [t for _, t in records]}
    names = [rng.choice([text(rng), ""]) for _ in range(rng.randint(0, 4))]
    return kind, top.join([ident, "0", text(rng)] + names), {"kinds": [n for n in names if n]}


def replies(seed, count, seps):
    rng = random.Random(seed)
    return [reply(rng, seps) for _ in range(count)]


def main():
    mode, seed, count, path = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    seps = sys.argv[5].split(" ")
    made = replies(seed, count, seps)
    if mode == "write":
        with open(path, "w", encoding="utf-8") as out:
            for kind, written, _ in made:
                out.write(kind + "\0" + written + "\0")
        return
    with open(path, encoding="utf-8") as source:
        ours = source.read().split("\0")[:-1]
    if len(ours) != len(made):
        sys.exit(f"{len(ours)} results for {len(made)} replies")
    for index, ((kind, written, expected), got) in enumerate(zip(made, ours)):
        if json.loads(got) != expected:
            sys.exit(f"reply {index} ({kind}) {written!r}:\n  expected {json.dumps(expected)}\n  we made   {got}")


main()

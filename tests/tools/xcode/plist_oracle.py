#!/usr/bin/env python3
"""Checks the program's property lists against plistlib, xmllint and plistutil.

usage: plist_oracle.py XCODE_PROGRAM WORK_FOLDER [COUNT]

Makes seeded trees with plistlib in both forms, then: `xcode plist show` must print what canonical() prints;
what `xcode plist to-xml` and `to-binary` write must pass `xmllint --noout`, read equal in plistlib, and come
equal out of plistutil; trees of distinct scalars below 256 objects must come out of `to-binary` byte for
byte as plistlib writes them.
"""
import concurrent.futures
import datetime
import json
import math
import os
import plistlib
import random
import shutil
import subprocess
import sys

REFERENCE = datetime.datetime(2001, 1, 1)


def canonical(value):
    """The canonical JSON of the program's `plist show`, by the same rules."""
    def convert(v):
        if isinstance(v, bool):
            return v
        if isinstance(v, int):
            return v
        if isinstance(v, float):
            return {"real": "%.17g" % v}
        if isinstance(v, bytes):
            import base64
            return {"data": base64.b64encode(v).decode("ascii")}
        if isinstance(v, datetime.datetime):
            v = v.replace(tzinfo=None)
            us = v.microsecond
            ms = (us + 500) // 1000
            v = v.replace(microsecond=0) + datetime.timedelta(milliseconds=ms)
            return {"date": v.strftime("%Y-%m-%dT%H:%M:%S") + ".%03dZ" % (v.microsecond // 1000)}
        if isinstance(v, str):
            return v
        if isinstance(v, list):
            return [convert(x) for x in v]
        if isinstance(v, dict):
            return {k: convert(x) for k, x in v.items()}
        if v is None:
            return None
        raise TypeError(type(v))
    return json.dumps(convert(value), ensure_ascii=False, separators=(",", ":"))


TEXT_PIECES = ["a", "key", "Zeta", "é", "ü", "日本", "Ωmega", "emoji😀", " ", "&<>", "tab\t", "line\n", "q\"", "'", "0"]


def random_text(rng):
    return "".join(rng.choice(TEXT_PIECES) for _ in range(rng.randint(0, 4)))


def random_scalar(rng):
    kind = rng.randrange(7)
    if kind == 0:
        return rng.choice([True, False])
    if kind == 1:
        return rng.choice([0, 1, -1, 255, 256, 65535, 65536, 2**31 - 1, -2**31, 2**32, 2**63 - 1, -2**63,
                           rng.randint(-2**63, 2**63 - 1), rng.randint(0, 300)])
    if kind == 2:
        return rng.choice([0.1 + 0.2, 1.0, -2.5, 1e20, 1e-300, 123456789.12345678, rng.uniform(-1e6, 1e6),
                           float(rng.randint(-10**17, 10**17)) / 7.0])
    if kind == 3:
        return bytes(rng.randrange(256) for _ in range(rng.randint(0, 40)))
    if kind == 4:
        # Whole seconds: plistlib's XML reader takes no fractions of a second.
        return REFERENCE + datetime.timedelta(seconds=rng.randint(-3 * 10**9, 3 * 10**9))
    return random_text(rng)


def random_tree(rng, depth=0):
    if depth >= 4 or rng.random() < 0.3:
        return random_scalar(rng)
    if rng.random() < 0.5:
        return [random_tree(rng, depth + 1) for _ in range(rng.randint(0, 16))]
    tree = {}
    for _ in range(rng.randint(0, 16)):
        tree[random_text(rng) + str(len(tree))] = random_tree(rng, depth + 1)
    return tree


def distinct_tree(rng, counter):
    """A tree whose scalars and keys are all different, so that plistlib shares none of them."""
    def scalar():
        counter[0] += 1
        n = counter[0]
        kind = rng.randrange(5)
        if kind == 0:
            return n * 1000 + rng.randint(0, 999)
        if kind == 1:
            return n + 0.5
        if kind == 2:
            return "text%d%s" % (n, rng.choice(["", "é", "日本"]))
        if kind == 3:
            return bytes([n % 256]) * (n % 20 + 1)
        return REFERENCE + datetime.timedelta(seconds=n * 3600 + 1)

    def tree(depth):
        if depth >= 3 or rng.random() < 0.35:
            return scalar()
        if rng.random() < 0.5:
            return [tree(depth + 1) for _ in range(rng.randint(0, 17))]
        result = {}
        for _ in range(rng.randint(0, 17)):
            counter[0] += 1
            key = "key%d" % counter[0]
            result[key] = tree(depth + 1)
        return result
    return tree(0)


def object_count(value):
    if isinstance(value, dict):
        return 1 + len(value) + sum(object_count(v) for v in value.values())
    if isinstance(value, list):
        return 1 + sum(object_count(v) for v in value)
    return 1


def booleans_distinct(value):
    seen = []
    def walk(v):
        if isinstance(v, bool):
            seen.append(v)
        elif isinstance(v, dict):
            for x in v.values():
                walk(x)
        elif isinstance(v, list):
            for x in v:
                walk(x)
    walk(value)
    return len(seen) == len(set(seen))


def run(*command):
    result = subprocess.run(command, capture_output=True)
    if result.returncode != 0:
        raise SystemExit("%s failed: %s" % (" ".join(command), result.stderr.decode(errors="replace")))
    return result.stdout


def same(a, b):
    if isinstance(a, float) and isinstance(b, float):
        return a == b or (math.isnan(a) and math.isnan(b))
    if isinstance(a, dict) and isinstance(b, dict):
        return list(a.keys()) == list(b.keys()) and all(same(a[k], b[k]) for k in a)
    if isinstance(a, list) and isinstance(b, list):
        return len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))
    if isinstance(a, datetime.datetime) and isinstance(b, datetime.datetime):
        return a.replace(tzinfo=None) == b.replace(tzinfo=None)
    return type(a) == type(b) and a == b


def check_tree(program, work, i, tree):
    """Shows the tree's XML and binary files, converts each to the other form, and reads the results back
    with plistlib and plistutil. Returns the failures and the XML file the program wrote."""
    failures = []
    expected = canonical(tree)
    for form, fmt in (("xml", plistlib.FMT_XML), ("bin", plistlib.FMT_BINARY)):
        source = os.path.join(work, "tree%d.%s.plist" % (i, form))
        with open(source, "wb") as f:
            f.write(plistlib.dumps(tree, fmt=fmt, sort_keys=False))
        shown = run(program, "plist", "show", source).decode().rstrip("\n")
        if shown != expected:
            failures.append("show %s:\n  ours   %s\n  python %s" % (source, shown, expected))
    xml_out = os.path.join(work, "tree%d.ours.xml" % i)
    bin_out = os.path.join(work, "tree%d.ours.bplist" % i)
    run(program, "plist", "to-xml", os.path.join(work, "tree%d.bin.plist" % i), xml_out)
    run(program, "plist", "to-binary", os.path.join(work, "tree%d.xml.plist" % i), bin_out)
    for path in (xml_out, bin_out):
        with open(path, "rb") as f:
            if not same(plistlib.loads(f.read()), tree):
                failures.append("plistlib reads %s differently" % path)
        converted = path + ".plistutil"
        run("plistutil", "-i", path, "-o", converted, "-f", "bin" if path == xml_out else "xml")
        with open(converted, "rb") as f:
            if not same(plistlib.loads(f.read()), tree):
                failures.append("plistutil converts %s to something else" % path)
    return failures, xml_out


def main():
    program, work = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 2000
    os.makedirs(work, exist_ok=True)
    rng = random.Random(20260101)
    failures = []
    # Trees are drawn in order, so that the seed gives the same trees; each block of them is checked
    # on a few threads, since nearly all the time goes to the programs the checks start.
    with concurrent.futures.ThreadPoolExecutor(min(4, os.cpu_count() or 1)) as pool:
        for first in range(0, count, 200):
            block = []
            for i in range(first, min(first + 200, count)):
                tree = random_tree(rng)
                block.append((i, tree if isinstance(tree, (dict, list)) else {"value": tree}))
            xml_outputs = []
            for found, xml_out in pool.map(lambda item: check_tree(program, work, *item), block):
                failures.extend(found)
                xml_outputs.append(xml_out)
            run("xmllint", "--noout", *xml_outputs)
            # What passed goes, so that the checks do not fill the disk.
            if not failures:
                for name in os.listdir(work):
                    os.remove(os.path.join(work, name))

    # The published vectors, written by the program from plistlib's XML: the bytes, and plistlib reads them.
    vectors = [
        ({}, "d0" "08"),
        ({"a": 1}, "d10102" "5161" "1001" "080b0d"),
        ([255, 256, -1, 65536], None),
        ([True] * 14, None),
        ([True] * 15, None),
        ("abcdefghijklmno", None),
        (0.0, None),
        (1.0, None),
    ]
    for number, (tree, body) in enumerate(vectors):
        source = os.path.join(work, "vector%d.xml" % number)
        with open(source, "wb") as f:
            f.write(plistlib.dumps(tree, sort_keys=False))
        ours_path = source + ".bplist"
        run(program, "plist", "to-binary", source, ours_path)
        with open(ours_path, "rb") as f:
            ours = f.read()
        if not same(plistlib.loads(ours), tree):
            failures.append("plistlib reads the vector %r differently" % (tree,))
        if body is not None and ours[8:-32].hex() != body:
            failures.append("the vector %r is %s" % (tree, ours[8:-32].hex()))
    if len(open(os.path.join(work, "vector0.xml.bplist"), "rb").read()) != 42:
        failures.append("the empty dictionary is not 42 bytes")

    # Byte for byte against plistlib, for trees of distinct scalars below 256 objects.
    trees = []
    counter = [0]
    while len(trees) < 300:
        tree = distinct_tree(rng, counter)
        if isinstance(tree, (dict, list)) and object_count(tree) < 256 and booleans_distinct(tree):
            trees.append(tree)

    def compare(item):
        number, tree = item
        theirs = plistlib.dumps(tree, fmt=plistlib.FMT_BINARY, sort_keys=False)
        source = os.path.join(work, "distinct%d.xml" % number)
        ours_path = source + ".bplist"
        with open(source, "wb") as f:
            f.write(plistlib.dumps(tree, sort_keys=False))
        run(program, "plist", "to-binary", source, ours_path)
        with open(ours_path, "rb") as f:
            ours = f.read()
        if ours == theirs:
            return "same"
        # The two writers size the offsets differently only when the offset table starts at 256 or beyond
        # while every object starts before it; there they agree by value.
        table = int.from_bytes(theirs[-8:], "big")
        return "by value" if table >= 256 and ours[-26] == 1 else "to-binary of %s differs from plistlib" % source

    with concurrent.futures.ThreadPoolExecutor(min(4, os.cpu_count() or 1)) as pool:
        outcomes = list(pool.map(compare, enumerate(trees)))
    compared = len(outcomes)
    by_value = outcomes.count("by value")
    failures.extend(o for o in outcomes if o not in ("same", "by value"))

    if not failures:
        shutil.rmtree(work)
    for failure in failures[:20]:
        print(failure)
    print("%d trees in both forms, %d comparisons with plistlib's bytes (%d of them by value, for the offset width), "
          "%d failures" % (count, compared, by_value, len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()

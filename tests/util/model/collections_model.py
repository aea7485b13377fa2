#!/usr/bin/env python3
"""Writes seeded operation sequences for a container, with what the standard library's own containers say
after every step, for the C++ tests to replay.

    collections_model.py KIND SEED COUNT

KIND is growlist, queue, ringbuffer or ringdictionary. Each sequence starts with a line "new ARG", and each
step is a line "OP ARGS = RESULT ; STATE": RESULT is "-" for none, "!" for an error (the container must then
be unchanged), "T" or "F" for a truth, else a number; STATE lists the elements in order (for a dictionary,
KEY:VALUE pairs by key).
"""
import random
import sys
from collections import deque


def growlist(rng, out):
    items = []
    out.append(f"new {rng.choice([0, 1, 4, 7])}")
    for _ in range(rng.randint(5, 20)):
        n = len(items)
        op = rng.choice(["add", "add", "add", "insert", "removeat", "swapback", "remove", "indexof", "clear", "trim", "setat"])
        x = rng.randint(0, 9)
        if op == "add":
            items.append(x)
            line, result = f"add {x}", "-"
        elif op == "insert":
            i = rng.randint(-1, n + 1)
            line = f"insert {i} {x}"
            if 0 <= i <= n:
                items.insert(i, x)
                result = "-"
            else:
                result = "!"
        elif op in ("removeat", "swapback"):
            i = rng.randint(-1, n)
            line = f"{op} {i}"
            if not 0 <= i < n:
                result = "!"
            elif op == "removeat":
                del items[i]
                result = "-"
            else:
                last = items.pop()
                result = "F" if i == n - 1 else "T"
                if i != n - 1:
                    items[i] = last
        elif op == "remove":
            line = f"remove {x}"
            result = "T" if x in items else "F"
            if x in items:
                items.remove(x)
        elif op == "indexof":
            line = f"indexof {x}"
            result = str(items.index(x)) if x in items else "-1"
        elif op == "clear":
            items.clear()
            line, result = "clear", "-"
        elif op == "trim":
            line, result = "trim", "-"
        else:
            i = rng.randint(-1, n - 1) if n else -1
            line = f"setat {i} {x}"
            if 0 <= i < n:
                items[i] = x
                result = "-"
            else:
                result = "!"
        out.append(f"{line} = {result} ; {' '.join(map(str, items))}")


def queue(rng, out):
    items = deque()
    out.append("new 0")
    for _ in range(rng.randint(5, 20)):
        if rng.random() < 0.55:
            x = rng.randint(0, 999)
            items.append(x)
            line, result = f"enq {x}", "-"
        else:
            line = "deq"
            result = str(items.popleft()) if items else "!"
        out.append(f"{line} = {result} ; {' '.join(map(str, items))}")


def ringbuffer(rng, out):
    capacity = rng.randint(1, 5)
    items = deque(maxlen=capacity)
    out.append(f"new {capacity}")
    for _ in range(rng.randint(5, 20)):
        op = rng.choice(["add", "add", "add", "get", "set", "clear"])
        x = rng.randint(0, 99)
        if op == "add":
            items.append(x)
            line, result = f"add {x}", "-"
        elif op == "clear":
            items.clear()
            line, result = "clear", "-"
        elif not items:
            line, result = "add 0", "-"
            items.append(0)
        elif op == "get":
            i = rng.randrange(len(items))
            line, result = f"get {i}", str(items[i])
        else:
            i = rng.randrange(len(items))
            items[i] = x
            line, result = f"set {i} {x}", "-"
        out.append(f"{line} = {result} ; {' '.join(map(str, items))}")


def ringdictionary(rng, out):
    capacity = rng.randint(1, 5)
    entries = {}
    out.append(f"new {capacity}")
    for _ in range(rng.randint(5, 20)):
        op = rng.choice(["add", "add", "add", "get", "set", "has"])
        k = rng.randint(0, 9)
        v = rng.randint(0, 99)
        if op == "add":
            if k not in entries and len(entries) == capacity:
                del entries[next(iter(entries))]
            entries[k] = v
            line, result = f"add {k} {v}", "-"
        elif op == "get":
            line, result = f"get {k}", str(entries[k]) if k in entries else "!"
        elif op == "set":
            line = f"set {k} {v}"
            if k in entries:
                entries[k] = v
                result = "-"
            else:
                result = "!"
        else:
            line, result = f"has {k}", "T" if k in entries else "F"
        # By key: the order of eviction shows in which keys are left.
        state = " ".join(f"{key}:{entries[key]}" for key in sorted(entries))
        out.append(f"{line} = {result} ; {state}")


def main():
    kind, seed, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    rng = random.Random(seed)
    write = {"growlist": growlist, "queue": queue, "ringbuffer": ringbuffer, "ringdictionary": ringdictionary}[kind]
    out = []
    for _ in range(count):
        write(rng, out)
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()

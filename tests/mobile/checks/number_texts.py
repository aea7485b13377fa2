"""Reads lines KIND VALUE TEXT and checks TEXT against Python's own text of VALUE.

int and long: str(n); float: format(f, '.7g') of the 32-bit float whose bits VALUE gives in hex;
bool: True/False, true/false or 1/0 as the kind says. Prints the first mismatch and exits 1."""
import struct
import sys

WORDS = {"truefalse": ("True", "False"), "lower": ("true", "false"), "digit": ("1", "0")}

def expected(kind, value):
    if kind in ("int", "long"):
        return str(int(value))
    if kind == "float":
        return format(struct.unpack("<f", bytes.fromhex(value))[0], ".7g")
    yes, no = WORDS[kind]
    return yes if value == "1" else no

count = 0
with open(sys.argv[1], encoding="utf-8") as lines:
    for line in lines:
        kind, value, text = line.rstrip("\n").split(" ")
        if expected(kind, value) != text:
            print(f"{kind} {value}: we wrote {text}, Python writes {expected(kind, value)}")
            sys.exit(1)
        count += 1
if count == 0:
    print("no values")
    sys.exit(1)

"""Match lists as the phone sends them, made and checked with Python's own modules.

  matches.py make SEED COUNT OUT    writes to OUT the known user ids (one line, space-separated) and then the
                                    list message: COUNT matches between "^^", closed by "#end"
  matches.py check SEED COUNT DUMP  compares DUMP, one line a match in list order, with what the matches
                                    must read as; prints the first difference and fails
"""
import base64
import datetime
import random
import sys

KNOWN = ["u%d" % n for n in range(6)]
STRANGERS = ["s%d" % n for n in range(4)] + [""]
ALPHABET = "abcXYZ019 -_\u00e9\u0416\u4e2d\U0001f600|^,#"


def date(rng):
    moment = datetime.datetime(2020, 1, 1) + datetime.timedelta(seconds=rng.randrange(10 ** 8))
    return moment.strftime("%Y-%m-%d %H:%M:%S")


def low32(value):
    value &= 0xFFFFFFFF
    return value - (1 << 32) if value >= 1 << 31 else value


def matches(seed, count):
    rng = random.Random(seed)
    made = []
    for n in range(count):
        status = rng.choice([0, 1, 4294967297, -1, 2 ** 40 + 3, rng.randrange(-(2 ** 63), 2 ** 63)])
        data = "".join(rng.choice(ALPHABET) for _ in range(rng.randrange(0, 12)))
        seats = []
        for _ in range(rng.randrange(0, 4)):
            seats.append([rng.choice(KNOWN + STRANGERS), rng.randrange(-5, 6), rng.randrange(-(2 ** 31), 2 ** 31),
                          date(rng), date(rng)])
        current = rng.choice([seat[0] for seat in seats] + ["", "nobody"])
        made.append({"id": "m%d" % n, "status": status, "label": "label %d" % n, "date": date(rng),
                     "data": data, "current": current, "seats": seats})
    return made


def message(match):
    fields = [match["id"], str(match["status"]), match["label"], match["date"],
              base64.b64encode(match["data"].encode("utf-8")).decode("ascii"), match["current"]]
    for seat in match["seats"]:
        fields += [seat[0], str(seat[1]), str(seat[2]), seat[3], seat[4]]
    return "|".join(fields)


def current_seat(match):
    # The first seat of a known player with that id; for the empty id, the first seat nobody known holds.
    for seat in match["seats"]:
        if seat[0] in KNOWN:
            if seat[0] == match["current"]:
                return seat[0]
        elif match["current"] == "":
            return seat[0]
    return "-"


def expected(match):
    seats = ";".join("%s,%d,%d,%s,%s" % tuple(seat) for seat in match["seats"])
    return "\t".join([match["id"], str(low32(match["status"])), match["label"], match["date"],
                      match["data"].encode("utf-8").hex(), current_seat(match), seats])


def main():
    mode, seed, count, path = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    made = matches(seed, count)
    if mode == "make":
        with open(path, "w", encoding="utf-8") as out:
            out.write(" ".join(KNOWN) + "\n")
            out.write("^^".join(message(match) for match in made) + "^^#end")
        return
    with open(path, encoding="utf-8") as dumped:
        lines = dumped.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if len(lines) != len(made):
        sys.exit("%d matches dumped, %d made" % (len(lines), len(made)))
    for line, match in zip(lines, made):
        if line != expected(match):
            sys.exit("dumped %r\nexpected %r" % (line, expected(match)))
    print("ok %d" % len(made))


main()

"""Reads JSON {"times": [t...]} and prints, as JSON, the values of the three eases from 0 to 1 at each time:
code 21 moves linearly, 26 is from + (to - from) t^2 (2.70158 t - 1.70158), 27 is
from + (to - from) ((t - 1)^2 (2.70158 (t - 1) + 1.70158) + 1)."""

import json
import sys

with open(sys.argv[1]) as f:
    times = json.load(f)["times"]
start, end = float(sys.argv[2]), float(sys.argv[3])
span = end - start
print(json.dumps({
    "21": [start + span * t for t in times],
    "26": [start + span * t * t * (2.70158 * t - 1.70158) for t in times],
    "27": [start + span * ((t - 1) ** 2 * (2.70158 * (t - 1) + 1.70158) + 1) for t in times],
}))

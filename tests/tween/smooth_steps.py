#!/usr/bin/env python3
"""Prints one step of a critically damped spring, in single precision, for each "current target smoothTime dt"
given on the command line in groups of four: the step that the immediate tween steps take from rest."""
import struct
import sys


def f(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def smooth_damp(current, target, smooth_time, dt):
    smooth_time = max(smooth_time, f(0.0001))
    omega = f(2 / smooth_time)
    x = f(omega * dt)
    decay = f(1 / f(f(f(1 + x) + f(f(f(0.48) * x) * x)) + f(f(f(f(0.235) * x) * x) * x)))
    offset = f(current - target)
    velocity = 0.0
    push = f(f(velocity + f(offset * omega)) * dt)
    remains = f(f(offset + push) * decay)
    following = f(f(current - offset) + remains)
    if (target - current) * (following - target) <= 0:
        return following
    return target


values = [f(float(v)) for v in sys.argv[1:]]
for i in range(0, len(values), 4):
    print(repr(smooth_damp(*values[i:i + 4])))

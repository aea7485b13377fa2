#!/usr/bin/env python3
"""Writes every easing curve of the tween engine as CSV lines "curve,t,value", from start 0 to end 1 and from
start -3 to end 5, at t = i/1000 for i in 0..1000 and at -0.5 and 1.5. Each operation is rounded to single
precision, as the engine computes; values are written as exact hex floats."""
import math
import struct
import sys


def f(x):
    """x rounded to the nearest single-precision float."""
    return struct.unpack("<f", struct.pack("<f", x))[0]


def mul(*xs):
    r = xs[0]
    for x in xs[1:]:
        r = f(r * x)
    return r


def add(a, b):
    return f(a + b)


def sub(a, b):
    return f(a - b)


def div(a, b):
    return f(a / b)


def sin(x):
    return f(math.sin(x))


def cos(x):
    return f(math.cos(x))


def sqrt(x):
    return f(math.sqrt(x)) if x >= 0 else math.nan


def pow2(x):
    return f(2.0 ** x)


HALF_PI = f(1.5707964)
PI = f(3.1415927)
TWO_PI = f(6.2831855)
PERIOD = f(0.3)
PHASE = f(0.075)
BACK = f(1.70158)
BACK_SLOPE = f(2.70158)
BACK2 = f(2.5949094)
BACK2_SLOPE = f(3.5949094)
BOUNCE = f(7.5625)


def half(d):
    return div(d, 2.0)


def quad_in(s, e, t): return add(mul(sub(e, s), t, t), s)
def quad_out(s, e, t): return add(mul(-sub(e, s), t, sub(t, 2.0)), s)


def quad_in_out(s, e, t):
    d, u = sub(e, s), mul(2.0, t)
    if u < 1:
        return add(mul(half(d), u, u), s)
    w = sub(u, 1.0)
    return add(mul(-half(d), sub(mul(w, sub(w, 2.0)), 1.0)), s)


def power(u, n): return mul(*([u] * n))


def cubic_in(s, e, t): return add(mul(sub(e, s), t, t, t), s)
def quart_in(s, e, t): return add(mul(sub(e, s), t, t, t, t), s)
def quint_in(s, e, t): return add(mul(sub(e, s), t, t, t, t, t), s)


def cubic_out(s, e, t):
    u = sub(t, 1.0)
    return add(mul(sub(e, s), add(power(u, 3), 1.0)), s)


def quart_out(s, e, t):
    u = sub(t, 1.0)
    return add(mul(-sub(e, s), sub(power(u, 4), 1.0)), s)


def quint_out(s, e, t):
    u = sub(t, 1.0)
    return add(mul(sub(e, s), add(power(u, 5), 1.0)), s)


def in_out(n, sign):
    def curve(s, e, t):
        d, u = sub(e, s), mul(2.0, t)
        if u < 1:
            return add(mul(half(d), power(u, n)), s)
        u = sub(u, 2.0)
        inner = add(power(u, n), 2.0) if sign > 0 else sub(power(u, n), 2.0)
        return add(mul(half(d) if sign > 0 else -half(d), inner), s)
    return curve


def sine_in(s, e, t):
    d = sub(e, s)
    return add(add(mul(-d, cos(mul(t, HALF_PI))), d), s)


def sine_out(s, e, t): return add(mul(sub(e, s), sin(mul(t, HALF_PI))), s)
def sine_in_out(s, e, t): return add(mul(-half(sub(e, s)), sub(cos(mul(PI, t)), 1.0)), s)
def expo_in(s, e, t): return add(mul(sub(e, s), pow2(mul(10.0, sub(t, 1.0)))), s)
def expo_out(s, e, t): return add(mul(sub(e, s), sub(1.0, pow2(mul(-10.0, t)))), s)


def expo_in_out(s, e, t):
    d, u = sub(e, s), mul(2.0, t)
    if u < 1:
        return add(mul(half(d), pow2(mul(10.0, sub(u, 1.0)))), s)
    return add(mul(half(d), sub(2.0, pow2(mul(-10.0, sub(u, 1.0))))), s)


def circ_in(s, e, t): return add(mul(-sub(e, s), sub(sqrt(sub(1.0, mul(t, t))), 1.0)), s)


def circ_out(s, e, t):
    u = sub(t, 1.0)
    return add(mul(sub(e, s), sqrt(sub(1.0, mul(u, u)))), s)


def circ_in_out(s, e, t):
    d, u = sub(e, s), mul(2.0, t)
    if u < 1:
        return add(mul(-half(d), sub(sqrt(sub(1.0, mul(u, u))), 1.0)), s)
    u = sub(u, 2.0)
    return add(mul(half(d), add(sqrt(sub(1.0, mul(u, u))), 1.0)), s)


def clamp(t): return min(max(t, 0.0), 1.0)
def linear(s, e, t): return add(s, mul(sub(e, s), clamp(t)))


def spring(s, e, t):
    t = clamp(t)
    wave = sin(mul(t, PI, add(f(0.2), mul(2.5, t, t, t))))
    v = mul(add(mul(wave, f(f(1.0 - t) ** f(2.2))), t), add(1.0, mul(f(1.2), sub(1.0, t))))
    return add(s, mul(sub(e, s), v))


def bounce_out(s, e, t):
    d = sub(e, s)
    if t < f(1 / 2.75):
        return add(mul(d, mul(BOUNCE, t, t)), s)
    if t < f(2 / 2.75):
        u = sub(t, f(1.5 / 2.75))
        return add(mul(d, add(mul(BOUNCE, u, u), 0.75)), s)
    if t < 2.5 / 2.75:
        u = sub(t, f(2.25 / 2.75))
        return add(mul(d, add(mul(BOUNCE, u, u), 0.9375)), s)
    u = sub(t, f(2.625 / 2.75))
    return add(mul(d, add(mul(BOUNCE, u, u), 0.984375)), s)


def bounce_in(s, e, t):
    d = sub(e, s)
    return add(sub(d, bounce_out(0.0, d, sub(1.0, t))), s)


def bounce_in_out(s, e, t):
    d = sub(e, s)
    if t < 0.5:
        return add(mul(bounce_in(0.0, d, mul(2.0, t)), 0.5), s)
    return add(add(mul(bounce_out(0.0, d, sub(mul(2.0, t), 1.0)), 0.5), mul(d, 0.5)), s)


def back_in(s, e, t): return add(mul(sub(e, s), t, t, sub(mul(BACK_SLOPE, t), BACK)), s)


def back_out(s, e, t):
    u = sub(t, 1.0)
    return add(mul(sub(e, s), add(mul(u, u, add(mul(BACK_SLOPE, u), BACK)), 1.0)), s)


def back_in_out(s, e, t):
    d, u = sub(e, s), mul(2.0, t)
    if u < 1:
        return add(mul(half(d), u, u, sub(mul(BACK2_SLOPE, u), BACK2)), s)
    u = sub(u, 2.0)
    return add(mul(half(d), add(mul(u, u, add(mul(BACK2_SLOPE, u), BACK2)), 2.0)), s)


def wave(u): return sin(div(mul(sub(u, PHASE), TWO_PI), PERIOD))


def elastic_in(s, e, t):
    d = sub(e, s)
    if t == 0:
        return s
    if t == 1:
        return add(s, d)
    u = sub(t, 1.0)
    return sub(s, mul(d, pow2(mul(10.0, u)), wave(u)))


def elastic_out(s, e, t):
    d = sub(e, s)
    if t == 0:
        return s
    if t == 1:
        return add(s, d)
    return add(add(mul(d, pow2(mul(-10.0, t)), wave(t)), d), s)


def elastic_in_out(s, e, t):
    d = sub(e, s)
    if t == 0:
        return s
    u = mul(2.0, t)
    if u == 2:
        return add(s, d)
    w = sub(u, 1.0)
    if u < 1:
        return add(mul(-0.5, d, pow2(mul(10.0, w)), wave(w)), s)
    return add(add(mul(0.5, d, pow2(mul(-10.0, w)), wave(w)), d), s)


CURVES = [
    ("QuadIn", quad_in), ("QuadOut", quad_out), ("QuadInOut", quad_in_out),
    ("CubicIn", cubic_in), ("CubicOut", cubic_out), ("CubicInOut", in_out(3, +1)),
    ("QuartIn", quart_in), ("QuartOut", quart_out), ("QuartInOut", in_out(4, -1)),
    ("QuintIn", quint_in), ("QuintOut", quint_out), ("QuintInOut", in_out(5, +1)),
    ("SineIn", sine_in), ("SineOut", sine_out), ("SineInOut", sine_in_out),
    ("ExpoIn", expo_in), ("ExpoOut", expo_out), ("ExpoInOut", expo_in_out),
    ("CircIn", circ_in), ("CircOut", circ_out), ("CircInOut", circ_in_out),
    ("Linear", linear), ("Spring", spring),
    ("BounceIn", bounce_in), ("BounceOut", bounce_out), ("BounceInOut", bounce_in_out),
    ("BackIn", back_in), ("BackOut", back_out), ("BackInOut", back_in_out),
    ("ElasticIn", elastic_in), ("ElasticOut", elastic_out), ("ElasticInOut", elastic_in_out),
]


def main():
    ts = [f(i / 1000) for i in range(1001)] + [-0.5, 1.5]
    out = sys.stdout
    for start, end in ((0.0, 1.0), (-3.0, 5.0)):
        for name, curve in CURVES:
            for t in ts:
                value = curve(start, end, t)
                out.write(f"{name},{start},{end},{float(t).hex()},{float(value).hex()}\n")


if __name__ == "__main__":
    main()

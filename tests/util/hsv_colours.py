"""Prints COUNT seeded colours, each as r g b followed by Python's HSV of it and the RGB of that HSV."""
import colorsys
import random
import sys

rng = random.Random(7)
for _ in range(int(sys.argv[1])):
    r, g, b = (rng.choice([0.0, 1.0, 0.5]) if rng.random() < 0.1 else rng.random() for _ in range(3))
    h, s, v = colorsys.rgb_to_hsv(r, g, b)
    print(r, g, b, h, s, v, *colorsys.hsv_to_rgb(h, s, v))

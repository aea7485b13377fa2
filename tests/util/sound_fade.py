"""Reads a stereo WAV of a cross-fade, the old track on the left and the new one on the right, and checks
that their loudness follows log10(9t + 1): the new one rises along it and the old one falls along
1 - log10(9t + 1). Arguments: the file, the fade's start in seconds from the first sample, its length, and
the samples in one period of the test tone. Prints the largest difference from the curve, as a fraction of
full loudness, then "ok" or the first window that is off by more than the tolerance."""
import math
import sys
import wave

TOLERANCE = 0.02

path, start, length, period = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), int(sys.argv[4])
with wave.open(path, "rb") as recording:
    assert recording.getnchannels() == 2 and recording.getsampwidth() == 2
    rate = recording.getframerate()
    frames = recording.readframes(recording.getnframes())
count = len(frames) // 4
left = [int.from_bytes(frames[4 * i:4 * i + 2], "little", signed=True) / 32768 for i in range(count)]
right = [int.from_bytes(frames[4 * i + 2:4 * i + 4], "little", signed=True) / 32768 for i in range(count)]


def rms(samples):
    return math.sqrt(sum(s * s for s in samples) / len(samples))


def curve(t):
    t = min(max(t / length, 0.0), 1.0)
    return min(max(math.log10(9 * t + 1), 0.0), 1.0)


window = 10 * period
first = int(start * rate)
# Full loudness: the old track alone, before the fade.
full = rms(left[first - 4 * window:first])
worst, failure = 0.0, None
for begin in range(first, first + int(length * rate) - window, window):
    times = [(begin + i) / rate - start for i in range(window)]
    rising = math.sqrt(sum(curve(t) ** 2 for t in times) / window)
    falling = math.sqrt(sum((1 - curve(t)) ** 2 for t in times) / window)
    for heard, expected, side in ((rms(right[begin:begin + window]) / full, rising, "new"),
                                  (rms(left[begin:begin + window]) / full, falling, "old")):
        worst = max(worst, abs(heard - expected))
        if abs(heard - expected) > TOLERANCE and failure is None:
            failure = f"{side} track at {times[0]:.3f} s: {heard:.4f} heard, {expected:.4f} expected"
print(f"{worst:.4f}")
print(failure or "ok")

#!/usr/bin/env python3
"""Synthesises the wheel of fortune's spin sound into assets/wheel/spin.wav: the ratchet of the
pointer over the pegs, fast at first and slowing down as the wheel does, with a bright ding at
the end. Seeded, standard library only, with the helpers of make_sounds.py.

    python3 tools/sound/make_wheel_sound.py
"""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import make_sounds as kit  # noqa: E402

OUT = Path(__file__).resolve().parents[2] / "assets" / "wheel" / "spin.wav"
LENGTH_S = 3.2
# The clicks follow the wheel's easing: the gap between pegs grows as the wheel slows.
FIRST_GAP_S = 0.035
GAP_GROWTH = 1.075
CLICK_S = 0.018
CLICK_HZ = 2300
DING_NOTE = "E6"
DING_S = 0.45


def click(rng, brightness):
    n = kit.sample_count(CLICK_S)
    out = []
    for i in range(n):
        t = i / kit.RATE
        tone = math.sin(kit.TWO_PI * CLICK_HZ * t) * math.exp(-t / 0.004)
        tick = rng.uniform(-1.0, 1.0) * math.exp(-t / 0.0015)
        out.append(brightness * (0.6 * tone + 0.5 * tick))
    return out


def ding():
    freq = kit.midi_to_hz(kit.note_number(DING_NOTE))
    n = kit.sample_count(DING_S)
    return [kit.bell(freq, i / kit.RATE, 1.0) * math.exp(-(i / kit.RATE) / 0.12) for i in range(n)]


def spin(rng):
    # The ding follows the last click, which may fall after LENGTH_S, so the clicks are timed
    # first and the buffer sized to hold the whole ding (adding past its end would wrap round).
    onsets, at, gap = [], 0.02, FIRST_GAP_S
    while at < LENGTH_S:
        onsets.append(at)
        at += gap
        gap *= GAP_GROWTH
    out = [0.0] * kit.sample_count(at + DING_S)
    for t in onsets:
        kit.add_into(out, click(rng, 0.55 + 0.45 * (1 - t / LENGTH_S)), kit.sample_count(t))
    kit.add_into(out, ding(), kit.sample_count(at), 0.8)
    return out


def main():
    samples = kit.finished_effect(spin, kit.SEED + 100)
    OUT.parent.mkdir(parents=True, exist_ok=True)
    kit.write_wav(OUT, samples)
    print(kit.describe(OUT.name, samples))


if __name__ == "__main__":
    main()

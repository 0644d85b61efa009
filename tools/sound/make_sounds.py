#!/usr/bin/env python3
"""Synthesises the game's sound effects and background music into assets/sounds/.

Standard library only. Every random source is seeded, so a run always gives the
same samples. The music is encoded to Ogg Vorbis when oggenc or sox is installed,
otherwise it is written as WAV.

    python3 tools/sound/make_sounds.py
"""

import array
import functools
import math
import random
import shutil
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

RATE = 22050
TWO_PI = 2.0 * math.pi
OUT_DIR = Path(__file__).resolve().parents[2] / "assets" / "sounds"
SEED = 7315

EFFECT_PEAK_DB = -6.0
# Short ramps at both ends of every effect so playback never starts or stops on a step.
EFFECT_FADE_IN_S = 0.003
EFFECT_FADE_OUT_S = 0.02

MUSIC_RMS_DB = -18.0
# Soft knee: peaks above the threshold are bent smoothly towards the ceiling, which
# sits low enough that Vorbis overshoot still decodes below -1 dBFS.
LIMIT_THRESHOLD_DB = -4.5
LIMIT_CEILING_DB = -2.5
OGG_QUALITY = "3"
# A fixed stream serial keeps the encoded file identical from run to run.
OGG_SERIAL = "1"

BPM = 120
BEATS_PER_BAR = 4
SLOTS_PER_BAR = 8  # the score is written in eighth notes
BAR_SAMPLES = RATE * 60 * BEATS_PER_BAR // BPM
SLOT_SECONDS = 60.0 / BPM / 2
# Tails wrap onto the downbeat, so sample 0 is not silent. The file starts instead at
# the quietest sample this shortly before it, so the very first play starts cleanly too.
START_SEARCH_S = 0.01


# ---------------------------------------------------------------- helpers


def db_to_amp(db):
    return 10.0 ** (db / 20.0)


def amp_to_db(amp):
    return 20.0 * math.log10(max(amp, 1e-9))


def midi_to_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_number(name):
    """'C4' -> 60, 'F#5' -> 78."""
    step = NOTE_STEPS[name[0]]
    accidental = name[1:-1]
    step += {"": 0, "#": 1, "b": -1}[accidental]
    return 12 * (int(name[-1]) + 1) + step


def sample_count(seconds):
    return int(round(seconds * RATE))


def exp_glide(start, end, t, time_constant):
    """Exponential approach from start to end, as a sliding pitch does."""
    return end + (start - end) * math.exp(-t / time_constant)


def attack_decay(t, attack, decay):
    """Raised-cosine attack into an exponential decay."""
    if t < attack:
        return 0.5 - 0.5 * math.cos(math.pi * t / attack)
    return math.exp(-(t - attack) / decay)


def release_gain(t, hold, release):
    """1 while the note is held, then a raised-cosine fade to silence."""
    if t <= hold:
        return 1.0
    if t >= hold + release:
        return 0.0
    return 0.5 + 0.5 * math.cos(math.pi * (t - hold) / release)


def lowpass(samples, cutoffs):
    """One-pole low-pass; cutoffs is a function of time so it can sweep."""
    out = []
    y = 0.0
    for i, x in enumerate(samples):
        k = 1.0 - math.exp(-TWO_PI * cutoffs(i / RATE) / RATE)
        y += k * (x - y)
        out.append(y)
    return out


def lowpass2(samples, cutoffs):
    """Two one-pole stages: a softer, steeper roll-off for noise."""
    return lowpass(lowpass(samples, cutoffs), cutoffs)


def highpass(samples):
    """First difference: thins noise out to a hiss."""
    previous = 0.0
    out = []
    for x in samples:
        out.append(x - previous)
        previous = x
    return out


def noise(rng, n):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def add_into(target, samples, start=0, gain=1.0):
    """Mix samples into target from start, wrapping past the end (loops rely on it)."""
    size = len(target)
    for i, s in enumerate(samples):
        target[(start + i) % size] += gain * s


def fade_edges(samples, fade_in, fade_out):
    n_in = sample_count(fade_in)
    n_out = sample_count(fade_out)
    out = list(samples)
    for i in range(n_in):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_in)
    for i in range(n_out):
        out[-1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_out)
    return out


def peak(samples):
    return max(abs(s) for s in samples)


def rms(samples):
    return math.sqrt(sum(s * s for s in samples) / len(samples))


def scaled(samples, gain):
    return [gain * s for s in samples]


def soft_limit(samples):
    threshold = db_to_amp(LIMIT_THRESHOLD_DB)
    room = db_to_amp(LIMIT_CEILING_DB) - threshold
    out = []
    for s in samples:
        size = abs(s)
        if size > threshold:
            size = threshold + room * math.tanh((size - threshold) / room)
        out.append(math.copysign(size, s))
    return out


def write_wav(path, samples):
    pcm = array.array("h", (int(round(max(-1.0, min(1.0, s)) * 32767)) for s in samples))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


# ---------------------------------------------------------------- effects


def bell(freq, t, brightness):
    """Sine with a few decaying overtones: a clean ding that is not shrill."""
    body = math.sin(TWO_PI * freq * t)
    overtone = math.sin(TWO_PI * 2.0 * freq * t) * math.exp(-t / 0.03)
    shine = math.sin(TWO_PI * 2.76 * freq * t) * math.exp(-t / 0.015)
    return body + brightness * (0.35 * overtone + 0.2 * shine)


def coin(rng):
    n = sample_count(0.25)
    first, second = midi_to_hz(note_number("B5")), midi_to_hz(note_number("E6"))
    switch = 0.06
    out = []
    for i in range(n):
        t = i / RATE
        s = 0.7 * bell(first, t, 1.0) * attack_decay(t, 0.002, 0.05) * release_gain(t, switch, 0.01)
        if t >= switch:
            u = t - switch
            s += bell(second, u, 1.0) * attack_decay(u, 0.002, 0.07)
        out.append(s)
    return out


def drive(rng):
    n = sample_count(0.5)
    phase = 0.0
    harmonics = range(1, 13)
    tone = []
    for i in range(n):
        t = i / RATE
        # Rev up quickly, then settle a little as the tank rolls away.
        pitch = exp_glide(70.0, 150.0, t, 0.08) - 30.0 * max(0.0, t - 0.2)
        phase += TWO_PI * pitch / RATE
        buzz = sum(math.sin(k * phase) / k**1.6 for k in harmonics)
        putt = 1.0 - 0.35 * (0.5 + 0.5 * math.sin(TWO_PI * 28.0 * t))
        tone.append(buzz * putt)
    tone = lowpass(tone, lambda t: 900.0 + 1800.0 * math.exp(-t / 0.15))
    whoosh = lowpass2(noise(rng, n), lambda t: exp_glide(300.0, 1800.0, t, 0.2))
    out = []
    for i in range(n):
        t = i / RATE
        swell = math.sin(math.pi * min(1.0, t / 0.45)) ** 2
        body = attack_decay(t, 0.02, 0.25)
        out.append(body * tone[i] + 1.4 * swell * whoosh[i])
    return out


def delete(rng):
    n = sample_count(0.3)
    puff = lowpass2(noise(rng, n), lambda t: exp_glide(1800.0, 200.0, t, 0.06))
    out = []
    blip_phase = thud_phase = 0.0
    for i in range(n):
        t = i / RATE
        thud_phase += TWO_PI * exp_glide(190.0, 65.0, t, 0.05) / RATE
        blip_phase += TWO_PI * exp_glide(700.0, 330.0, t, 0.06) / RATE
        s = 2.4 * puff[i] * attack_decay(t, 0.01, 0.07)
        s += 0.7 * math.sin(thud_phase) * attack_decay(t, 0.004, 0.07)
        s += 0.22 * math.sin(blip_phase) * attack_decay(t, 0.004, 0.05)
        out.append(s)
    return out


def merge(rng):
    n = sample_count(0.5)
    sparkle_notes = [(0.06, "C6"), (0.11, "E6"), (0.16, "G6"), (0.21, "C7")]
    out = [0.0] * n
    pop_phase = swell_phase = 0.0
    for i in range(n):
        t = i / RATE
        pop_phase += TWO_PI * exp_glide(320.0, 1050.0, t, 0.025) / RATE
        # A rounder tone sliding up an octave under the pop gives it weight.
        swell_phase += TWO_PI * 523.0 * (1.0 + min(1.0, t / 0.15)) / RATE
        out[i] += math.sin(pop_phase) * attack_decay(t, 0.002, 0.045)
        out[i] += 0.35 * math.sin(swell_phase) * attack_decay(t, 0.004, 0.08)
    for k, (when, name) in enumerate(sparkle_notes):
        freq = midi_to_hz(note_number(name))
        ding = [
            (0.55 - 0.07 * k) * bell(freq, u / RATE, 0.8) * attack_decay(u / RATE, 0.002, 0.09)
            for u in range(n - sample_count(when))
        ]
        add_into(out, ding, sample_count(when))
    return out


def openbox(rng):
    n = sample_count(0.4)
    click = lowpass2(noise(rng, n), lambda t: 1500.0)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        phase += TWO_PI * exp_glide(170.0, 60.0, t, 0.04) / RATE
        out[i] += math.sin(phase) * attack_decay(t, 0.003, 0.05)
        out[i] += 2.0 * click[i] * attack_decay(t, 0.002, 0.012)
    pentatonic = ["G6", "A6", "C7", "D7", "E7", "G7"]
    for _ in range(7):
        when = rng.uniform(0.06, 0.24)
        freq = midi_to_hz(note_number(rng.choice(pentatonic)))
        start = sample_count(when)
        ding = [
            0.22 * bell(freq, u / RATE, 0.5) * attack_decay(u / RATE, 0.003, 0.06)
            for u in range(n - start)
        ]
        add_into(out, ding, start)
    return out


EFFECTS = {
    "coin": coin,
    "drive": drive,
    "delete": delete,
    "merge": merge,
    "openbox": openbox,
}


def finished_effect(make, seed):
    samples = make(random.Random(seed))
    samples = fade_edges(samples, EFFECT_FADE_IN_S, EFFECT_FADE_OUT_S)
    return scaled(samples, db_to_amp(EFFECT_PEAK_DB) / peak(samples))


# ---------------------------------------------------------------- music voices
# Each voice renders one note as a tuple of samples; identical notes come from the cache.

LEAD_RELEASE_S = 0.22
BASS_RELEASE_S = 0.06
PAD_ATTACK_S = 0.35
PAD_RELEASE_S = 0.6
# Decaying voices are cut to a fixed length; this ramp hides the cut.
VOICE_TAIL_S = 0.02


def faded_tail(samples):
    return tuple(fade_edges(samples, 0.0, VOICE_TAIL_S))


@functools.lru_cache(maxsize=None)
def lead_note(note, hold):
    freq = midi_to_hz(note)
    out = []
    for i in range(sample_count(hold + LEAD_RELEASE_S)):
        t = i / RATE
        index = 1.2 * math.exp(-t / 0.04) + 0.15
        s = math.sin(TWO_PI * freq * t + index * math.sin(TWO_PI * freq * t))
        out.append(s * attack_decay(t, 0.006, 0.7) * release_gain(t, hold, LEAD_RELEASE_S))
    return tuple(out)


@functools.lru_cache(maxsize=None)
def glock_note(note):
    freq = midi_to_hz(note)
    out = [bell(freq, i / RATE, 0.6) * attack_decay(i / RATE, 0.003, 0.18) for i in range(sample_count(0.6))]
    return faded_tail(out)


@functools.lru_cache(maxsize=None)
def stab_note(note):
    freq = midi_to_hz(note)
    out = []
    for i in range(sample_count(0.32)):
        t = i / RATE
        index = 0.9 * math.exp(-t / 0.05)
        s = math.sin(TWO_PI * freq * t + index * math.sin(TWO_PI * 2.0 * freq * t))
        out.append(s * attack_decay(t, 0.004, 0.09) * release_gain(t, 0.25, 0.07))
    return tuple(out)


@functools.lru_cache(maxsize=None)
def pad_note(note, hold):
    freq = midi_to_hz(note)
    detune = 2.0 ** (4.0 / 1200.0)  # a few cents apart: gentle chorus
    out = []
    for i in range(sample_count(hold + PAD_RELEASE_S)):
        t = i / RATE
        swell = min(1.0, t / PAD_ATTACK_S)
        s = math.sin(TWO_PI * freq * t) + math.sin(TWO_PI * freq * detune * t + 1.0)
        s += 0.25 * math.sin(TWO_PI * 2.0 * freq * t)
        out.append(s * swell * swell * release_gain(t, hold, PAD_RELEASE_S))
    return tuple(out)


@functools.lru_cache(maxsize=None)
def bass_note(note, hold):
    freq = midi_to_hz(note)
    out = []
    for i in range(sample_count(hold + BASS_RELEASE_S)):
        t = i / RATE
        w = TWO_PI * freq * t
        s = math.sin(w) + 0.3 * math.sin(2 * w) * math.exp(-t / 0.1) + 0.12 * math.sin(3 * w)
        out.append(s * attack_decay(t, 0.005, 0.35) * release_gain(t, hold, BASS_RELEASE_S))
    return tuple(out)


def kick(rng):
    out = []
    phase = 0.0
    for i in range(sample_count(0.3)):
        t = i / RATE
        phase += TWO_PI * exp_glide(140.0, 48.0, t, 0.03) / RATE
        out.append(math.sin(phase) * attack_decay(t, 0.002, 0.09))
    return faded_tail(out)


def snare(rng):
    n = sample_count(0.22)
    hiss = lowpass2(highpass(noise(rng, n)), lambda t: 4000.0)
    out = []
    for i in range(n):
        t = i / RATE
        s = 1.6 * hiss[i] * attack_decay(t, 0.002, 0.05)
        s += 0.35 * math.sin(TWO_PI * 190.0 * t) * attack_decay(t, 0.002, 0.04)
        out.append(s)
    return faded_tail(out)


def hat(rng):
    n = sample_count(0.08)
    hiss = highpass(noise(rng, n))
    return faded_tail([hiss[i] * attack_decay(i / RATE, 0.001, 0.018) for i in range(n)])


# ---------------------------------------------------------------- score

CHORDS = {
    "C": ("C4", "E4", "G4"),
    "G": ("B3", "D4", "G4"),
    "Am": ("C4", "E4", "A4"),
    "F": ("C4", "F4", "A4"),
    "Em": ("B3", "E4", "G4"),
    "Dm": ("D4", "F4", "A4"),
}
ROOTS = {"C": "C2", "G": "G2", "Am": "A2", "F": "F2", "Em": "E2", "Dm": "D2"}

SECTION_A_CHORDS = ["C", "G", "Am", "F", "C", "G", "F", "G"]
SECTION_B_CHORDS = ["Am", "F", "C", "G", "Am", "F", "Dm", "G"]
SECTION_C_CHORDS = ["F", "G", "Em", "Am", "F", "G", "C", "G"]

# One string per bar, eight eighth-note slots: a note name starts a note,
# "-" holds the one before, "." is a rest.
MELODY_A = [
    "E5 . G5 E5 C6 - G5 .",
    "D5 . G5 D5 B5 - G5 .",
    "C5 . E5 C5 A5 - E5 .",
    "F5 - A5 - C6 - A5 .",
    "G5 - E5 G5 C6 - E6 .",
    "D6 - B5 - G5 - D5 .",
    "C6 - A5 - F5 A5 C6 .",
    "B5 - - - D6 - - .",
]
MELODY_B = [
    "E6 - - - C6 - A5 -",
    "C6 - - - A5 - F5 -",
    "G5 - - - E5 - G5 -",
    "D6 - - - B5 - - .",
    "A5 - C6 - E6 - C6 -",
    "F6 - E6 - C6 - A5 -",
    "D6 - F6 - A5 - D6 -",
    "B5 - - - - - . .",
]
MELODY_C = [
    "A5 . C6 . F6 - E6 .",
    "D6 . B5 . G5 - . .",
    "G5 . B5 . E6 - D6 .",
    "C6 . A5 . E5 - . .",
    "F5 . A5 . C6 - A5 .",
    "B5 . D6 . G6 - F6 .",
    "E6 - C6 - G5 - E5 -",
    "D5 - G5 - B5 - D6 .",
]

# Bass: (slot, length in slots, interval above the root in semitones).
BASS_PATTERN = [(0, 2, 0), (3, 1, 0), (4, 2, 7), (6, 1, 12), (7, 1, 7)]
STAB_SLOTS = [1, 3, 5, 7]

DRUMS_FULL = {"kick": "x...x...", "snare": "..x...x.", "hat": "xxxxxxxx"}
DRUMS_LIGHT = {"kick": "x.......", "snare": "......x.", "hat": ".x.x.x.x"}
DRUMS_FILL = {"kick": "x...x...", "snare": "..x.x.xx", "hat": "xxxx...."}


def section(chords, melody, drums, pad, glock):
    return [
        {"chord": chord, "melody": line, "drums": drums, "pad": pad, "glock": glock}
        for chord, line in zip(chords, melody)
    ]


def arrangement():
    bars = section(SECTION_A_CHORDS, MELODY_A, DRUMS_FULL, pad=False, glock=False)
    bars += section(SECTION_B_CHORDS, MELODY_B, DRUMS_LIGHT, pad=True, glock=False)
    bars += section(SECTION_A_CHORDS, MELODY_A, DRUMS_FULL, pad=False, glock=True)
    bars += section(SECTION_C_CHORDS, MELODY_C, DRUMS_FULL, pad=True, glock=False)
    bars[-1]["drums"] = DRUMS_FILL
    return bars


def parse_line(line):
    """Yields (slot, length in slots, note number) for one bar of melody."""
    tokens = line.split()
    for slot, token in enumerate(tokens):
        if token in "-.":
            continue
        length = 1
        while slot + length < len(tokens) and tokens[slot + length] == "-":
            length += 1
        yield slot, length, note_number(token)


def slot_start(bar, slot):
    return bar * BAR_SAMPLES + slot * BAR_SAMPLES // SLOTS_PER_BAR


# Mix levels of the voices, relative to each other; the whole mix is levelled afterwards.
LEVELS = {
    "lead": 0.30,
    "glock": 0.10,
    "stab": 0.085,
    "pad": 0.035,
    "bass": 0.36,
    "kick": 0.36,
    "snare": 0.18,
    "hat": 0.05,
}
HAT_OFFBEAT_ACCENT = 1.6


BASS_GAP_S = 0.02  # a breath between bass notes keeps the line bouncy
GLOCK_OCTAVES_UP = 24
GLOCK_BEAT_SLOTS = [1, 3, 5, 7]


def place_melody(mix, bar, score, drums):
    for slot, length, note in parse_line(score["melody"]):
        add_into(mix, lead_note(note, length * SLOT_SECONDS), slot_start(bar, slot), LEVELS["lead"])


def place_stabs(mix, bar, score, drums):
    for slot in STAB_SLOTS:
        for name in CHORDS[score["chord"]]:
            add_into(mix, stab_note(note_number(name)), slot_start(bar, slot), LEVELS["stab"])


def place_bass(mix, bar, score, drums):
    root = note_number(ROOTS[score["chord"]])
    for slot, length, interval in BASS_PATTERN:
        note = bass_note(root + interval, length * SLOT_SECONDS - BASS_GAP_S)
        add_into(mix, note, slot_start(bar, slot), LEVELS["bass"])


def place_pad(mix, bar, score, drums):
    if not score["pad"]:
        return
    for name in CHORDS[score["chord"]]:
        note = pad_note(note_number(name), SLOTS_PER_BAR * SLOT_SECONDS)
        add_into(mix, note, slot_start(bar, 0), LEVELS["pad"])


def place_glock(mix, bar, score, drums):
    """The chord two octaves up on the off-beats, rising then back to its middle tone."""
    if not score["glock"]:
        return
    chord = CHORDS[score["chord"]]
    for slot, name in zip(GLOCK_BEAT_SLOTS, chord + chord[1:2]):
        note = glock_note(note_number(name) + GLOCK_OCTAVES_UP)
        add_into(mix, note, slot_start(bar, slot), LEVELS["glock"])


def place_drums(mix, bar, score, drums):
    for drum, pattern in score["drums"].items():
        for slot, hit in enumerate(pattern):
            if hit != "x":
                continue
            accent = HAT_OFFBEAT_ACCENT if drum == "hat" and slot % 2 else 1.0
            add_into(mix, drums[drum], slot_start(bar, slot), LEVELS[drum] * accent)


VOICES = [place_melody, place_stabs, place_bass, place_pad, place_glock, place_drums]


def music():
    """A whole number of bars rendered into a ring buffer: tails of the last bar
    land on the first, so the file loops seamlessly."""
    rng = random.Random(SEED)
    drum_sounds = {"kick": kick(rng), "snare": snare(rng), "hat": hat(rng)}
    bars = arrangement()
    mix = [0.0] * (len(bars) * BAR_SAMPLES)
    for bar, score in enumerate(bars):
        for place in VOICES:
            place(mix, bar, score, drum_sounds)
    mix = scaled(mix, db_to_amp(MUSIC_RMS_DB) / rms(mix))
    return quietest_rotation(soft_limit(mix))


def quietest_rotation(loop):
    window = range(len(loop) - sample_count(START_SEARCH_S), len(loop))
    start = min(window, key=lambda i: abs(loop[i]))
    return loop[start:] + loop[:start]


def join_report(samples):
    """Compares the step across the loop point with the steps inside the loop."""
    steps = sorted(abs(b - a) for a, b in zip(samples, samples[1:]))
    join = abs(samples[0] - samples[-1])
    typical = steps[int(0.99 * (len(steps) - 1))]
    return (
        f"first sample {samples[0]:+.4f}, loop join step {join:.4f}"
        f" (inner steps: 99th percentile {typical:.4f}, max {steps[-1]:.4f})"
    )


# ---------------------------------------------------------------- output


def encode_ogg(wav_path, ogg_path):
    """Returns True when an encoder was found and succeeded."""
    commands = [
        ["oggenc", "-Q", "-q", OGG_QUALITY, "--serial", OGG_SERIAL, "-o", str(ogg_path), str(wav_path)],
        ["sox", str(wav_path), "-C", OGG_QUALITY, str(ogg_path)],
    ]
    for command in commands:
        if shutil.which(command[0]) and subprocess.run(command).returncode == 0:
            return True
    return False


def write_music(samples):
    ogg_path, wav_path = OUT_DIR / "music.ogg", OUT_DIR / "music.wav"
    with tempfile.TemporaryDirectory() as scratch:
        temp_wav = Path(scratch) / "music.wav"
        write_wav(temp_wav, samples)
        if encode_ogg(temp_wav, ogg_path):
            wav_path.unlink(missing_ok=True)
            return ogg_path
        ogg_path.unlink(missing_ok=True)
        shutil.copyfile(temp_wav, wav_path)
        return wav_path


def describe(name, samples):
    seconds = len(samples) / RATE
    loudness = f"peak {amp_to_db(peak(samples)):6.1f} dBFS  rms {amp_to_db(rms(samples)):6.1f} dBFS"
    return f"{name:12s} {seconds:6.2f} s  {loudness}"


def main():
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    for index, (name, make) in enumerate(EFFECTS.items()):
        samples = finished_effect(make, SEED + index)
        write_wav(OUT_DIR / f"{name}.wav", samples)
        print(describe(f"{name}.wav", samples))
    loop = music()
    path = write_music(loop)
    print(describe(path.name, loop))
    print(join_report(loop))


if __name__ == "__main__":
    main()

"""Sound-effect synthesis and a 16-bit mono WAV writer, shared by the content
generators in tools/. Pure Python, standard library only. Samples are lists
of floats in [-1, 1] at RATE samples a second; every generator here returns
such a list, and write_wav clips and writes one.

    from synth import tone, noise, envelope, mix, write_wav
    click = envelope(tone(880, 0.05, "square"), attack=0.002, release=0.04)
    write_wav("click.wav", mix(click, envelope(noise(0.02), release=0.02), 0.3))

Noise comes from a fixed-seed generator, so the output is the same on every
run and the committed files only change when a generator does.
"""
import math
import random
import struct
import wave

RATE = 22050


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tone(freq, seconds, shape="sine", volume=1.0, end_freq=None):
    """A tone whose frequency glides linearly to end_freq when given.
    shape: sine, square, saw or triangle."""
    n = int(seconds * RATE)
    end_freq = freq if end_freq is None else end_freq
    out = []
    phase = 0.0
    for i in range(n):
        f = freq + (end_freq - freq) * (i / max(1, n - 1))
        phase += f / RATE
        p = phase % 1.0
        if shape == "square":
            v = 1.0 if p < 0.5 else -1.0
        elif shape == "saw":
            v = 2.0 * p - 1.0
        elif shape == "triangle":
            v = 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p
        else:
            v = math.sin(2 * math.pi * p)
        out.append(v * volume)
    return out


def noise(seconds, volume=1.0, seed=1, smooth=0.0):
    """White noise; smooth in [0, 1) low-passes it (0.9 gives a rumble)."""
    rng = random.Random(seed)
    out = []
    last = 0.0
    for _ in range(int(seconds * RATE)):
        v = rng.uniform(-1.0, 1.0)
        last = last * smooth + v * (1.0 - smooth)
        out.append(last * volume)
    if smooth > 0:
        peak = max((abs(v) for v in out), default=0.0) or 1.0
        out = [v / peak * volume for v in out]
    return out


def envelope(samples, attack=0.005, release=None, hold=0.0):
    """Linear attack, a hold, then a linear release to silence over the rest
    (or over `release` seconds at the end)."""
    n = len(samples)
    a = int(attack * RATE)
    h = int(hold * RATE)
    r = n - a - h if release is None else int(release * RATE)
    out = []
    for i, v in enumerate(samples):
        if i < a:
            g = i / max(1, a)
        elif i >= n - r:
            g = (n - i) / max(1, r)
        else:
            g = 1.0
        out.append(v * g)
    return out


def decay(samples, rate):
    """Exponential decay: the gain falls to 1/e after 1/rate seconds."""
    return [v * math.exp(-rate * i / RATE) for i, v in enumerate(samples)]


def mix(*parts):
    """Sums lists of samples (or (samples, gain) pairs) of any lengths."""
    lists = [(p, 1.0) if not isinstance(p, tuple) else p for p in parts]
    n = max((len(s) for s, _ in lists), default=0)
    out = [0.0] * n
    for s, g in lists:
        for i, v in enumerate(s):
            out[i] += v * g
    return out


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def delay(samples, seconds):
    return silence(seconds) + list(samples)


def normalize(samples, peak=0.9):
    top = max((abs(v) for v in samples), default=0.0)
    return list(samples) if top == 0 else [v * peak / top for v in samples]


def write_wav(path, samples, rate=RATE):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples))

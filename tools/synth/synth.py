#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops into assets/audio/.

Pure standard library; every random choice uses a fixed seed, so running it again gives the same
files. Effects: sfx_<index>.wav (the index the sound controller plays them by), 16-bit mono 22050 Hz.
Music: music_menu.wav and music_battle.wav, seamless loops (note tails wrap round to the start).

    python3 tools/synth/synth.py [--out assets/audio]
"""
import argparse
import math
import os
import random
import struct
import wave

RATE = 22050
TAU = 2 * math.pi


# --- building blocks -----------------------------------------------------------------------------

def note_freq(name):
    """'A4' -> 440.0; sharps with '#'."""
    names = {'C': -9, 'D': -7, 'E': -5, 'F': -4, 'G': -2, 'A': 0, 'B': 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith('#'):
        semis += 1
        rest = rest[1:]
    elif rest.startswith('b'):
        semis -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + (int(rest) - 4) * 12) / 12)


def env_adsr(n, attack, decay, sustain, release):
    """Per-sample envelope of n samples; times in seconds. Ends at exactly zero (no click)."""
    a, d, r = int(attack * RATE), int(decay * RATE), int(release * RATE)
    out = []
    for i in range(n):
        if i < a:
            v = i / max(1, a)
        elif i < a + d:
            v = 1 - (1 - sustain) * (i - a) / max(1, d)
        else:
            v = sustain
        left = n - i
        if left < r:
            v *= left / max(1, r)
        out.append(v)
    return out


def env_perc(n, attack, tau):
    """Fast attack then exponential decay with time constant tau, faded to zero at the end."""
    a = max(1, int(attack * RATE))
    tail = max(1, int(0.01 * RATE))
    out = []
    for i in range(n):
        v = i / a if i < a else math.exp(-(i - a) / (tau * RATE))
        if n - i < tail:
            v *= (n - i) / tail
        out.append(v)
    return out


def tone(freq, dur, partials=((1, 1.0),), env=None, vibrato=0.0, vib_rate=5.0, glide_to=None, detune=0.0):
    """Additive tone: partials are (multiple, amplitude). glide_to sweeps the pitch exponentially."""
    n = int(dur * RATE)
    env = env or env_adsr(n, 0.01, 0.05, 0.8, 0.05)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq
        if glide_to:
            f = freq * (glide_to / freq) ** (i / n)
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * vib_rate * t)
        phase += TAU * f / RATE
        s = 0.0
        for mult, amp in partials:
            s += amp * math.sin(phase * mult + detune * mult * t)
        out[i] = s * env[i]
    return out


def noise(dur, seed, env=None):
    rng = random.Random(seed)
    n = int(dur * RATE)
    env = env or [1.0] * n
    return [(rng.random() * 2 - 1) * env[i] for i in range(n)]


def lowpass(x, cutoff):
    """One-pole low-pass; cutoff may be a number or a per-sample list."""
    out, y = [], 0.0
    for i, s in enumerate(x):
        c = cutoff[i] if isinstance(cutoff, list) else cutoff
        a = 1 - math.exp(-TAU * c / RATE)
        y += a * (s - y)
        out.append(y)
    return out


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [s - l for s, l in zip(x, low)]


def mix_into(buf, x, start_sec, gain=1.0, wrap=False):
    start = int(start_sec * RATE)
    n = len(buf)
    for i, s in enumerate(x):
        j = start + i
        if j >= n:
            if not wrap:
                buf.extend([0.0] * (j - n + 1))
                n = len(buf)
            else:
                j %= n
        buf[j] += s * gain
    return buf


def silence(dur):
    return [0.0] * int(dur * RATE)


def normalise(x, peak):
    m = max(1e-9, max(abs(s) for s in x))
    return [s * peak / m for s in x]


def write_wav(path, samples):
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = bytearray()
        for s in samples:
            frames += struct.pack('<h', int(max(-1.0, min(1.0, s)) * 32767))
        w.writeframes(bytes(frames))


BELL = ((1, 1.0), (2.0, 0.35), (3.01, 0.12), (4.2, 0.06))
SOFT = ((1, 1.0), (2, 0.15))
BRASS = ((1, 1.0), (2, 0.55), (3, 0.35), (4, 0.2), (5, 0.1))
REED = ((1, 1.0), (3, 0.3), (5, 0.12))


def bell(name_or_freq, dur, tau=0.25, gain=1.0):
    f = note_freq(name_or_freq) if isinstance(name_or_freq, str) else name_or_freq
    n = int(dur * RATE)
    return [s * gain for s in tone(f, dur, BELL, env_perc(n, 0.004, tau))]


# --- sound effects -------------------------------------------------------------------------------

def sfx_click():
    """0: button click, a short soft wooden tick."""
    dur = 0.06
    n = int(dur * RATE)
    body = tone(1500, dur, SOFT, env_perc(n, 0.001, 0.012), glide_to=900)
    tick = lowpass(noise(dur, 1, env_perc(n, 0.0005, 0.004)), 5000)
    return normalise(mix_into(body, tick, 0, 0.5), 0.6)


def sfx_pop():
    """1: confirm / back: a round bubble pop rising in pitch."""
    dur = 0.16
    n = int(dur * RATE)
    return normalise(tone(380, dur, SOFT, env_perc(n, 0.003, 0.045), glide_to=950), 0.7)


def sfx_intro():
    """6: the dance intro starts: a cheerful rising bell arpeggio."""
    out = silence(1.0)
    for k, name in enumerate(['C5', 'E5', 'G5', 'C6']):
        mix_into(out, bell(name, 0.6, 0.22), k * 0.09, 0.8 if k < 3 else 1.0)
    mix_into(out, bell('G6', 0.5, 0.18), 0.36, 0.25)
    return normalise(out, 0.8)


def sfx_reveal():
    """9: opponent / score appears: an airy whoosh that lands on a soft bell."""
    dur = 0.55
    n = int(dur * RATE)
    env = [math.sin(math.pi * min(1.0, i / n)) ** 2 for i in range(n)]
    sweep = [300 + 3500 * (i / n) ** 1.5 for i in range(n)]
    air = lowpass(noise(dur, 9, env), sweep)
    air = highpass(air, 200)
    out = normalise(air, 0.6)
    mix_into(out, bell('E6', 0.4, 0.12), 0.38, 0.35)
    return normalise(out, 0.75)


def sfx_sparkle_chord():
    """11: winner / coins arrive: a bright chime chord with tinkles on top."""
    out = silence(1.4)
    for k, name in enumerate(['C5', 'E5', 'G5', 'C6']):
        mix_into(out, bell(name, 1.3, 0.45), 0.015 * k, 0.6)
    rng = random.Random(11)
    for k in range(9):
        f = note_freq(rng.choice(['C7', 'E7', 'G7', 'D7', 'A6']))
        mix_into(out, bell(f, 0.25, 0.05), 0.08 + k * 0.07 + rng.random() * 0.03, 0.18)
    return normalise(out, 0.8)


def sfx_shutter():
    """13: camera shutter: two mechanical clacks with a little spring in between."""
    out = silence(0.32)
    for k, (at, tau, cut) in enumerate([(0.0, 0.010, 6000), (0.085, 0.016, 4000)]):
        n = int(0.08 * RATE)
        clack = highpass(lowpass(noise(0.08, 130 + k, env_perc(n, 0.0005, tau)), cut), 600)
        mix_into(out, clack, at, 1.0)
        thunk = tone(180 - 40 * k, 0.06, SOFT, env_perc(int(0.06 * RATE), 0.001, 0.012))
        mix_into(out, thunk, at, 0.5)
    n = int(0.07 * RATE)
    spring = tone(2600, 0.07, ((1, 1.0),), env_perc(n, 0.002, 0.015), glide_to=2000)
    mix_into(out, spring, 0.03, 0.08)
    return normalise(out, 0.8)


def sfx_lose():
    """14: battle lost: a gentle, slightly comic falling 'wah-wah'."""
    out = silence(1.6)
    notes = [('G4', 0.0, 0.32), ('F#4', 0.34, 0.32), ('F4', 0.68, 0.8)]
    for name, at, dur in notes:
        n = int(dur * RATE)
        f = note_freq(name)
        t = tone(f, dur, REED, env_adsr(n, 0.03, 0.1, 0.7, 0.15), vibrato=0.012 if dur > 0.5 else 0.0,
                 glide_to=f * (0.94 if dur > 0.5 else 1.0))
        mix_into(out, lowpass(t, 1400), at, 0.8)
    return normalise(out, 0.7)


def sfx_win():
    """15: battle won: a short brass fanfare."""
    out = silence(1.7)
    seq = [('G4', 0.0, 0.14), ('C5', 0.15, 0.14), ('E5', 0.30, 0.14), ('G5', 0.45, 1.1)]
    for name, at, dur in seq:
        n = int(dur * RATE)
        t = tone(note_freq(name), dur, BRASS, env_adsr(n, 0.02, 0.08, 0.75, 0.25), vibrato=0.006 if dur > 0.5 else 0)
        mix_into(out, lowpass(t, 2800), at, 0.7)
    for name in ['C5', 'E5']:
        n = int(1.1 * RATE)
        t = tone(note_freq(name), 1.1, BRASS, env_adsr(n, 0.03, 0.1, 0.7, 0.3))
        mix_into(out, lowpass(t, 2200), 0.45, 0.35)
    mix_into(out, bell('G6', 0.8, 0.3), 0.45, 0.25)
    return normalise(out, 0.8)


def sfx_chest():
    """16: the chest opens: a wooden thump and a short creak of the lid."""
    out = silence(0.7)
    n = int(0.25 * RATE)
    mix_into(out, tone(110, 0.25, ((1, 1.0), (2.3, 0.3)), env_perc(n, 0.002, 0.06), glide_to=70), 0, 0.9)
    mix_into(out, lowpass(noise(0.12, 16, env_perc(int(0.12 * RATE), 0.001, 0.03)), 900), 0, 0.5)
    n = int(0.4 * RATE)
    creak_env = env_adsr(n, 0.05, 0.1, 0.6, 0.15)
    rng = random.Random(160)
    creak = tone(420, 0.4, ((1, 1.0), (2, 0.5), (3, 0.3)), creak_env, vibrato=0.05, vib_rate=23, glide_to=560)
    creak = [s * (0.7 + 0.3 * rng.random()) for s in creak]
    mix_into(out, lowpass(creak, 1800), 0.2, 0.18)
    return normalise(out, 0.75)


def sfx_chest_reward():
    """17: the chest's reward shows: a sparkling glissando up a major scale."""
    out = silence(1.2)
    scale = ['C6', 'D6', 'E6', 'G6', 'A6', 'C7', 'D7', 'E7']
    for k, name in enumerate(scale):
        mix_into(out, bell(name, 0.5, 0.15), k * 0.05, 0.5)
    mix_into(out, bell('C6', 1.0, 0.4), 0.4, 0.4)
    mix_into(out, bell('E6', 1.0, 0.4), 0.4, 0.3)
    mix_into(out, bell('G6', 1.0, 0.4), 0.4, 0.3)
    return normalise(out, 0.8)


def sfx_coin():
    """18: coins taken: the bright two-note coin ding."""
    out = silence(0.45)
    coin = ((1, 1.0), (3, 0.25), (5, 0.08))
    n1, n2 = int(0.08 * RATE), int(0.36 * RATE)
    mix_into(out, tone(note_freq('B5'), 0.08, coin, env_adsr(n1, 0.002, 0.02, 0.8, 0.01)), 0, 0.6)
    mix_into(out, tone(note_freq('E6'), 0.36, coin, env_perc(n2, 0.002, 0.1)), 0.075, 0.6)
    return normalise(out, 0.7)


def sfx_fly():
    """22: score effects fly to the label: a rising swoosh with a glassy tail."""
    dur = 0.6
    n = int(dur * RATE)
    env = [math.sin(math.pi * i / n) ** 1.5 for i in range(n)]
    air = lowpass(noise(dur, 22, env), [500 + 4000 * (i / n) ** 2 for i in range(n)])
    out = normalise(highpass(air, 300), 0.5)
    mix_into(out, tone(500, dur, SOFT, env_adsr(n, 0.15, 0.1, 0.6, 0.25), glide_to=1600), 0, 0.25)
    mix_into(out, bell('A6', 0.3, 0.08), 0.5, 0.2)
    return normalise(out, 0.7)


EFFECTS = {
    0: sfx_click, 1: sfx_pop, 6: sfx_intro, 9: sfx_reveal, 11: sfx_sparkle_chord, 13: sfx_shutter,
    14: sfx_lose, 15: sfx_win, 16: sfx_chest, 17: sfx_chest_reward, 18: sfx_coin, 22: sfx_fly,
}


# --- music ---------------------------------------------------------------------------------------

def chord_notes(root, quality):
    base = note_freq(root)
    steps = {'maj': (0, 4, 7), 'min': (0, 3, 7), 'maj7': (0, 4, 7, 11), 'min7': (0, 3, 7, 10)}[quality]
    return [base * 2 ** (s / 12) for s in steps]


def render_loop(bpm, bars, chords, melody_scale, seed, style):
    beat = 60.0 / bpm
    length = bars * 4 * beat
    buf = silence(length)
    rng = random.Random(seed)
    for bar in range(bars):
        root, quality, bass = chords[bar % len(chords)]
        t0 = bar * 4 * beat
        notes = chord_notes(root, quality)
        # Pad: soft detuned chord for the whole bar.
        n = int(4 * beat * RATE)
        for f in notes:
            pad = tone(f, 4 * beat, SOFT, env_adsr(n, 0.25, 0.3, 0.7, 0.35), detune=1.3)
            mix_into(buf, lowpass(pad, 1500), t0, 0.06, wrap=True)
        # Bass on beats 1 and 3 (battle: every beat, with an octave bounce).
        bf = note_freq(bass)
        hits = [0, 2] if style == 'menu' else [0, 1, 2, 3]
        for k in hits:
            f = bf * (2 if style == 'battle' and k % 2 else 1)
            d = beat * (1.8 if style == 'menu' else 0.45)
            nn = int(d * RATE)
            b = tone(f, d, ((1, 1.0), (2, 0.3)), env_adsr(nn, 0.01, 0.1, 0.6, 0.08))
            mix_into(buf, b, t0 + k * beat, 0.22, wrap=True)
        # Arpeggio plucks on eighths.
        for k in range(8):
            f = notes[k % len(notes)] * 2
            d = beat * 0.9
            mix_into(buf, bell(f, d, 0.12 if style == 'battle' else 0.2), t0 + k * beat / 2,
                     0.07 if style == 'menu' else 0.06, wrap=True)
        # Melody: a few notes per bar from the scale, leaning on chord tones.
        steps = [0, 1.5, 2, 3] if style == 'menu' else [0, 0.5, 1, 1.5, 2, 3, 3.5]
        for k, at in enumerate(steps):
            if rng.random() < (0.25 if style == 'menu' else 0.2):
                continue
            name = rng.choice(melody_scale)
            d = beat * (1.4 if style == 'menu' else 0.5)
            nn = int(d * RATE)
            m = tone(note_freq(name), d, ((1, 1.0), (2, 0.2), (3, 0.05)), env_adsr(nn, 0.02, 0.1, 0.6, 0.15),
                     vibrato=0.004)
            mix_into(buf, m, t0 + at * beat, 0.12, wrap=True)
        # Percussion.
        for k in range(8 if style == 'battle' else 4):
            at = t0 + k * beat / (2 if style == 'battle' else 1)
            nn = int(0.05 * RATE)
            hat = highpass(noise(0.05, rng.randrange(1 << 30), env_perc(nn, 0.001, 0.012)), 5000)
            mix_into(buf, hat, at + (beat / 2 if style == 'menu' else 0), 0.05, wrap=True)
        if style == 'battle':
            for k in (0, 2):
                nn = int(0.18 * RATE)
                kick = tone(120, 0.18, ((1, 1.0),), env_perc(nn, 0.001, 0.05), glide_to=45)
                mix_into(buf, kick, t0 + k * beat, 0.35, wrap=True)
            for k in (1, 3):
                nn = int(0.15 * RATE)
                snare = lowpass(noise(0.15, rng.randrange(1 << 30), env_perc(nn, 0.001, 0.04)), 4000)
                mix_into(buf, snare, t0 + k * beat, 0.12, wrap=True)
    return normalise(buf, 0.7)


def music_menu():
    chords = [('C4', 'maj7', 'C3'), ('A3', 'min7', 'A2'), ('F3', 'maj7', 'F2'), ('G3', 'maj', 'G2')]
    scale = ['C5', 'D5', 'E5', 'G5', 'A5', 'E5', 'G5']
    return render_loop(120, 8, chords, scale, 101, 'menu')  # 16 s


def music_battle():
    chords = [('A3', 'min', 'A2'), ('F3', 'maj', 'F2'), ('C4', 'maj', 'C3'), ('G3', 'maj', 'G2')]
    scale = ['A5', 'C6', 'D6', 'E6', 'G5', 'E5', 'A5']
    return render_loop(128, 8, chords, scale, 202, 'battle')  # 15 s


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(os.path.join(here, '..', '..', 'assets', 'audio'))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--out', default=default_out)
    ap.add_argument('--only', help='comma list of names to make, e.g. sfx_13,music_menu')
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    jobs = {f'sfx_{i}': fn for i, fn in EFFECTS.items()}
    jobs['music_menu'] = music_menu
    jobs['music_battle'] = music_battle
    only = set(args.only.split(',')) if args.only else None
    for name, fn in jobs.items():
        if only and name not in only:
            continue
        path = os.path.join(args.out, name + '.wav')
        samples = fn()
        write_wav(path, samples)
        print(f'synth: {path} ({len(samples) / RATE:.2f} s)')


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Synthesises Marrowlark's sound effects and background music.

Pure standard library (no numpy); every random choice comes from a fixed seed,
so the output is identical on every run.

    audio_synth.py sounds OUTDIR      -> OUTDIR/NAME.wav  (raw, not normalised)
    audio_synth.py music  OUT.wav     -> one loop of the theme (raw float -> 16 bit)

The shell wrappers make_sounds.sh / make_music.sh post-process with sox
(normalising, reverb, encoding).
"""
import math
import random
import struct
import sys
import wave

SR = 22050
TAU = 2.0 * math.pi


# ----------------------------------------------------------------------------
# helpers

def note_hz(name):
    """'A4' -> 440.0, 'C#5', 'Bb3' ..."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semis + 12 * (octave - 4)) / 12.0)


def buf(seconds):
    return [0.0] * int(round(seconds * SR))


def add(dst, src, at_sample, gain=1.0):
    n = len(dst)
    for i, v in enumerate(src):
        j = at_sample + i
        if j >= n:
            break
        dst[j] += v * gain


def add_wrapped(dst, src, at_sample, gain=1.0):
    """Adds src into a circular buffer (tails wrap round to the start)."""
    n = len(dst)
    for i, v in enumerate(src):
        dst[(at_sample + i) % n] += v * gain


def one_pole_lowpass(x, cutoff):
    a = math.exp(-TAU * cutoff / SR)
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y = (1.0 - a) * v + a * y
        out[i] = y
    return out


def write_wav(path, samples, peak=0.9):
    m = max(1e-9, max(abs(v) for v in samples))
    k = peak / m if m > peak else 1.0
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        frames = bytearray()
        for v in samples:
            s = int(round(max(-1.0, min(1.0, v * k)) * 32767))
            frames += struct.pack("<h", s)
        w.writeframes(bytes(frames))


# ----------------------------------------------------------------------------
# instruments (each returns a list of float samples)

def tone(freq, dur, partials=((1.0, 1.0, 1.0),), attack=0.004, glide=None,
         vibrato=0.0, vib_rate=5.5, release=0.02):
    """Additive tone.  partials: (ratio, amplitude, decay-time-seconds).
    Each partial decays exponentially with its own time constant.
    glide: (target_freq_ratio, seconds) exponential pitch glide."""
    n = int(round(dur * SR))
    out = [0.0] * n
    # drop partials that would fold back above the Nyquist frequency
    top = max(1.0, glide[0] if glide else 1.0) * (1.0 + vibrato)
    partials = [p for p in partials if freq * p[0] * top < 0.45 * SR] or [partials[0]]
    phases = [0.0] * len(partials)
    rel_n = max(1, int(release * SR))
    att_n = max(1, int(attack * SR))
    for i in range(n):
        t = i / SR
        f = freq
        if glide is not None:
            ratio, gt = glide
            f = freq * ratio ** min(1.0, t / gt)
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * vib_rate * t)
        env = 1.0
        if i < att_n:
            env = 0.5 - 0.5 * math.cos(math.pi * i / att_n)
        if i > n - rel_n:
            env *= max(0.0, (n - i) / rel_n)
        v = 0.0
        for k, (ratio, amp, decay) in enumerate(partials):
            phases[k] += TAU * f * ratio / SR
            v += amp * math.sin(phases[k]) * math.exp(-t / decay)
        out[i] = v * env
    return out


def bell(freq, dur=0.6, bright=1.0):
    """Glockenspiel-like chime: inharmonic partials, fast upper decay."""
    return tone(freq, dur, (
        (1.0, 1.0, dur * 0.45),
        (2.0, 0.35 * bright, dur * 0.22),
        (2.76, 0.25 * bright, dur * 0.12),
        (5.40, 0.10 * bright, dur * 0.06),
    ), attack=0.002)


def marimba(freq, dur=0.35):
    return tone(freq, dur, (
        (1.0, 1.0, dur * 0.35),
        (3.93, 0.28, dur * 0.07),
        (9.2, 0.05, dur * 0.03),
    ), attack=0.002)


def soft_square(freq, dur, decay):
    """Odd harmonics with gentle roll-off (a rounded, 'coin-ish' tone)."""
    return tone(freq, dur, (
        (1.0, 1.0, decay),
        (3.0, 0.22, decay * 0.8),
        (5.0, 0.08, decay * 0.6),
    ), attack=0.002)


def brass(freq, dur, attack=0.03):
    """Soft synth brass: harmonics that swell then fade."""
    parts = ((1.0, 1.0, 8.0), (2.0, 0.5, 4.0), (3.0, 0.28, 2.0),
             (4.0, 0.14, 1.2), (5.0, 0.07, 0.8))
    x = tone(freq, dur, parts, attack=attack, vibrato=0.004, vib_rate=5.0,
             release=min(0.12, dur * 0.4))
    return one_pole_lowpass(x, 3500)


def tick(freq, dur=0.03, drop=0.7):
    """Tiny percussive tick (sine with a quick pitch drop)."""
    return tone(freq, dur, ((1.0, 1.0, dur * 0.25), (2.3, 0.3, dur * 0.12)),
                attack=0.0008, glide=(drop, dur), release=0.004)


def noise_burst(dur, cutoff, decay, seed, highpass=0.0):
    rnd = random.Random(seed)
    n = int(dur * SR)
    x = [rnd.uniform(-1, 1) * math.exp(-(i / SR) / decay) for i in range(n)]
    x = one_pole_lowpass(x, cutoff)
    if highpass:
        lp = one_pole_lowpass(x, highpass)
        x = [a - b for a, b in zip(x, lp)]
    att = max(1, int(0.002 * SR))
    for i in range(min(att, n)):
        x[i] *= i / att
    return x


def pluck(freq, dur, seed, damping=0.996, bright=0.5):
    """Karplus-Strong plucked string."""
    rnd = random.Random(seed)
    period = SR / freq
    p = int(period)
    frac = period - p
    line = [rnd.uniform(-1, 1) for _ in range(p + 2)]
    # soften the initial excitation
    line = one_pole_lowpass(line, 1500 + 5000 * bright)
    n = int(dur * SR)
    out = [0.0] * n
    idx = 0
    L = len(line)
    prev = 0.0
    for i in range(n):
        a = line[idx % L]
        b = line[(idx + 1) % L]
        v = a * (1 - frac) + b * frac
        out[i] = v
        new = damping * 0.5 * (v + prev)
        prev = v
        line[idx % L] = new
        idx += 1
    # remove DC, short fade-out
    mean = sum(out) / max(1, n)
    rel = int(0.03 * SR)
    for i in range(n):
        out[i] -= mean
        if i > n - rel:
            out[i] *= (n - i) / rel
    att = int(0.002 * SR)
    for i in range(att):
        out[i] *= i / att
    return out


# ----------------------------------------------------------------------------
# sound effects

def seq(events, total):
    """events: (time_s, samples, gain)"""
    out = buf(total)
    for t, s, g in events:
        add(out, s, int(t * SR), g)
    fade = min(len(out), int(0.006 * SR))
    for i in range(fade):
        out[len(out) - 1 - i] *= i / fade
    return out


def sfx_menu_click():
    # soft woody "tock" with a hint of pitch
    return seq([(0, marimba(note_hz("G5"), 0.12), 0.8),
                (0, tick(1800, 0.025, 0.6), 0.25)], 0.14)


def sfx_menu_locked():
    # two muted low knocks, the second lower: "nuh-uh"
    def knock(f):
        return one_pole_lowpass(tone(f, 0.16, ((1.0, 1.0, 0.05), (2.0, 0.4, 0.03),
                                              (3.0, 0.15, 0.02)), attack=0.002), 1800)
    return seq([(0.0, knock(note_hz("D4")), 1.0),
                (0.11, knock(note_hz("A3")), 1.0)], 0.32)


def sfx_question_show():
    # a soft upward swish and a gentle chime
    sw = noise_burst(0.22, 4000, 0.2, seed=11, highpass=900)
    n = len(sw)
    for i in range(n):
        x = i / n
        sw[i] *= math.sin(math.pi * x) ** 2
    return seq([(0.0, sw, 0.18),
                (0.10, bell(note_hz("E6"), 0.55, 0.6), 0.55),
                (0.16, bell(note_hz("B6"), 0.45, 0.4), 0.25)], 0.75)


def sfx_answer_correct():
    # bright two-note rise (a perfect fifth then the octave shimmer)
    return seq([(0.00, bell(note_hz("C6"), 0.45), 0.8),
                (0.00, marimba(note_hz("C5"), 0.3), 0.35),
                (0.11, bell(note_hz("G6"), 0.7), 0.9),
                (0.11, marimba(note_hz("G5"), 0.4), 0.35),
                (0.16, bell(note_hz("C7"), 0.4, 0.5), 0.18)], 0.9)


def sfx_answer_wrong():
    # soft low buzz that bends down; odd harmonics, low-passed, no harshness
    def buzz(f, dur, bend):
        parts = ((1.0, 1.0, 1.0), (2.0, 0.25, 0.5), (3.0, 0.3, 0.4),
                 (5.0, 0.12, 0.3), (7.0, 0.05, 0.2))
        x = tone(f, dur, parts, attack=0.01, glide=(bend, dur), vibrato=0.012,
                 vib_rate=18, release=0.08)
        return one_pole_lowpass(x, 1600)
    return seq([(0.0, buzz(note_hz("E3"), 0.2, 0.97), 0.9),
                (0.17, buzz(note_hz("C3"), 0.38, 0.88), 1.0)], 0.6)


def arpeggio(notes, step, tail, gain=0.8, timbre=bell):
    events = []
    for k, nm in enumerate(notes):
        events.append((k * step, timbre(note_hz(nm), tail), gain))
    return events


def sparkle(start, count, base, step, seed, gain=0.18):
    rnd = random.Random(seed)
    ev = []
    for k in range(count):
        f = base * 2 ** (rnd.choice([0, 2, 4, 7, 9, 12]) / 12.0)
        ev.append((start + k * step, bell(f, 0.25, 0.3), gain * (1 - k / (count + 1))))
    return ev


def sfx_star(level):
    if level == 1:
        notes = ["C5", "E5", "G5"]
    elif level == 2:
        notes = ["E5", "G5", "C6", "E6"]
    else:
        notes = ["G5", "C6", "E6", "G6", "C7"]
    step = 0.075
    ev = arpeggio(notes, step, 0.6, 0.7)
    ev += arpeggio(notes, step, 0.35, 0.25, timbre=marimba)
    end = len(notes) * step
    ev += sparkle(end, 3 + level, note_hz("C7"), 0.05, seed=40 + level, gain=0.12 + 0.03 * level)
    return seq(ev, end + 0.75)


def sfx_level_unlocked():
    # small fanfare: pick-up triplet, then a held major chord with a bell on top
    ev = []
    pick = ["G4", "G4", "G4"]
    for k, nm in enumerate(pick):
        ev.append((k * 0.09, brass(note_hz(nm), 0.085, 0.01), 0.55))
    ev.append((0.27, brass(note_hz("C5"), 0.28), 0.6))
    ev.append((0.54, brass(note_hz("E5"), 0.18), 0.55))
    ev.append((0.72, brass(note_hz("G5"), 0.8), 0.55))
    ev.append((0.72, brass(note_hz("E5"), 0.8), 0.4))
    ev.append((0.72, brass(note_hz("C5"), 0.8), 0.4))
    ev.append((0.72, brass(note_hz("C4"), 0.8), 0.35))
    ev.append((0.72, bell(note_hz("C7"), 0.9), 0.35))
    ev.append((0.80, bell(note_hz("G6"), 0.7), 0.2))
    ev += sparkle(0.85, 6, note_hz("C7"), 0.06, seed=7, gain=0.12)
    return seq(ev, 1.7)


def sfx_items_received():
    # coin "ka-ching": two rounded square-ish notes then a descending sparkle
    ev = [(0.0, soft_square(note_hz("B5"), 0.09, 0.05), 0.45),
          (0.08, soft_square(note_hz("E6"), 0.5, 0.22), 0.5),
          (0.08, bell(note_hz("E7"), 0.4, 0.4), 0.15)]
    notes = ["B7", "G#7", "E7", "B6", "G#6", "E6"]
    for k, nm in enumerate(notes):
        ev.append((0.16 + k * 0.045, bell(note_hz(nm) / 2, 0.3, 0.5), 0.18))
    return seq(ev, 0.9)


def sfx_click():
    return seq([(0, tick(2400, 0.03, 0.75), 0.8),
                (0, marimba(note_hz("C6"), 0.06), 0.3)], 0.065)


def sfx_click_remove():
    return seq([(0, tick(1500, 0.045, 0.55), 0.8),
                (0, marimba(note_hz("F5"), 0.07), 0.25)], 0.07)


def sfx_answer_unfill():
    # a card dropped into an empty slot: one soft "plop"
    return seq([(0, marimba(note_hz("A5"), 0.2), 0.8),
                (0, tick(900, 0.04, 0.6), 0.3)], 0.22)


def sfx_answer_fill():
    # a card dropped onto a taken slot: the old one pops off (quick swap)
    return seq([(0.0, marimba(note_hz("E5"), 0.12), 0.7),
                (0.07, marimba(note_hz("A5"), 0.2), 0.8),
                (0.07, tick(900, 0.04, 0.6), 0.25)], 0.3)


SOUNDS = {
    "menu-click": sfx_menu_click,
    "menu-locked": sfx_menu_locked,
    "question-show": sfx_question_show,
    "answer-correct": sfx_answer_correct,
    "answer-wrong": sfx_answer_wrong,
    "level-unlocked": sfx_level_unlocked,
    "star1-received": lambda: sfx_star(1),
    "star2-received": lambda: sfx_star(2),
    "star3-received": lambda: sfx_star(3),
    "popup-items-received": sfx_items_received,
    "click": sfx_click,
    "click-remove": sfx_click_remove,
    "answer-fill": sfx_answer_fill,
    "answer-unfill": sfx_answer_unfill,
}


# ----------------------------------------------------------------------------
# music: one seamless loop, 16 bars at 120 BPM in F major (32 s)

BPM = 120
BEAT = SR * 60 // BPM          # 11025 samples
BAR = 4 * BEAT
BARS = 16

CHORDS = [  # (root for the bass, chord tones for the pad)
    ("F2", ["F3", "A3", "C4"]), ("D2", ["D3", "F3", "A3"]),
    ("Bb1", ["Bb2", "D3", "F3"]), ("C2", ["C3", "E3", "G3"]),
    ("F2", ["F3", "A3", "C4"]), ("D2", ["D3", "F3", "A3"]),
    ("Bb1", ["Bb2", "D3", "F3"]), ("C2", ["C3", "E3", "G3"]),
    ("Bb1", ["Bb2", "D3", "F3"]), ("C2", ["C3", "E3", "G3"]),
    ("A1", ["A2", "C3", "E3"]), ("D2", ["D3", "F3", "A3"]),
    ("Bb1", ["Bb2", "D3", "F3"]), ("C2", ["C3", "E3", "G3"]),
    ("F2", ["F3", "A3", "C4"]), ("C2", ["C3", "E3", "G3"]),
]

# melody: per bar, a list of (beat offset, note, length in beats); "-" = rest
MELODY = [
    [(0, "C5", 1), (1, "A4", 0.5), (1.5, "C5", 0.5), (2, "F5", 1.5)],
    [(0, "E5", 0.5), (0.5, "D5", 0.5), (1, "A4", 1), (2, "F4", 1), (3, "A4", 1)],
    [(0, "Bb4", 1), (1, "D5", 0.5), (1.5, "F5", 0.5), (2, "D5", 1), (3, "C5", 1)],
    [(0, "G4", 1.5), (1.5, "A4", 0.5), (2, "Bb4", 1), (3, "C5", 1)],
    [(0, "F5", 1), (1, "C5", 0.5), (1.5, "A4", 0.5), (2, "C5", 1), (3, "F5", 1)],
    [(0, "A5", 1), (1, "F5", 0.5), (1.5, "D5", 0.5), (2, "E5", 1), (3, "F5", 1)],
    [(0, "D5", 1.5), (1.5, "C5", 0.5), (2, "Bb4", 1), (3, "D5", 1)],
    [(0, "C5", 2), (2, "E5", 1), (3, "G5", 1)],
    [(0, "F5", 1), (1, "D5", 1), (2, "Bb4", 0.5), (2.5, "C5", 0.5), (3, "D5", 1)],
    [(0, "E5", 1), (1, "C5", 1), (2, "G4", 1), (3, "C5", 1)],
    [(0, "C5", 0.5), (0.5, "E5", 0.5), (1, "A5", 1), (2, "G5", 0.5), (2.5, "E5", 0.5), (3, "C5", 1)],
    [(0, "D5", 1.5), (1.5, "F5", 0.5), (2, "A5", 1), (3, "F5", 1)],
    [(0, "F5", 1), (1, "D5", 0.5), (1.5, "F5", 0.5), (2, "Bb5", 1), (3, "A5", 0.5), (3.5, "F5", 0.5)],
    [(0, "G5", 1), (1, "E5", 1), (2, "C5", 1), (3, "E5", 1)],
    [(0, "F5", 1), (1, "A5", 0.5), (1.5, "G5", 0.5), (2, "F5", 1), (3, "C5", 1)],
    [(0, "E5", 1), (1, "G5", 1), (2, "C5", 2)],
]


def pad_note(freq, dur):
    """Warm, slow pad: detuned sines with gentle swell and release."""
    n = int(dur * SR)
    out = [0.0] * n
    att = int(0.35 * SR)
    rel = int(0.5 * SR)
    ph = [0.0, 0.0, 0.0]
    ratios = [(1.0, 1.0), (1.003, 0.6), (2.0, 0.18)]
    for i in range(n):
        env = 1.0
        if i < att:
            env = i / att
        if i > n - rel:
            env *= (n - i) / rel
        v = 0.0
        for k, (r, a) in enumerate(ratios):
            ph[k] += TAU * freq * r / SR
            v += a * math.sin(ph[k])
        out[i] = v * env
    return out


def bass_note(freq, dur):
    return one_pole_lowpass(tone(freq, dur, ((1.0, 1.0, 0.6), (2.0, 0.35, 0.25),
                                             (3.0, 0.12, 0.15)), attack=0.006,
                                 release=0.06), 900)


def hat(seed):
    return noise_burst(0.05, 9000, 0.012, seed=seed, highpass=5000)


def kick():
    return tone(90, 0.18, ((1.0, 1.0, 0.07),), attack=0.002, glide=(0.5, 0.12))


def render_music():
    total = BARS * BAR
    mix = [0.0] * total
    seed = 1000
    for b, (root, pad) in enumerate(CHORDS):
        t0 = b * BAR
        # pad: held for the whole bar, tails wrap
        for nm in pad:
            add_wrapped(mix, pad_note(note_hz(nm), 4 * 60 / BPM + 0.4), t0, 0.05)
        # bass: root on 1, fifth-ish on 3, octave pick-up on 4.5
        r = note_hz(root)
        add_wrapped(mix, bass_note(r, 0.9), t0, 0.16)
        add_wrapped(mix, bass_note(r * 1.5, 0.4), t0 + 2 * BEAT, 0.12)
        add_wrapped(mix, bass_note(r, 0.45), t0 + 2 * BEAT + BEAT, 0.11)
        add_wrapped(mix, bass_note(r * 2, 0.25), t0 + 3 * BEAT + BEAT // 2, 0.09)
        # light rhythm: soft kick on 1 and 3, hats on the off-beats
        add_wrapped(mix, kick(), t0, 0.12)
        add_wrapped(mix, kick(), t0 + 2 * BEAT, 0.08)
        for k in range(4):
            seed += 1
            add_wrapped(mix, hat(seed), t0 + k * BEAT + BEAT // 2, 0.06)
        # arpeggiated chord plucks (eighths) in the second half of the loop
        if b >= 8:
            tones = [note_hz(x) * 2 for x in pad]
            pattern = [0, 1, 2, 1, 0, 1, 2, 1]
            for k, p in enumerate(pattern):
                seed += 1
                add_wrapped(mix, pluck(tones[p], 0.35, seed, 0.992, 0.3),
                            t0 + k * BEAT // 2, 0.16)
        # melody (plucked)
        for off, nm, ln in MELODY[b]:
            seed += 1
            start = t0 + int(off * BEAT)
            dur = ln * 60 / BPM + 0.5
            add_wrapped(mix, pluck(note_hz(nm), dur, seed, 0.997, 0.35), start, 0.7)
            # a soft bell doubling an octave up, very quiet
            add_wrapped(mix, bell(note_hz(nm) * 2, 0.5, 0.3), start, 0.06)
    return mix


# ----------------------------------------------------------------------------

def main(argv):
    if len(argv) >= 3 and argv[1] == "sounds":
        outdir = argv[2]
        for name, fn in SOUNDS.items():
            write_wav(f"{outdir}/{name}.wav", fn())
        return 0
    if len(argv) >= 3 and argv[1] == "music":
        write_wav(argv[2], render_music())
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))

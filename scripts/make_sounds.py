#!/usr/bin/python3
"""Writes the tutor's sound effects and music.

    resources/sounds/A.wav ... R.wav   18 short effects for a wrong answer (22050 Hz, mono, 16 bit)
    resources/music/A.mid ... Z.mid    26 little pieces for a completed exercise and the greeting
                                       (standard MIDI files, General MIDI instruments)

Everything is synthesised or composed here from fixed seeds, with the Python standard library
only, so the files come out the same on every run. Run from the repository root:

    /usr/bin/python3 scripts/make_sounds.py            write the files
    /usr/bin/python3 scripts/make_sounds.py --check    compare the files with fresh output

The pieces are composed by rule: each has a key, metre, tempo, chord progression, instruments
and accompaniment, bass and drum patterns of its own; its melody grows from a two-bar motif that
is repeated and answered over the chords, as folk and dance tunes are built.
"""
import io
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK = 0.80  # no effect goes above this share of full scale (about -2 dBFS)
LOUDNESS = 0.15  # the RMS level effects are brought to, so that none is much louder than another

# ----------------------------------------------------------------------------------------------
# Sound effects
# ----------------------------------------------------------------------------------------------


def seconds(n):
    return int(round(n * RATE))


def silence(duration):
    return [0.0] * seconds(duration)


def tone(freq, duration, shape="sine", harmonics=8, vibrato=(0.0, 0.0), phase=0.0):
    """A tone whose frequency may change over time: freq is a number or a function of t."""
    out = []
    n = seconds(duration)
    vib_rate, vib_depth = vibrato
    for i in range(n):
        t = i / RATE
        f = freq(t) if callable(freq) else freq
        if vib_depth:
            f *= 1.0 + vib_depth * math.sin(2 * math.pi * vib_rate * t)
        phase += 2 * math.pi * f / RATE
        out.append(wave_shape(shape, phase, f, harmonics))
    return out


def wave_shape(shape, phase, f, harmonics):
    if shape == "sine":
        return math.sin(phase)
    # Additive shapes with only the partials below the Nyquist frequency, so nothing aliases.
    limit = max(1, min(harmonics, int((RATE / 2) / max(f, 1.0))))
    if shape == "saw":
        return sum(math.sin(k * phase) / k for k in range(1, limit + 1)) * 0.6
    if shape == "square":
        return sum(math.sin(k * phase) / k for k in range(1, limit + 1, 2)) * 0.8
    if shape == "triangle":
        total = 0.0
        for j, k in enumerate(range(1, limit + 1, 2)):
            total += (-1) ** j * math.sin(k * phase) / (k * k)
        return total * 0.8
    raise ValueError(shape)


def noise(duration, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(seconds(duration))]


def envelope(samples, attack=0.005, release=0.05, decay=None, sustain=1.0):
    """Attack and release ramps; with decay, an exponential fall towards sustain."""
    n = len(samples)
    a = max(1, seconds(attack))
    r = max(1, seconds(release))
    out = []
    for i, s in enumerate(samples):
        g = 1.0
        if i < a:
            g = i / a
        if decay is not None:
            t = i / RATE
            g *= sustain + (1.0 - sustain) * math.exp(-t / decay)
        if i >= n - r:
            g *= (n - i) / r
        out.append(s * g)
    return out


def lowpass(samples, cutoff):
    """One-pole low-pass filter; cutoff is a number or a function of t."""
    out = []
    y = 0.0
    for i, s in enumerate(samples):
        c = cutoff(i / RATE) if callable(cutoff) else cutoff
        k = 1.0 - math.exp(-2 * math.pi * c / RATE)
        y += k * (s - y)
        out.append(y)
    return out


def bandpass(samples, centre, q=4.0):
    """A resonant band-pass filter (state-variable); centre is a number or a function of t."""
    out = []
    low = band = 0.0
    damp = 1.0 / q
    for i, s in enumerate(samples):
        c = centre(i / RATE) if callable(centre) else centre
        f = 2 * math.sin(math.pi * min(c, RATE / 6) / RATE)
        high = s - low - damp * band
        band += f * high
        low += f * band
        out.append(band)
    return out


def mix(*parts):
    """Adds (offset_seconds, samples, gain) parts into one buffer."""
    length = max(seconds(off) + len(s) for off, s, _ in parts)
    out = [0.0] * length
    for off, s, gain in parts:
        start = seconds(off)
        for i, v in enumerate(s):
            out[start + i] += v * gain
    return out


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def midi_freq(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def glide(f0, f1, duration, curve=1.0):
    return lambda t: f0 + (f1 - f0) * min(1.0, t / duration) ** curve


def bell(freq, duration, decay):
    """A struck bar or bell: a few inharmonic partials dying away at different speeds."""
    partials = [(1.0, 1.0, 1.0), (2.76, 0.45, 0.5), (5.40, 0.25, 0.3), (8.93, 0.12, 0.2)]
    parts = []
    for ratio, gain, speed in partials:
        parts.append((0.0, envelope(tone(freq * ratio, duration), 0.002, 0.03, decay * speed, 0.0),
                      gain))
    return mix(*parts)


def brass(freq, duration, bright=1800.0):
    """A brassy note: a saw wave whose filter opens with the attack."""
    raw = tone(freq, duration, "saw", 24, vibrato=(5.5, 0.004))
    swell = lambda t: 300.0 + bright * min(1.0, t / 0.06)
    return envelope(lowpass(lowpass(raw, swell), swell), 0.02, 0.06)


def effect_a(rng):
    """Boing: a spring that twangs and settles."""
    f = lambda t: 150.0 * (1.0 + 0.6 * math.exp(-t * 4.0) * math.sin(2 * math.pi * 9.0 * t)) + 60 * t
    return envelope(tone(f, 0.85, "triangle", 9), 0.003, 0.08, 0.35, 0.0)


def effect_b(rng):
    """Sad trombone: three falling notes and a long wobbling last one."""
    notes = [(58, 0.3), (57, 0.3), (56, 0.3), (55, 1.0)]
    out = []
    for i, (n, d) in enumerate(notes):
        vib = (6.0, 0.018) if i == 3 else (5.0, 0.004)
        raw = tone(midi_freq(n - 12), d, "saw", 30, vibrato=vib)
        swell = lambda t: 250.0 + 1400.0 * min(1.0, t / 0.08)
        out.extend(envelope(lowpass(lowpass(raw, swell), swell), 0.03, 0.07))
    return out


def effect_c(rng):
    """Quiz buzzer: two low square waves beating against each other."""
    s = mix((0, tone(110.0, 0.6, "square", 40), 0.5), (0, tone(116.5, 0.6, "square", 40), 0.5))
    return envelope(lowpass(s, 2500.0), 0.005, 0.04)


def effect_d(rng):
    """Slide whistle falling."""
    f = glide(1700.0, 480.0, 0.9, 0.8)
    s = tone(f, 0.95, "sine", vibrato=(7.0, 0.012))
    breath = lowpass(noise(0.95, rng), 3000.0)
    return envelope(mix((0, s, 0.9), (0, breath, 0.05)), 0.04, 0.1)


def effect_e(rng):
    """Cuckoo clock calling twice."""
    def call(note):
        return envelope(tone(midi_freq(note), 0.2, "triangle", 7), 0.01, 0.06, 0.18, 0.3)
    return concat(call(79), call(75), silence(0.12), call(79), call(75))


def effect_f(rng):
    """Xylophone running down."""
    parts = [(i * 0.13, bell(midi_freq(n), 0.5, 0.12), 1.0) for i, n in enumerate([84, 81, 77, 72])]
    return mix(*parts)


def effect_g(rng):
    """Bonk: a hollow knock with a falling pitch."""
    body = envelope(tone(glide(240.0, 70.0, 0.15, 0.5), 0.35), 0.001, 0.05, 0.09, 0.0)
    click = envelope(lowpass(noise(0.03, rng), 4000.0), 0.0005, 0.01, 0.008, 0.0)
    return mix((0, body, 1.0), (0, click, 0.5))


def effect_h(rng):
    """Raspberry: a rough, flapping buzz."""
    f = lambda t: 85.0 + 12.0 * math.sin(2 * math.pi * 23.0 * t) + rng.uniform(-4, 4)
    raw = tone(f, 0.7, "saw", 40)
    flap = [s * (0.6 + 0.4 * math.sin(2 * math.pi * 31.0 * i / RATE)) for i, s in enumerate(raw)]
    return envelope(lowpass(flap, 1600.0), 0.02, 0.1)


def effect_i(rng):
    """Two water drops."""
    def drop(f0, f1):
        return envelope(tone(glide(f0, f1, 0.09, 0.6), 0.16), 0.002, 0.04, 0.06, 0.0)
    return concat(drop(600.0, 1500.0), silence(0.14), drop(520.0, 1300.0))


def effect_j(rng):
    """Bicycle horn: honk honk."""
    def honk():
        s = mix((0, tone(420.0, 0.16, "square", 30), 0.5), (0, tone(428.0, 0.16, "square", 30), 0.5))
        return envelope(bandpass(s, 1100.0, 2.0), 0.01, 0.04)
    return concat(honk(), silence(0.07), honk())


def effect_k(rng):
    """Uh-oh, sung by a buzzy little voice."""
    def vowel(note, duration, f1, f2):
        raw = tone(midi_freq(note), duration, "saw", 40, vibrato=(5.0, 0.01))
        voiced = mix((0, bandpass(raw, f1, 6.0), 1.0), (0, bandpass(raw, f2, 8.0), 0.5))
        return envelope(voiced, 0.02, 0.06)
    return concat(vowel(62, 0.22, 640.0, 1190.0), silence(0.05), vowel(57, 0.4, 500.0, 900.0))


def effect_l(rng):
    """Organ chord falling in a minor arpeggio."""
    out = []
    for n in [69, 64, 60, 57]:
        s = mix((0, tone(midi_freq(n), 0.28), 1.0), (0, tone(midi_freq(n + 12), 0.28), 0.5),
                (0, tone(midi_freq(n + 19), 0.28), 0.25))
        out.extend(envelope(s, 0.01, 0.04))
    return out


def effect_m(rng):
    """Doink: a ruler twanged on the edge of a desk."""
    f = lambda t: 220.0 + 90.0 * math.sin(2 * math.pi * 14.0 * t) * math.exp(-t * 5.0)
    return envelope(tone(f, 0.6, "triangle", 11), 0.002, 0.06, 0.22, 0.0)


def effect_n(rng):
    """Whoosh: air rushing past."""
    centre = lambda t: 400.0 + 2200.0 * math.sin(math.pi * min(1.0, t / 0.8))
    s = bandpass(noise(0.8, rng), centre, 3.0)
    return [v * math.sin(math.pi * i / len(s)) ** 2 for i, v in enumerate(s)]


def effect_o(rng):
    """Ratchet: a wooden clatter slowing down."""
    out = []
    gap = 0.025
    while len(out) < seconds(0.65):
        click = envelope(bandpass(noise(0.012, rng), 2200.0, 5.0), 0.0005, 0.004, 0.004, 0.0)
        out.extend(click)
        out.extend(silence(gap))
        gap *= 1.18
    return out


def effect_p(rng):
    """Tuba: two low, lazy notes."""
    return concat(brass(midi_freq(41), 0.38, 700.0), brass(midi_freq(40), 0.55, 600.0))


def effect_q(rng):
    """Two bells that do not agree."""
    return mix((0, bell(midi_freq(76), 1.5, 0.5), 1.0), (0.18, bell(midi_freq(70), 1.3, 0.5), 0.9))


def effect_r(rng):
    """A cartoon fall: a long whistle down and a thump."""
    f = glide(1400.0, 260.0, 1.05, 1.3)
    whistle = envelope(tone(f, 1.1, "sine", vibrato=(6.0, 0.02)), 0.05, 0.05)
    thump = envelope(tone(glide(110.0, 45.0, 0.2), 0.35), 0.001, 0.05, 0.1, 0.0)
    dust = envelope(lowpass(noise(0.3, rng), 900.0), 0.002, 0.05, 0.08, 0.0)
    return mix((0, whistle, 0.7), (1.1, thump, 1.0), (1.1, dust, 0.4))


EFFECTS = [effect_a, effect_b, effect_c, effect_d, effect_e, effect_f, effect_g, effect_h,
           effect_i, effect_j, effect_k, effect_l, effect_m, effect_n, effect_o, effect_p,
           effect_q, effect_r]


def wav_bytes(samples):
    """Brings the effect to the common loudness without passing PEAK, fades the very ends, and
    writes a 16-bit mono wave file."""
    top = max(abs(s) for s in samples) or 1.0
    rms = math.sqrt(sum(s * s for s in samples) / len(samples)) or 1.0
    gain = min(PEAK / top, LOUDNESS / rms)
    fade = seconds(0.003)
    frames = bytearray()
    n = len(samples)
    for i, s in enumerate(samples):
        g = gain * min(1.0, i / fade, (n - 1 - i) / fade)
        frames += struct.pack("<h", int(round(s * g * 32767)))
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))
    return buffer.getvalue()


def make_effects():
    files = {}
    for index, make in enumerate(EFFECTS):
        letter = chr(ord("A") + index)
        files["resources/sounds/%s.wav" % letter] = wav_bytes(make(random.Random(1000 + index)))
    return files


# ----------------------------------------------------------------------------------------------
# Music
# ----------------------------------------------------------------------------------------------

TPQ = 480  # ticks per quarter note
UNIT = TPQ // 4  # rhythms are written in sixteenth notes

SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
}

NOTE_NAMES = {"C": 0, "Db": 1, "D": 2, "Eb": 3, "E": 4, "F": 5, "Gb": 6, "G": 7, "Ab": 8,
              "A": 9, "Bb": 10, "B": 11}

# Bar rhythms in sixteenths for each metre; a negative length is a rest.
RHYTHMS = {
    (4, 4): [[4, 4, 4, 4], [2, 2, 4, 4, 4], [4, 2, 2, 4, 4], [6, 2, 4, 4], [4, 4, 8],
             [2, 2, 2, 2, 4, 4], [3, 1, 4, 3, 1, 4], [4, 4, 2, 2, 4], [6, 2, 8], [-2, 2, 4, 4, 4]],
    (3, 4): [[4, 4, 4], [8, 4], [6, 2, 4], [4, 2, 2, 4], [2, 2, 4, 4], [4, 8]],
    (2, 4): [[4, 4], [2, 2, 4], [4, 2, 2], [2, 2, 2, 2], [3, 1, 4], [6, 2]],
    (6, 8): [[6, 6], [4, 2, 4, 2], [2, 2, 2, 6], [4, 2, 6], [6, 4, 2], [2, 2, 2, 4, 2]],
}
# The bar that closes a phrase: fewer, longer notes.
CADENCES = {
    (4, 4): [[4, 4, 8], [8, 8], [4, 12], [2, 2, 4, 8], [12, -4]],
    (3, 4): [[4, 8], [12], [8, 4]],
    (2, 4): [[8], [4, 4], [2, 2, 4]],
    (6, 8): [[12], [6, 6], [4, 2, 6]],
}
# Melodic steps in scale degrees and how often they are chosen: mostly steps, some skips,
# a rare leap.
STEPS = [(-1, 30), (1, 30), (-2, 10), (2, 10), (0, 8), (3, 4), (-3, 4), (4, 2), (-4, 2)]


class Tune:
    def __init__(self, title, key, mode, metre, tempo, progression_a, progression_b, melody,
                 accompaniment, bass, drums=None, counter=None, comp="pad", bass_style="whole",
                 seed=0, swing=False, sevenths=False, register=0, form="AABA", counter_in="B",
                 level=0.0):
        self.title = title
        self.tonic = NOTE_NAMES[key]
        self.mode = mode
        self.metre = metre
        self.tempo = tempo
        self.progression_a = progression_a
        self.progression_b = progression_b
        self.melody = melody  # General MIDI program of the tune
        self.accompaniment = accompaniment
        self.bass = bass
        self.drums = drums  # None or a pattern name
        self.counter = counter  # program of a second voice that sings along in thirds
        self.comp = comp
        self.bass_style = bass_style
        self.seed = seed
        self.swing = swing
        self.sevenths = sevenths
        self.register = register  # octaves above the middle for the melody
        self.form = form
        self.counter_in = counter_in  # the sections in which the second voice joins
        self.level = level  # decibels added to every channel's volume


class Harmony:
    """Scale degrees and chords of one key. Degrees are 0-based indices into the scale and may
    run below 0 or past 6 into other octaves."""

    def __init__(self, tonic, mode):
        self.tonic = tonic
        self.mode = mode
        self.scale = SCALES[mode]

    def pitch(self, index, base, chord=None):
        octave, degree = divmod(index, 7)
        semitone = self.scale[degree]
        # In minor keys the dominant chords take the raised leading note.
        if self.mode == "minor" and degree == 6 and chord in (5, 7):
            semitone += 1
        return base + 12 * octave + semitone

    def chord_degrees(self, chord, sevenths):
        root = chord - 1
        tones = [root, root + 2, root + 4]
        if sevenths:
            tones.append(root + 6)
        return tones

    def is_chord_tone(self, index, chord, sevenths=False):
        return (index - (chord - 1)) % 7 in ((0, 2, 4, 6) if sevenths else (0, 2, 4))

    def nearest_chord_tone(self, index, chord, direction=0):
        for distance in range(0, 4):
            candidates = [index + distance, index - distance]
            if direction < 0:
                candidates.reverse()
            for c in candidates:
                if self.is_chord_tone(c, chord):
                    return c
        return index


class Track:
    def __init__(self, name, channel, program, volume, pan):
        self.name = name
        self.channel = channel
        self.program = program
        self.volume = volume
        self.pan = pan
        self.notes = []  # (start, length, pitch, velocity)

    def add(self, start, length, pitch, velocity):
        if length > 0:
            self.notes.append((start, length, pitch, max(1, min(127, velocity))))


def bar_units(metre):
    top, bottom = metre
    return top * 16 // bottom


def beat_units(metre):
    return 6 if metre == (6, 8) else 4


def make_motif(rng, metre, bars):
    """A motif: a rhythm for each bar and the step taken before each note."""
    rhythm = [rng.choice(RHYTHMS[metre]) for _ in range(bars)]
    notes = sum(len(r) for r in rhythm)
    steps = [rng.choices([s for s, _ in STEPS], [w for _, w in STEPS])[0] for _ in range(notes)]
    return {"rhythm": rhythm, "steps": steps}


def vary(rng, motif, metre):
    """The answer to a motif: the same opening, a new second half."""
    rhythm = list(motif["rhythm"])
    rhythm[-1] = rng.choice(RHYTHMS[metre])
    notes = sum(len(r) for r in rhythm)
    steps = list(motif["steps"][:notes])
    while len(steps) < notes:
        steps.append(rng.choice([-1, 1, -2, 2]))
    keep = len(motif["rhythm"][0])
    for i in range(keep, notes):
        if rng.random() < 0.5:
            steps[i] = -steps[i]
    return {"rhythm": rhythm, "steps": steps}


class Composer:
    def __init__(self, tune):
        self.tune = tune
        self.rng = random.Random(tune.seed)
        self.harmony = Harmony(tune.tonic, tune.mode)
        self.metre = tune.metre
        self.bar = bar_units(tune.metre) * UNIT
        # The melody's tonic: between F#3 and F4, an octave higher for tunes set high.
        self.melody_base = 60 + tune.tonic - (12 if tune.tonic >= 6 else 0) + 12 * tune.register
        self.low, self.high = -3, 9  # scale-degree range of the melody
        self.melody = Track("Melody", 0, tune.melody, 96, 64)
        self.comp = Track("Accompaniment", 1, tune.accompaniment, 70, 40)
        self.bass = Track("Bass", 2, tune.bass, 88, 76)
        self.second = Track("Second voice", 3, tune.counter, 78, 90) if tune.counter is not None \
            else None
        self.drums = Track("Drums", 9, 0, 78, 64) if tune.drums else None
        self.voicing = None

    # -- melody ------------------------------------------------------------------------------

    def chord_at(self, chords, tick, start):
        return chords[min(len(chords) - 1, (tick - start) // self.bar)]

    def realise(self, motif, chords, start, previous, closing, centre):
        """Sets the motif over the chords that begin at tick start; returns the last degree and
        the notes as [tick, length, degree, chord]. The line leans back towards its centre when
        it wanders off, so a tune keeps to a singable range."""
        notes = []
        tick = start
        degree = previous
        step_index = 0
        strong = beat_units(self.metre) * UNIT
        for bar_number, rhythm in enumerate(motif["rhythm"]):
            if closing and bar_number == len(motif["rhythm"]) - 1:
                rhythm = self.rng.choice(CADENCES[self.metre])
            for length in rhythm:
                span = abs(length) * UNIT
                if length < 0:
                    tick += span
                    continue
                chord = self.chord_at(chords, tick, start)
                step = motif["steps"][step_index % len(motif["steps"])]
                step_index += 1
                if step * (degree - centre) > 0 and abs(degree - centre) > 3:
                    step = -step
                candidate = degree + step
                if candidate > self.high or candidate < self.low:
                    candidate = degree - step
                on_beat = (tick - start) % strong == 0
                if on_beat or span >= strong:
                    candidate = self.harmony.nearest_chord_tone(candidate, chord, step)
                degree = candidate
                notes.append([tick, span, degree, chord])
                tick += span
        if closing and notes:
            # The phrase comes to rest on its last chord's root.
            last = notes[-1]
            root = last[3] - 1
            last[2] = min((root + 7 * k for k in range(-1, 3)),
                          key=lambda c: (abs(c - last[2]), c))
            degree = last[2]
        return degree, notes

    def write_melody(self, notes, track, accent, velocity=100, shift=0):
        for tick, length, degree, chord in notes:
            pitch = self.harmony.pitch(degree + shift, self.melody_base, chord)
            on_bar = (tick % self.bar) == 0
            v = velocity + (8 if on_bar else 0) + self.rng.randint(-5, 5) + accent
            track.add(tick, int(length * 0.92), pitch, v)

    def write_second_voice(self, notes):
        """The second voice sings a third (or a sixth) under the tune, kept to chord tones on
        the beats."""
        for tick, length, degree, chord in notes:
            below = degree - 2
            if (tick % (beat_units(self.metre) * UNIT)) == 0:
                below = self.harmony.nearest_chord_tone(below, chord, -1)
                if below >= degree:
                    below -= 2
            pitch = self.harmony.pitch(below, self.melody_base, chord)
            self.second.add(tick, int(length * 0.92), pitch, 78 + self.rng.randint(-4, 4))

    # -- accompaniment -----------------------------------------------------------------------

    def chord_pitches(self, chord):
        tones = self.harmony.chord_degrees(chord, self.tune.sevenths)
        classes = [(self.harmony.pitch(t, self.tune.tonic, chord)) % 12 for t in tones]
        # The voicing nearest the last one, between E3 and G4, so the chords move smoothly.
        best = None
        for low in range(52, 64):
            voicing = sorted(low + ((c - low) % 12) for c in classes)
            if voicing[-1] > 72:
                continue
            centre = sum(voicing) / len(voicing)
            target = sum(self.voicing) / len(self.voicing) if self.voicing else 60
            score = abs(centre - target)
            if best is None or score < best[0]:
                best = (score, voicing)
        self.voicing = best[1]
        return best[1]

    def write_comp(self, chord, start, last=False):
        v = self.chord_pitches(chord)
        bar = self.bar
        beat = beat_units(self.metre) * UNIT
        style = "pad" if last else self.tune.comp
        add = self.comp.add
        vel = 62 + self.rng.randint(-3, 3)
        if style == "pad":
            for p in v:
                add(start, bar - 10, p, vel)
        elif style == "block":
            for b in range(0, bar, beat):
                for p in v:
                    add(start + b, int(beat * 0.85), p, vel + (6 if b == 0 else 0))
        elif style == "alberti":
            order = [v[0], v[-1], v[1], v[-1]]
            for i, t in enumerate(range(0, bar, 2 * UNIT)):
                add(start + t, 2 * UNIT - 10, order[i % 4], vel)
        elif style == "arpeggio":
            order = v + [v[0] + 12] + list(reversed(v[1:]))
            for i, t in enumerate(range(0, bar, 2 * UNIT)):
                add(start + t, 2 * UNIT - 10, order[i % len(order)], vel)
        elif style == "waltz":
            for b in range(beat, bar, beat):
                for p in v:
                    add(start + b, int(beat * 0.7), p, vel)
        elif style == "offbeat":
            for b in range(0, bar, beat):
                for p in v:
                    add(start + b + beat // 2, beat // 2 - 20, p, vel + 4)
        elif style == "strum":
            hits = [0, 6 * UNIT, 8 * UNIT, 12 * UNIT] if bar == 16 * UNIT else range(0, bar, beat)
            for t in hits:
                # A strum: the strings sound one after the other, low to high.
                for k, p in enumerate(v + [v[0] + 12]):
                    add(start + t + 12 * k, 2 * UNIT, p, vel + (8 if t == 0 else 0))
        elif style == "rolling":
            order = [v[0], v[1], v[2], v[1], v[2], v[1]]
            for i, t in enumerate(range(0, bar, 2 * UNIT)):
                add(start + t, 2 * UNIT - 10, order[i % 6], vel)
        else:
            raise ValueError(style)

    def write_bass(self, chord, next_chord, start, last=False):
        h = self.harmony
        root = h.pitch(chord - 1, 36 + self.tune.tonic, chord)
        while root > 47:
            root -= 12
        while root < 33:
            root += 12
        fifth = h.pitch(chord + 3, 36 + self.tune.tonic, chord)
        while fifth - root > 9:
            fifth -= 12
        while fifth <= root - 8:
            fifth += 12
        bar = self.bar
        beat = beat_units(self.metre) * UNIT
        add = self.bass.add
        vel = 92 + self.rng.randint(-4, 4)
        style = "whole" if last else self.tune.bass_style
        if style == "whole":
            add(start, bar - 20, root, vel)
        elif style == "rootfifth":
            for i, b in enumerate(range(0, bar, beat * (2 if bar >= 16 * UNIT else 1))):
                add(start + b, int(beat * 0.9), root if i % 2 == 0 else fifth, vel)
        elif style == "walking":
            target = h.pitch(next_chord - 1, 36 + self.tune.tonic, next_chord)
            while target > 47:
                target -= 12
            third = h.pitch(chord + 1, 36 + self.tune.tonic, chord)
            while third < root:
                third += 12
            approach = target - 1 if target > root else target + 1
            line = [root, third, fifth if fifth > root else fifth + 12, approach]
            for i, b in enumerate(range(0, bar, beat)):
                add(start + b, beat - 15, line[i % 4], vel - (6 if i % 2 else 0))
        elif style == "octaves":
            for i, t in enumerate(range(0, bar, 2 * UNIT)):
                add(start + t, 2 * UNIT - 20, root + (12 if i % 2 else 0), vel - (8 if i % 2 else 0))
        elif style == "dotted":
            add(start, beat - 20, root, vel)
            for b in range(beat, bar, beat):
                add(start + b, beat - 20, fifth, vel - 6)
        else:
            raise ValueError(style)

    def write_drums(self, start, fill=False, crash=False, last=False):
        d = self.drums.add
        bar = self.bar
        u = UNIT
        r = self.rng
        style = self.tune.drums
        if crash:
            d(start, 2 * u, 49, 96)
        if last:
            d(start, 2 * u, 36, 100)
            if not crash:
                d(start, 2 * u, 49, 100)
            return
        if style == "rock":
            for t in range(0, 16, 2):
                d(start + t * u, u, 42, 70 + (12 if t % 4 == 0 else 0) + r.randint(-4, 4))
            for t in (0, 8, 10):
                d(start + t * u, u, 36, 96)
            for t in (4, 12):
                d(start + t * u, u, 38, 92)
        elif style == "light":
            for t in range(0, 16, 4):
                d(start + t * u, u, 51, 64 + r.randint(-4, 4))
            d(start, u, 36, 80)
            d(start + 8 * u, u, 36, 70)
            for t in (4, 12):
                d(start + t * u, u, 37, 72)
        elif style == "swing":
            for t in (0, 4, 6, 8, 12, 14):
                d(start + t * u, u, 51, 70 + (8 if t % 4 == 0 else -6))
            for t in (4, 12):
                d(start + t * u, u, 44, 60)
            d(start, u, 36, 60)
        elif style == "shuffle":
            for t in range(0, 16, 2):
                d(start + t * u, u, 42, 66 + (10 if t % 4 == 0 else 0))
            for t in (0, 8):
                d(start + t * u, u, 36, 90)
            for t in (4, 12):
                d(start + t * u, u, 38, 84)
        elif style == "bossa":
            for t in (0, 3, 6, 10, 13):
                d(start + t * u, u, 37, 70)
            for t in (0, 6, 8, 14):
                d(start + t * u, u, 36, 76)
            for t in range(16):
                d(start + t * u, u, 70, 44 + (10 if t % 4 == 0 else 0))
        elif style == "calypso":
            for t in (0, 6, 8, 14):
                d(start + t * u, u, 36, 84)
            for t in (3, 6, 11, 14):
                d(start + t * u, u, 75, 74)
            for t in range(0, 16, 2):
                d(start + t * u, u, 42, 60)
        elif style == "march":
            for half in range(0, bar // u, 8):
                s = start + half * u
                d(s, u, 36, 96)
                d(s + 4 * u, u, 38, 84)
                if fill and half + 8 >= bar // u:
                    for t in (4, 5, 6, 7):
                        d(s + t * u, u, 38, 70 + 6 * (t - 4))
                else:
                    d(s + 6 * u, u, 38, 66)
                d(s + 2 * u, u, 42, 60)
                d(s + 6 * u, u, 42, 60)
        elif style == "waltz":
            d(start, u, 36, 84)
            d(start + 4 * u, u, 42, 62)
            d(start + 8 * u, u, 42, 62)
        elif style == "sixeight":
            d(start, u, 36, 88)
            d(start + 6 * u, u, 38, 78)
            for t in range(0, 12, 2):
                d(start + t * u, u, 42, 58 + (10 if t % 6 == 0 else 0))
        elif style == "tambourine":
            for t in range(0, bar // u, 2):
                d(start + t * u, u, 54, 56 + (14 if t % 6 == 0 else 0))
            d(start, u, 36, 80)
        elif style == "claves":
            for t in (0, 3, 6, 10, 12):
                d(start + t * u, u, 75, 78)
            for t in (0, 8):
                d(start + t * u, u, 36, 70)
        else:
            raise ValueError(style)
        if fill and style in ("rock", "shuffle", "light"):
            for t in (12, 13, 14, 15):
                d(start + t * u, u, 38 if t % 2 == 0 else 45, 70 + 6 * (t - 12))

    # -- the whole piece ---------------------------------------------------------------------

    def section_notes(self, motif, answer, chords, first, centre):
        """A section: the motif over the first half of the chords and its answer, which closes,
        over the second half. Ticks count from the section's start."""
        half = len(chords) // 2
        degree, opening = self.realise(motif, chords[:half], 0, first, False, centre)
        _, closing = self.realise(answer, chords[half:], half * self.bar, degree, True, centre)
        return opening + closing

    def plan_form(self):
        """The order of sections: the tune's own form, shortened for slow tunes and lengthened
        for quick ones, so that a piece lasts about 24 to 45 seconds."""
        tune = self.tune
        bars = {"A": len(tune.progression_a), "B": len(tune.progression_b)}
        seconds_per_bar = self.bar / TPQ * 60.0 / tune.tempo
        length = lambda form: (sum(bars[c] for c in form) + 2) * seconds_per_bar
        for form in (tune.form, "ABA", "AB", "A"):
            if length(form) <= 45.0:
                break
        while length(form + "BA") <= 45.0 and length(form) < 24.0:
            form += "BA"
        return form

    def compose(self):
        tune = self.tune
        rng = self.rng
        progressions = {"A": tune.progression_a, "B": tune.progression_b}
        motifs = {}
        for letter in "AB":
            motif = make_motif(rng, self.metre, len(progressions[letter]) // 2)
            motifs[letter] = (motif, vary(rng, motif, self.metre))
        # Each section is composed once: a repeat is heard again as it was, which is what makes
        # a tune recognisable. The B section starts higher, for contrast.
        starts = {"A": (2, 3), "B": (4, 5)}
        melody = {}
        form = self.plan_form()
        tick = self.bar  # one bar of accompaniment alone as the introduction
        self.write_comp(tune.progression_a[0], 0)
        self.write_bass(tune.progression_a[0], tune.progression_a[0], 0)
        if self.drums:
            self.write_drums(0)
        seen = set()
        last_degree = 0
        for index, letter in enumerate(form):
            chords = progressions[letter]
            if letter not in melody:
                first, centre = starts[letter]
                melody[letter] = self.section_notes(*motifs[letter], chords, first, centre)
            notes = [[tick + t, length, degree, chord]
                     for t, length, degree, chord in melody[letter]]
            last_degree = notes[-1][2]
            final = index == len(form) - 1
            repeat = letter in seen
            seen.add(letter)
            self.write_melody(notes, self.melody, 4 if letter == "B" else 0)
            if self.second is not None and (letter in tune.counter_in or (repeat and final)):
                self.write_second_voice(notes)
            for bar_index, chord in enumerate(chords):
                bar_start = tick + bar_index * self.bar
                next_chord = chords[(bar_index + 1) % len(chords)]
                self.write_comp(chord, bar_start)
                self.write_bass(chord, next_chord, bar_start)
                if self.drums:
                    self.write_drums(bar_start, fill=bar_index == len(chords) - 1,
                                     crash=bar_index == 0 and index > 0)
            tick += len(chords) * self.bar
        # The ending: the tune comes home to the tonic over its chord, with a last cymbal.
        home = min([7 * k for k in range(-1, 2)], key=lambda c: abs(c - last_degree))
        self.write_melody([[tick, self.bar, home, 1]], self.melody, 0)
        self.write_comp(1, tick, last=True)
        self.write_bass(1, 1, tick, last=True)
        if self.drums:
            self.write_drums(tick, crash=True, last=True)
        end = tick + self.bar
        tracks = [self.melody, self.comp, self.bass]
        if self.second is not None:
            tracks.append(self.second)
        if self.drums:
            tracks.append(self.drums)
        if tune.swing:
            for t in tracks:
                t.notes = [swing_note(n) for n in t.notes]
        return tracks, end


def swing_note(note):
    start, length, pitch, velocity = note
    if start % (TPQ // 2) == 0 and start % TPQ != 0:
        start += TPQ // 6
        length = max(10, length - TPQ // 6)
    elif start % TPQ == 0 and length <= TPQ // 2:
        length += TPQ // 8
    return (start, length, pitch, velocity)


# -- standard MIDI file writer ---------------------------------------------------------------


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def meta(kind, data):
    return bytes([0xFF, kind]) + vlq(len(data)) + data


def chunk(kind, data):
    return kind + struct.pack(">I", len(data)) + data


def track_chunk(events, end):
    """events: (tick, order, bytes); order puts note-offs before note-ons at the same tick."""
    events = sorted(events, key=lambda e: (e[0], e[1]))
    data = bytearray()
    now = 0
    for tick, _, body in events:
        data += vlq(tick - now) + body
        now = tick
    data += vlq(max(0, end - now)) + meta(0x2F, b"")
    return chunk(b"MTrk", bytes(data))


def note_events(track):
    """Note events of a track; a note that would still sound when the same key is struck again
    is cut short first, so every note-on has its own note-off."""
    by_pitch = {}
    for start, length, pitch, velocity in sorted(track.notes):
        by_pitch.setdefault(pitch, []).append([start, length, velocity])
    events = []
    ch = track.channel
    for pitch, notes in by_pitch.items():
        for i, (start, length, velocity) in enumerate(notes):
            if i + 1 < len(notes):
                length = min(length, notes[i + 1][0] - start - 1)
            if length <= 0:
                continue
            events.append((start, 1, bytes([0x90 | ch, pitch, velocity])))
            events.append((start + length, 0, bytes([0x80 | ch, pitch, 64])))
    return events


def midi_bytes(tune, number):
    composer = Composer(tune)
    tracks, end = composer.compose()
    end += TPQ  # room for the last chord to ring
    top, bottom = tune.metre
    # The key signature is that of the major scale with the same notes.
    relative = (tune.tonic + {"major": 0, "minor": 3, "dorian": 10, "mixolydian": 5}[tune.mode]) % 12
    sharps = {0: 0, 7: 1, 2: 2, 9: 3, 4: 4, 11: 5, 6: 6, 5: -1, 10: -2, 3: -3, 8: -4, 1: -5}
    sf = sharps[relative]
    minor = tune.mode == "minor"
    conductor = [
        (0, 0, meta(0x03, ("Moralix tune %s: %s" % (chr(ord("A") + number), tune.title)).encode())),
        (0, 0, meta(0x51, struct.pack(">I", int(round(60_000_000 / tune.tempo)))[1:])),
        (0, 0, meta(0x58, bytes([top, int(math.log2(bottom)), 24, 8]))),
        (0, 0, meta(0x59, struct.pack(">bB", sf, 1 if minor else 0))),
    ]
    chunks = [track_chunk(conductor, end)]
    for track in tracks:
        ch = track.channel
        head = [(0, 0, meta(0x03, track.name.encode()))]
        if ch != 9:
            head.append((0, 0, bytes([0xC0 | ch, track.program])))
        # Channel volume acts on the square of the value, so a level of L dB scales it by
        # 10^(L/40).
        volume = min(127, int(round(track.volume * 10 ** (tune.level / 40.0))))
        head += [(0, 0, bytes([0xB0 | ch, 7, volume])),
                 (0, 0, bytes([0xB0 | ch, 10, track.pan])),
                 (0, 0, bytes([0xB0 | ch, 91, 40]))]
        chunks.append(track_chunk(head + note_events(track), end))
    header = chunk(b"MThd", struct.pack(">HHH", 1, len(chunks), TPQ))
    return header + b"".join(chunks)


# General MIDI programs (0-based) used below.
PIANO, EPIANO, HARPSICHORD, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBES, MARIMBA, XYLOPHONE = \
    0, 4, 6, 8, 9, 10, 11, 12, 13
ORGAN, CHURCH_ORGAN, ACCORDION, HARMONICA = 16, 19, 21, 22
NYLON, STEEL, CLEAN_GUITAR = 24, 25, 27
AC_BASS, FINGER_BASS, FRETLESS, PICKED_BASS = 32, 33, 35, 34
VIOLIN, CELLO, CONTRABASS, PIZZICATO, HARP, STRINGS, SLOW_STRINGS, CHOIR = \
    40, 42, 43, 45, 46, 48, 49, 52
TRUMPET, TROMBONE, TUBA, HORN, BRASS = 56, 57, 58, 60, 61
SOPRANO_SAX, ALTO_SAX, OBOE, BASSOON, CLARINET, PICCOLO, FLUTE, RECORDER, PAN_FLUTE, OCARINA = \
    64, 65, 68, 70, 71, 72, 73, 74, 75, 79
BANJO, KALIMBA, FIDDLE, STEEL_DRUMS = 105, 108, 110, 114

TUNES = [
    Tune("Morning Walk", "C", "major", (4, 4), 112, [1, 6, 4, 5], [4, 5, 3, 6],
         PIANO, STRINGS, AC_BASS, "light", comp="pad", bass_style="rootfifth", seed=11),
    Tune("Little Waltz", "F", "major", (3, 4), 152, [1, 1, 5, 5, 2, 5, 1, 1],
         [4, 4, 1, 1, 2, 5, 1, 5], FLUTE, HARP, PIZZICATO, None, comp="waltz",
         bass_style="whole", seed=23, counter=CLARINET),
    Tune("Market Day", "G", "major", (2, 4), 126, [1, 1, 5, 5, 5, 5, 1, 1],
         [4, 4, 1, 1, 2, 5, 1, 1], ACCORDION, NYLON, TUBA, "march", comp="offbeat", bass_style="rootfifth", seed=37),
    Tune("Evening Lantern", "A", "minor", (4, 4), 84, [1, 4, 5, 1], [6, 3, 4, 5],
         OBOE, SLOW_STRINGS, CELLO, None, comp="pad", bass_style="whole", seed=41,
         counter=CLARINET),
    Tune("Steel Harbour", "D", "major", (4, 4), 118, [1, 4, 5, 1], [4, 1, 2, 5],
         STEEL_DRUMS, MARIMBA, FINGER_BASS, "calypso", comp="alberti", bass_style="octaves",
         seed=53, register=1),
    Tune("Clockwork", "E", "minor", (6, 8), 100, [1, 4, 5, 1], [6, 4, 5, 5],
         XYLOPHONE, HARPSICHORD, BASSOON, None, comp="rolling", bass_style="dotted", seed=67),
    Tune("Open Road", "A", "major", (4, 4), 128, [1, 5, 6, 4], [4, 1, 4, 5],
         TRUMPET, CLEAN_GUITAR, FINGER_BASS, "rock", comp="strum", bass_style="octaves", seed=71,
         counter=TROMBONE),
    Tune("Rainy Window", "D", "minor", (3, 4), 96, [1, 6, 4, 5], [3, 6, 2, 5],
         VIBES, EPIANO, FRETLESS, None, comp="waltz", bass_style="whole", seed=83),
    Tune("Country Fair", "G", "major", (4, 4), 138, [1, 4, 1, 5], [4, 1, 2, 5],
         FIDDLE, BANJO, AC_BASS, "shuffle", comp="arpeggio", bass_style="rootfifth", seed=97,
         swing=True),
    Tune("Starlight", "Eb", "major", (4, 4), 76, [1, 6, 2, 5], [4, 3, 2, 5],
         CELESTA, STRINGS, CONTRABASS, None, comp="pad", bass_style="whole", seed=101,
         counter=HARP, counter_in="AB"),
    Tune("Parade", "Bb", "major", (2, 4), 116, [1, 1, 5, 5, 1, 4, 5, 1],
         [4, 4, 1, 1, 6, 2, 5, 5], PICCOLO, BRASS, TUBA, "march", comp="offbeat", bass_style="rootfifth", seed=113,
         counter=TRUMPET, register=1),
    Tune("Sunday Song", "F", "major", (4, 4), 80, [1, 4, 5, 1], [6, 2, 5, 1],
         CHURCH_ORGAN, CHOIR, CONTRABASS, None, comp="block", bass_style="whole", seed=127),
    Tune("Blue Lantern", "C", "mixolydian", (4, 4), 144, [1, 1, 1, 1, 4, 4, 1, 1, 5, 4, 1, 5],
         [1, 1, 1, 1, 4, 4, 1, 1, 5, 4, 1, 5], ALTO_SAX, PIANO, AC_BASS, "swing", comp="offbeat",
         bass_style="walking", seed=131, swing=True, sevenths=True, form="AB"),
    Tune("Kite Flying", "E", "major", (6, 8), 72, [1, 4, 1, 5], [4, 5, 6, 5],
         PAN_FLUTE, NYLON, AC_BASS, None, comp="rolling", bass_style="dotted", seed=139,
         register=1),
    Tune("Bright Morning", "D", "major", (4, 4), 132, [1, 4, 2, 5], [6, 4, 1, 5],
         CLARINET, MARIMBA, PIZZICATO, "light", comp="alberti", bass_style="rootfifth", seed=149),
    Tune("Old Library", "C", "minor", (4, 4), 100, [1, 4, 5, 1], [6, 2, 5, 5],
         HARPSICHORD, HARPSICHORD, CELLO, None, comp="alberti", bass_style="octaves", seed=151,
         counter=BASSOON, counter_in="AB"),
    Tune("Seaside", "G", "major", (3, 4), 138, [1, 1, 4, 5], [4, 1, 5, 1],
         ACCORDION, STEEL, TUBA, "waltz", comp="waltz", bass_style="whole", seed=163),
    Tune("Snow Globe", "A", "major", (4, 4), 92, [1, 3, 4, 5], [2, 5, 1, 6],
         MUSIC_BOX, GLOCKENSPIEL, STRINGS, None, comp="arpeggio", bass_style="whole", seed=173,
         register=1),
    Tune("Victory Lap", "C", "major", (4, 4), 144, [1, 4, 5, 1], [6, 4, 2, 5],
         BRASS, STRINGS, PICKED_BASS, "rock", comp="block", bass_style="octaves", seed=181,
         counter=HORN),
    Tune("Mountain Stream", "D", "dorian", (4, 4), 104, [1, 4, 1, 4], [7, 4, 1, 5],
         RECORDER, NYLON, CELLO, None, comp="arpeggio", bass_style="rootfifth", seed=191,
         register=1),
    Tune("Garden Party", "Bb", "major", (4, 4), 120, [1, 6, 2, 5], [4, 5, 3, 6],
         EPIANO, ORGAN, FINGER_BASS, "bossa", comp="offbeat", bass_style="rootfifth", seed=193,
         counter=VIBES, sevenths=True),
    Tune("Night Train", "E", "minor", (4, 4), 126, [1, 1, 4, 5], [6, 4, 1, 5],
         HARMONICA, STEEL, AC_BASS, "shuffle", comp="offbeat", bass_style="rootfifth", seed=197,
         swing=True),
    Tune("Puzzle Box", "F", "major", (4, 4), 110, [1, 2, 5, 1], [4, 3, 2, 5],
         KALIMBA, MARIMBA, FRETLESS, "claves", comp="alberti", bass_style="whole", seed=199,
         register=1),
    Tune("Harvest Dance", "A", "minor", (6, 8), 118, [1, 7, 6, 5], [4, 5, 1, 5],
         VIOLIN, ACCORDION, AC_BASS, "tambourine", comp="rolling", bass_style="dotted", seed=211,
         counter=FLUTE),
    Tune("Well Done", "F", "major", (4, 4), 116, [1, 4, 6, 5], [4, 1, 2, 5],
         HORN, STRINGS, CONTRABASS, "march", comp="block", bass_style="rootfifth", seed=223,
         counter=TRUMPET),
    Tune("Long Journey", "G", "minor", (4, 4), 96, [1, 6, 7, 1], [6, 7, 4, 5],
         STRINGS, CHOIR, CELLO, "light", comp="pad", bass_style="rootfifth", seed=227,
         counter=OBOE),
]


# Levels in decibels that even out the loudness of the pieces: some instruments (sustained
# strings, choir) sound much louder than others (xylophone, harpsichord) at the same volume.
# Measured once by rendering every piece with the TimGM6mb General-MIDI soundfont and comparing
# each one's RMS level with the others'.
LEVELS = {"A": -1.5, "B": -0.5, "C": 1.1, "D": -0.8, "E": 3.7, "F": 6.4, "G": 1.1, "H": -0.6,
          "I": 0.5, "J": -2.6, "K": -1.3, "L": 1.5, "M": -0.3, "N": 1.1, "O": 1.0, "P": 1.6,
          "Q": 1.5, "R": -8.3, "S": -2.8, "T": -0.5, "U": 0.0, "V": 0.7, "W": 2.4, "X": -0.6,
          "Y": -6.2, "Z": -10.6}


def make_music():
    files = {}
    for i, tune in enumerate(TUNES):
        letter = chr(ord("A") + i)
        tune.level = LEVELS[letter]
        files["resources/music/%s.mid" % letter] = midi_bytes(tune, i)
    return files


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    os.chdir(root)
    files = make_effects()
    files.update(make_music())
    if sys.argv[1:] == ["--check"]:
        stale = []
        for path, data in sorted(files.items()):
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                stale.append(path)
        if stale:
            print("make_sounds: these files differ from what the script writes: " +
                  ", ".join(stale), file=sys.stderr)
            return 1
        print("make_sounds: all %d files are up to date" % len(files))
        return 0
    if sys.argv[1:]:
        print(__doc__, file=sys.stderr)
        return 2
    for folder in ("resources/sounds", "resources/music"):
        os.makedirs(folder, exist_ok=True)
    for path, data in sorted(files.items()):
        with open(path, "wb") as f:
            f.write(data)
    print("make_sounds: wrote %d files" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())

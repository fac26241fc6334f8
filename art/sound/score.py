"""Written music, and its way through MIDI and FluidSynth to samples.

A tune is text: `E5` lasts an eighth, `E5:3` three, `r` rests, `C5+E5` sounds together and `|` ends
a bar of eight eighths. Chords are written one or two to a bar.
"""

import re
import struct
import subprocess
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

import meter
from waves import RATE, samples

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
BAR = 8
TICKS = 240  # To an eighth.
RING_OUT = 3  # Seconds.

# General MIDI programs and drum keys.
CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, XYLOPHONE, ORGAN, GUITAR = 8, 9, 11, 12, 13, 17, 24
UPRIGHT_BASS, PICKED_BASS, PIZZICATO, TIMPANI, STRINGS = 32, 34, 45, 47, 48
TRUMPET, TROMBONE, TUBA, MUTED_TRUMPET, BRASS = 56, 57, 58, 59, 61
BASSOON, CLARINET, FLUTE = 70, 71, 73
DRUMS = None
KICK, RIM, SNARE, HAT, PEDAL = 36, 37, 38, 42, 44
LOW_TOM, OPEN_HAT, HIGH_TOM, CRASH = 45, 46, 48, 49
TAMBOURINE, HIGH_BLOCK, LOW_BLOCK = 54, 76, 77

CHORD_KINDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}


def pitch_class(name):
    return "C D EF G A B".index(name[0]) + name.count("#")


def tune(text, transpose=0):
    """Notes as (start, length, key, velocity), timed in eighths."""
    notes, now = [], 0
    for bar in text.split("|"):
        if now % BAR:
            raise ValueError(f"The bar before '{bar.strip()}' is not {BAR} eighths long")
        for token in bar.split():
            names, _, length = token.partition(":")
            length = float(length or 1)
            velocity = 98 if now % 2 == 0 else 86
            notes += [(now, length * 0.88, pitch_class(name) + 12 * (int(name[-1]) + 1) + transpose,
                       velocity) for name in names.split("+") if name != "r"]
            now += length
    return notes


def chords(text):
    """Yields (start, length, root, intervals)."""
    for number, bar in enumerate(text.split("|")):
        names = bar.split()
        for index, name in enumerate(names):
            root, kind = re.fullmatch(r"([A-G]#?)(.*)", name).groups()
            yield number * BAR + index * BAR // len(names), BAR // len(names), pitch_class(
                root), CHORD_KINDS[kind]


def above(lowest, pitch):
    return lowest + (pitch - lowest) % 12


def strum(text, rhythm, lowest, length=0.8):
    """Each chord in close position from `lowest` up, at every `x` of a bar's rhythm."""
    return [(at, min(length, span), above(lowest, root + interval), 80)
            for start, span, root, intervals in chords(text) for at in range(start, start + span)
            if rhythm[at % BAR] == "x" for interval in intervals]


def pick(text, pattern, lowest, length=0.85):
    """Single notes of each chord: 1, 3, 5 and 8 count from its root and `.` rests."""
    return [(start + step, length, above(lowest, root) + {
        "1": 0,
        "3": intervals[1],
        "5": 7,
        "8": 12
    }[degree], 84 if step % 2 else 98) for start, span, root, intervals in chords(text)
            for step, degree in enumerate(pattern[:span]) if degree != "."]


def beat(rows, bars=1):
    """Each drum's row divides the bar evenly: `X` is loud, `x` soft and `.` rests."""
    return [(BAR * (bar + step / len(row)), 0.4, drum, 104 if hit == "X" else 66)
            for bar in range(bars) for drum, row in rows.items() for step, hit in enumerate(row)
            if hit != "."]


@dataclass
class Player:
    program: int
    level: float = 0  # In dB against the other players; the font's own levels vary widely.
    pan: float = 0
    notes: list = field(default_factory=list)

    def play(self, bar, notes):
        self.notes += [(start + bar * BAR, *rest) for start, *rest in notes]
        return self


def _quantity(number):
    encoded = [number & 127]
    while number := number >> 7:
        encoded.insert(0, number & 127 | 128)
    return bytes(encoded)


def _midi(player, tempo, swing, seconds):

    def tick(eighths):
        return round(TICKS * (eighths // 2 * 2 + np.interp(eighths % 2, (0, 1, 2),
                                                           (0, 1 + swing, 2))))

    channel = 9 if player.program is DRUMS else 0
    events = [(0, b"\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big")),
              (0, bytes((0xC0 | channel, player.program or 0))),
              (0, bytes((0xB0 | channel, 10, round(64 + 63 * player.pan)))),
              (0, bytes((0xB0 | channel, 91, 36)))]
    for start, length, key, velocity in player.notes:
        events += [(tick(start), bytes((0x90 | channel, key, velocity))),
                   (tick(start + length), bytes((0x80 | channel, key, 0)))]
    events.sort(key=lambda event: event[0])
    events.append((round(seconds * tempo / 30 * TICKS), b"\xff\x2f\x00"))
    track = b"".join(
        _quantity(at - before) + data
        for (at, data), (before, _) in zip(events, [(0, b"")] + events))
    return struct.pack(">4sI3H4sI", b"MThd", 6, 0, 1, 2 * TICKS, b"MTrk", len(track)) + track


def perform(players, tempo, swing=0):
    """Renders each player alone and mixes them at their levels, in stereo."""
    seconds = max(start + length for player in players
                  for start, length, *_ in player.notes) * 30 / tempo + RING_OUT
    mixed = np.zeros((samples(seconds), 2))
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "part.mid"), Path(folder, "part.raw")
        for player in players:
            midi.write_bytes(_midi(player, tempo, swing, seconds))
            subprocess.run([
                "fluidsynth", "-niq", "-C0", "-o", "synth.dynamic-sample-loading=1", "-r",
                str(RATE), "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi
            ], check=True)
            part = np.fromfile(raw, np.float32).reshape(-1, 2)[:len(mixed)]
            if meter.peak(part) < -70:
                raise ValueError(
                    f"Program {player.program} is silent: its notes may be out of range")
            mixed[:len(part)] += meter.at_loudness(part, player.level - 20, sustained=True)
    return mixed

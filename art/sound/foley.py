"""The sound effects, in mono."""

import numpy as np

import score as s
from score import Player, beat, tune
from waves import band, curve, layer, looped, noise, resonance, struck, times, tone, whoosh


def jingle(tempo, *players):
    sound = s.perform(players, tempo).mean(axis=1)
    return sound / np.abs(sound).max()


def solo(program, text, level=0):
    return Player(program, level).play(0, tune(text))


def ping(hertz, decay):
    """Small metal: its overtones are no multiples of the pitch."""
    t = times(decay * 6)
    return sum(level * struck(np.sin(2 * np.pi * hertz * ratio * t), decay / ratio)
               for ratio, level in ((1, 1), (2.76, 0.3), (4.1, 0.12)))


def knock(hertz, decay, seed=1):
    seconds = decay * 6
    return struck(tone(curve(seconds, hertz * 1.4, hertz, hertz, hertz)), decay) + \
        0.25 * struck(band(noise(seconds, seed), hertz * 4), decay / 4, 0.0005)


def coins(count, seconds):
    dice = np.random.default_rng(count)
    return layer(*((seconds * i / count + dice.uniform(0, 0.03),
                    dice.uniform(0.4, 1) * (1 - 0.6 * i / count),
                    ping(dice.uniform(2000, 3400), 0.05)) for i in range(count)))


def mosquito():
    """A low, round hum with next to nothing above 2 kHz, where a real one grates.

    Every wobble makes whole turns in the loop, and so does the pitch.
    """
    seconds = 8
    turn = 2 * np.pi * times(seconds) / seconds
    drift = 7 * np.sin(2 * turn) + 4 * np.sin(5 * turn + 1) + 2 * np.sin(44 * turn)
    harmonics = (1, 0.62, 0.4, 0.22, 0.12, 0.06, 0.025)
    wings = tone(247 + drift, harmonics) + 0.3 * tone(248.5 + drift, harmonics)
    return wings * (1 + 0.12 * np.sin(3 * turn) + 0.08 * np.sin(168 * turn)) + 0.03 * band(
        noise(seconds), 700, 0.7)


def suck():
    """A straw's slurp and a gulp, four times."""
    dice, parts = np.random.default_rng(3), []
    for i, pitch in enumerate((1, 1.12, 1.05, 1.2)):
        start = 0.04 + 0.5 * i
        rattle = curve(0.3, 0, 0.8, 1, 0) * (0.6 + 0.4 * np.sin(2 * np.pi * 36 * times(0.3)))
        parts.append((start, 0.11, whoosh(0.3, 700 * pitch, 1900 * pitch) * rattle))
        for bubble in range(6):
            hertz = dice.uniform(450, 750) * pitch * (1 + bubble * 0.1)
            parts.append(
                (start + bubble * 0.042, 0.3, struck(tone(curve(0.07, hertz, hertz * 1.8)), 0.018)))
        parts.append((start + 0.29, 0.9,
                      struck(tone(pitch * curve(0.16, 300, 170, 290, 460), (1, 0.3)), 0.06, 0.012)))
    return looped(layer(*parts), 2)


def walk():
    steps = ((0.05 + 0.5 * i + lag, gain, knock(hertz * (1 + 0.12 * (i % 2)), 0.035, i))
             for i in range(4) for lag, gain, hertz in ((0, 1, 120), (0.09, 0.45, 190)))
    return looped(layer(*steps), 2)


def hehe():
    """A tiny giggle: a breath, then a voice shaped by the resonances of an "eh"."""

    def syllable(hertz, seconds):
        pitch = hertz * curve(seconds, 0.94, 1.08, 1.02,
                              0.86) * (1 + 0.015 * np.sin(2 * np.pi * 28 * times(seconds)))
        vowel = [
            sum(level * resonance(pitch * n, centre, 0.3)
                for centre, level in ((720, 1), (2500, 0.8), (3600, 0.35))) / n**0.5
            for n in range(1, 10)
        ]
        return layer((0, 0.09, band(noise(0.06, hertz), 2500, 0.5) * curve(0.06, 0, 1, 0)),
                     (0.035, 1, tone(pitch, vowel) * curve(seconds, 0, 1, 0.9, 0.6, 0.25, 0)))

    return layer(*((0.145 * i, 1 - 0.08 * i, syllable(hertz, 0.22 if i == 4 else 0.1))
                   for i, hertz in enumerate((640, 720, 680, 610, 560))))


def slap():
    crack = np.tanh(1.5 * struck(band(noise(0.3), 1700, 1.1), 0.035, 0.0005))
    return layer((0, 0.1, whoosh(0.07, 500, 1800) * curve(0.07, 0, 0.4, 1)), (0.06, 1, crack),
                 (0.06, 0.8, knock(150, 0.06)), (0.07, 0.1, struck(band(noise(0.5, 2), 900), 0.1)))


def button():
    return layer((0, 1, struck(tone(curve(0.12, 430, 760, 800, 800), (1, 0.2)), 0.03)),
                 (0.04, 0.6, struck(tone(curve(0.16, 1050, 1180, 1180), (1, 0.1)), 0.035)))


def purchase():
    return layer((0, 0.7, knock(320, 0.02)), (0.06, 0.6, knock(440, 0.02)),
                 (0.1, 0.7, ping(1976, 0.09)), (0.19, 1, ping(2637, 0.2)),
                 (0.19, 0.4, ping(1319, 0.22)), (0.22, 0.3, coins(6, 0.3)))


def shield():
    swell = sum(
        tone(hertz * curve(0.9, 0.5, 0.97, 1, 1, 1, 1), (1, 0.4, 0.2))
        for hertz in (262, 264, 392, 523))
    return layer((0, 0.25, swell * curve(0.9, 0, 1, 0.7, 0.35, 0.12, 0)),
                 (0.17, 0.5, ping(1047, 0.22)), (0.24, 0.35, ping(1568, 0.2)))


def speed_boost():
    envelope = curve(1, 0, 1, 0.9, 0.5, 0.2, 0)
    engine = tone(curve(1, 160, 380, 700, 980, 1150),
                  (1, 0.5, 0.3, 0.15)) * (1 + 0.3 * np.sin(2 * np.pi * 31 * times(1)))
    return layer((0, 0.6, knock(110, 0.05)), (0, 0.3, whoosh(1, 400, 2200, 4200) * envelope),
                 (0, 0.35, engine * envelope))


def stealth_boost():
    fall = "E6:0.5 D6:0.5 A#5:0.5 G#5:0.5 F#5:0.5 E5:0.5 C5:2"
    return layer((0, 1, jingle(200, solo(s.CELESTA, fall), solo(s.VIBRAPHONE, fall, -5))),
                 (0, 0.07, whoosh(0.9, 5000, 1500, 500) * curve(0.9, 0, 1, 0.6, 0.2, 0)))


def upgrade_skill():
    rise = "C5:0.5 E5:0.5 G5:0.5 C6:0.5 D5:0.5 G5:0.5 B5:0.5 D6:0.5 G5+C6+E6:3"
    return jingle(220, solo(s.MARIMBA, rise), solo(s.CELESTA, rise, -2),
                  solo(s.BRASS, "r:4 C4+G4+C5+E5:2.5", -3))


def slot_machine():
    """The lever, then reels that tick ever slower under a fairground arpeggio, and three stops."""
    ticks = 0.25 + np.cumsum(np.linspace(0.045, 0.115, 34))
    arpeggio = (523, 659, 784, 659, 587, 698, 880, 698)
    return layer(
        *((0.035 * i, 0.5, knock(500 + 60 * i, 0.008, i))
          for i in range(5)), (0.2, 1, knock(140, 0.05)),
        *((at, 0.4, knock(900, 0.006, i)) for i, at in enumerate(ticks)),
        *((0.3 + 0.1 * i, 0.3,
           struck(tone(curve(0.2, *[arpeggio[i % 8]] * 2), (1, 0, 0.25, 0, 0.1)), 0.06))
          for i in range(22)),
        *(part for i, hertz in enumerate((784, 988, 1175))
          for part in ((2.5 + 0.25 * i, 0.7, knock(170, 0.04)), (2.5 + 0.25 * i, 0.35,
                                                                 ping(hertz, 0.1)))))


def jackpot():
    peal = "C6 G5 C6 E6 C6 E6 G6 E6 | G6 E6 G6 E6 C6+G6:4"
    fanfare = jingle(
        300, solo(s.GLOCKENSPIEL, peal, -3), solo(s.XYLOPHONE, peal, -3),
        solo(s.BRASS, "C4+E4+G4:3 E4+G4+C5:3 G4+C5+E5:2 | r:2 F4+B4+D5:2 C4+G4+C5+E5:6"))
    return layer((0, 1, fanfare), (0.3, 0.2, coins(34, 1.9)))


def win():
    melody = "G4 C5 E5 G5:2 E5 G5:2 | G#5:2 A#5:2 C6:7"
    return jingle(
        200, solo(s.TRUMPET, melody), solo(s.GLOCKENSPIEL, melody, -9),
        solo(s.BRASS, "r:3 C4+E4+G4:2 r C4+E4+G4:2 | C4+D#4+G#4:2 D4+F4+A#4:2 E4+G4+C5:7", -2),
        solo(s.TUBA, "C2:3 G2:3 C2:2 | G#1:2 A#1:2 C2:7", -6),
        Player(s.DRUMS, -6).play(0, beat({s.SNARE: "xxxxxxX...xxX..."})).play(
            1, beat({
                s.KICK: "X.X.X...",
                s.SNARE: "X.X.....",
                s.CRASH: "....X..."
            })))


def lose():
    return jingle(150, solo(s.MUTED_TRUMPET, "G4:2 F#4:2 F4:2 E4:5"),
                  solo(s.TROMBONE, "D#4:2 D4:2 C#4:2 C4:5", -2),
                  solo(s.TUBA, "C3:2 B2:2 A#2:2 A2:2 | r:3 A1:1.5", -4))

"""Building blocks of synthesis. A sound is an array of samples; a stereo one has two columns."""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(seconds, *values):
    """Runs through evenly spaced values."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def tone(pitch, harmonics=(1, )):
    """Follows a pitch given in hertz for every sample."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(level * np.sin(number * phase) for number, level in enumerate(harmonics, 1))


def noise(seconds, seed=1):
    return np.random.default_rng(seed).standard_normal(samples(seconds))


def struck(sound, decay, attack=0.002):
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(t / attack, 1) * np.exp(-t / decay) * np.minimum(
        (t[-1] - t) / 0.005, 1)


def resonance(hertz, centre, octaves):
    return np.exp(-0.5 * (np.log2(np.maximum(hertz, 1) / centre) / octaves)**2)


def band(sound, centre, octaves=1.0):
    """Keeps what lies near a frequency, at unit power. It wraps around, so a loop stays one."""
    gain = resonance(np.fft.rfftfreq(len(sound), 1 / RATE), centre, octaves)
    kept = np.fft.irfft(np.fft.rfft(sound) * gain, len(sound))
    return kept / kept.std()


def whoosh(seconds, *centres):
    """Noise whose colour sweeps through the given frequencies."""
    sweep = np.exp(curve(seconds, *np.log(centres)))
    return sum(
        band(noise(seconds, seed), centre, 0.3) * resonance(sweep, centre, 0.35)
        for seed, centre in enumerate(np.geomspace(min(centres), max(centres), 12)))


def layer(*parts):
    """Mixes mono (start in seconds, gain, sound) parts."""
    mixed = np.zeros(max(samples(start) + len(sound) for start, _, sound in parts))
    for start, gain, sound in parts:
        mixed[samples(start):samples(start) + len(sound)] += gain * sound
    return mixed


def looped(sound, seconds):
    """Folds whatever rings past the end onto the start, as it would sound on a repeat."""
    length = samples(seconds)
    loop = np.zeros((length, *sound.shape[1:]))
    for start in range(0, len(sound), length):
        piece = sound[start:start + length]
        loop[:len(piece)] += piece
    return loop


def trimmed(sound):
    """A mono one-shot without its inaudible ends, which starts and stops at rest."""
    audible = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * 0.004)
    sound = sound[audible[0]:audible[-1]]
    index = np.arange(len(sound))
    return sound * np.minimum(index / 40, 1) * np.minimum(index[::-1] / (len(sound) * 0.1), 1)


def limited(sound, ceiling):
    """Rounds off the few peaks that come near the ceiling and leaves the rest untouched."""
    knee = ceiling * 0.7
    over = np.maximum(np.abs(sound) - knee, 0)
    return np.sign(sound) * (np.minimum(np.abs(sound), knee) +
                             (ceiling - knee) * np.tanh(over / (ceiling - knee)))

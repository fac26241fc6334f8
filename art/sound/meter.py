"""Measurements of finished sounds."""

import numpy as np

from waves import RATE, samples

WINDOW = samples(0.4)
# The two filters of ITU-R BS.1770, as (numerator, denominator) at 48 kHz.
K_WEIGHTING = (((1.53512486, -2.69169619, 1.19839281), (1, -1.69065929, 0.73248077)),
               ((1, -2, 1), (1, -1.99004745, 0.99007225)))


def columns(sound):
    return sound.reshape(len(sound), -1)


def momentary(sound):
    """The power that the ear hears in every 0.4 s. Mono counts as coming from both speakers."""
    padded = np.pad(columns(sound),
                    ((0, (1 << max(len(sound), WINDOW).bit_length()) - len(sound)), (0, 0)))
    z = np.exp(2j * np.pi * np.fft.rfftfreq(len(padded), 1 / RATE) / 48000)
    gain = np.prod([np.polyval(b, z) / np.polyval(a, z) for b, a in K_WEIGHTING], axis=0)
    weighted = np.fft.irfft(np.fft.rfft(padded, axis=0) * gain[:, None], axis=0)
    energy = np.concatenate(
        ([0], np.cumsum(2 * (weighted**2).mean(axis=1))))[:max(len(sound), WINDOW) + 1]
    return (energy[WINDOW:] - energy[:-WINDOW])[::samples(0.02)] / WINDOW


def loudness(sound, sustained):
    """In LUFS: of a sustained sound without its pauses, or else of the loudest moment."""
    power = momentary(sound)
    heard = power[power >= power.mean() / 10].mean() if sustained else power.max()
    return -0.691 + 10 * np.log10(heard + 1e-12)


def at_loudness(sound, target, sustained):
    return sound * 10**((target - loudness(sound, sustained)) / 20)


def peak(sound):
    return 20 * np.log10(np.abs(sound).max() + 1e-12)


def seam(sound):
    """The kink where a loop's end meets its start, over the sharpest within 10 ms of it.

    A click stands out from its neighbours and so measures well above 1.
    """
    reach = samples(0.01)
    joined = np.concatenate((columns(sound)[-reach:], columns(sound)[:reach]))
    kinks = np.abs(np.diff(joined, 2, axis=0)).max(axis=1)
    across = [reach - 2, reach - 1]
    return kinks[across].max() / max(np.delete(kinks, across).max(), 1e-3)

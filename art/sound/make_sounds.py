"""Renders the named clips (or all), measures each as decoded, and writes docs/art/sound.md."""

import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

import numpy as np

import foley
import meter
import music
from waves import RATE, limited, trimmed

ROOT = Path(__file__).resolve().parents[2]
CEILING = 0.75  # Leaves room for the encoder's overshoot.
MAX_PEAK = -1.0
TOLERANCE = 1.0
MAX_SEAM = 1.5
MAX_EDGE = 0.02


@dataclass
class Clip:
    make: object
    loudness: float = -16
    loops: bool = False
    channels: int = 1
    shortest: float = 0.1

    @property
    def name(self):
        return self.make.__name__

    @property
    def file(self):
        return ROOT / "assets/sounds" / f"{self.name}.ogg"


CLIPS = [
    Clip(music.background, -21, loops=True, channels=2, shortest=45),
    Clip(music.combat, -20, loops=True, channels=2, shortest=45),
    Clip(foley.mosquito, -32, loops=True),
    Clip(foley.suck, -19, loops=True),
    Clip(foley.walk, -24, loops=True),
    Clip(foley.button, -20),
    *map(Clip, (foley.hehe, foley.slap, foley.jackpot, foley.lose, foley.purchase, foley.shield,
                foley.slot_machine, foley.speed_boost, foley.stealth_boost, foley.upgrade_skill,
                foley.win)),
]
INTRODUCTION = f"""# Sound

`art/build sounds[:clip,...]` renders `assets/sounds/<clip>.ogg` (44.1 kHz) from `art/sound/` and
writes this page. The music and the jingles are scores played by FluidSynth with the MuseScore
General sound font (MIT); the rest is synthesised.

The mix is in the files, so play them all at full volume: effects stand 4 to 5 LU above the music,
the click and the loops are softer, and the buzz lies far below.

The table is measured from the decoded files. Loudness is K-weighted, over the whole of a loop and
over the loudest 0.4 s of any other clip. The seam is the kink where a loop joins, over the sharpest
one within 10 ms. The build fails if a clip is more than {TOLERANCE:g} LU off its target, peaks
above {MAX_PEAK:g} dBFS, has a seam above {MAX_SEAM:g}, or is a one-shot that does not start and end
at rest.

| clip | seconds | channels | LUFS | target | peak dBFS | seam | KB |
|---|---|---|---|---|---|---|---|
"""


def render(clip):
    sound = clip.make() if clip.loops else trimmed(clip.make())
    for _ in range(3):  # Limiting takes back a little of the gain each time.
        sound = limited(meter.at_loudness(sound, clip.loudness, clip.loops), CEILING)
    clip.file.parent.mkdir(parents=True, exist_ok=True)
    # A steady tone hides nothing, so the mono loops need the finest coding to join cleanly.
    quality = "4" if clip.channels == 2 else "10" if clip.loops else "6"
    subprocess.run([
        "oggenc", "-Q", "--serial", "1", "-q", quality, "-r", "-C",
        str(clip.channels), "-R",
        str(RATE), "-o", clip.file, "-"
    ], input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)


def measure(clip):
    """Returns the clip's row of the table and what is wrong with it."""
    raw = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", clip.file], capture_output=True,
                         check=True).stdout
    sound = np.frombuffer(raw, "<i2").reshape(-1, clip.channels) / 32768
    seconds, loudness = len(sound) / RATE, meter.loudness(sound, clip.loops)
    peak, seam = meter.peak(sound), meter.seam(sound)
    checks = {
        "is too short": seconds < clip.shortest,
        "is off its loudness": abs(loudness - clip.loudness) > TOLERANCE,
        "peaks too high": peak > MAX_PEAK,
        "clicks at its seam": clip.loops and seam > MAX_SEAM,
        "starts or ends with a click": not clip.loops and np.abs(sound[[0, -1]]).max() > MAX_EDGE,
    }
    row = (
        f"| `{clip.name}` | {seconds:.2f} | {clip.channels} | {loudness:.1f} | {clip.loudness} | "
        f"{peak:.1f} | "
        f"{f'{seam:.2f}' if clip.loops else ''} | {clip.file.stat().st_size // 1024} |\n")
    return row, [f"{clip.name} {fault}" for fault, found in checks.items() if found]


def main(names):
    if unknown := set(names) - {clip.name for clip in CLIPS}:
        sys.exit(f"No such clip: {', '.join(sorted(unknown))}")
    for clip in CLIPS:
        if clip.name in names or not names:
            render(clip)
    rows, faults = zip(*map(measure, CLIPS))
    (ROOT / "docs/art/sound.md").write_text(INTRODUCTION + "".join(rows))
    if any(faults):
        sys.exit("\n".join(sum(faults, [])))


if __name__ == "__main__":
    main(sys.argv[1:])

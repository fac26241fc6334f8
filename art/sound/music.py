"""The two pieces. Each is five sections of eight bars."""

import score as s
from score import Player, beat, pick, strum, tune
from waves import looped

SECTION = 8


def loop(players, sections, tempo, swing=0):
    return looped(s.perform(players, tempo, swing), sections * SECTION * 4 * 60 / tempo)


def background():
    """A swung stroll in C: the theme twice, a bridge on tiptoe, a glide, and the theme again."""
    opening = ("E5 G5 r E5 C5:2 G4:2 | A4 C#5 E5 G5:2 F5 E5:2 | "
               "F5 A5 r F5 D5:2 A4:2 | B4 D5 F5 A5:2 G5 F5 D#5 |"
               "E5 G5 r E5 C6:2 G5:2 | A5 G5 F5 C5 G#5:2 F5:2 |")
    opening_chords = "C | A7 | Dm | G7 | C | F Fm |"
    question = (opening + "E5 G5 E5 C5 C#5 E5 A5:2 | F#5 E5 D5:2 G5 r G4:2",
                opening_chords + "C A7 | D7 G7")
    answer = opening + "F#5 A5 D5 F#5 G5 F5 D5 B4 | C5:2 G4 A4 C5 r:3", opening_chords + "D7 G7 | C"
    bridge = ("B4:3 C5 B4 A#4 B4:2 | E5:2 D5:2 B4 G#4:3 | A4 r C5 r E5 D#5 E5 A5 | E5:4 r:4 |"
              "A4:3 B4 A4 G#4 A4:2 | F#5:2 E5:2 D5 C5:3 | "
              "B4 r D5 r F5 E5 F5 A5 | G5 F#5 G5 F#5 G5 F5 E5 G5",
              "E7 | E7 | Am | Am | D7 | D7 | G7 | G7 C7")
    glide = ("A5:4 G5:2 F5:2 | G#5:4 G5:2 F5:2 | E5:3 G5 E5:2 C5:2 | C#5:2 E5:2 A5:3 G5 |"
             "F5:3 E5 D5:2 A5:2 | G5:3 F5 D5:2 B4:2 | E5:2 G5:2 E5:2 C#5:2 | D5:2 F5:2 G5 r G4:2",
             "F | Fm | C | A7 | Dm | G7 | Em A7 | Dm G7")
    counter = ("C4:4 E4:4 | C#4:4 A3:4 | D4:4 F4:4 | D4:4 B3:4 | "
               "C4:4 E4:4 | F4:4 G#3:4 | A3:4 B3:4 | C4:2 r:2 C3 r:3")

    clarinet, marimba = Player(s.CLARINET, 0, -0.1), Player(s.MARIMBA, -1, 0.2)
    trumpet, flute = Player(s.MUTED_TRUMPET, -2, 0.1), Player(s.FLUTE, -1, -0.2)
    bassoon, bells = Player(s.BASSOON, -7, -0.4), Player(s.GLOCKENSPIEL, -12, 0.4)
    guitar, plucks = Player(s.GUITAR, -8, 0.45), Player(s.PIZZICATO, -7, -0.45)
    strings, bass, drums = Player(s.STRINGS, -10), Player(s.UPRIGHT_BASS, -3), Player(s.DRUMS, -8)

    form = ((question, [clarinet]), (answer, [marimba]), (bridge, [trumpet]), (glide, [flute]),
            (answer, [clarinet, marimba]))
    for number, (section, leads) in enumerate(form):
        bar, (melody, harmony) = number * SECTION, section
        for lead in leads:
            lead.play(bar, tune(melody))
        bass.play(bar,
                  pick(harmony, "1.3.5.3." if section in (bridge, glide) else "1...5...", 33, 1.7))
        guitar.play(bar, strum(harmony, "..x...x.", 55))
        groove = {s.KICK: "X...x...", s.RIM: "..X...X.", s.HAT: "x.xxx.xx"}
        drums.play(bar, beat(groove, SECTION - 1))
        drums.play(
            bar + SECTION - 1,
            beat({
                s.KICK: "X...X...",
                s.PEDAL: "..x...x.",
                s.HIGH_BLOCK: "....xx..",
                s.LOW_BLOCK: "......xx"
            }))
        if section is answer:
            bassoon.play(bar, tune(counter))
            plucks.play(bar, strum(harmony, "..x..x..", 60))
        elif section is bridge:
            plucks.play(bar, pick(harmony, ".5.8.5.3", 52))
        elif section is glide:
            strings.play(bar, strum(harmony, "x...x...", 55, 3.95))
            bells.play(bar, pick(harmony, "..58..53", 72))
    players = [
        clarinet, marimba, trumpet, flute, bassoon, bells, guitar, plucks, strings, bass, drums
    ]
    return loop(players, len(form), tempo=126, swing=0.28)


def combat():
    """A cartoon chase in E minor: the riff twice, a brass call, a buzzing run, the riff."""
    call = "E5 r E5 G5 r E5 B5:2 | A#5 A5 G5 E5 G5:2 E5:2 |"
    riff = (call + "E5 r E5 G5 r E5 C6:2 | B5 A5 G5 F#5 D#5:2 B4:2 |" + call +
            "A5 C6 B5 A5 F#5 A5 G5 F#5 | E5:2 B4 D5 E5 r:3",
            "Em | Em | C | B7 | Em | Em | Am B7 | Em")
    fanfare = ("A4:3 C5:3 E5:2 | G5:3 F#5:3 E5:2 | D#5:3 F#5:3 A5:2 | G5:6 r:2 |"
               "A5:3 C6:3 A5:2 | B5:3 G5:3 E5:2 | F#5:2 A#5:2 C#6:2 A#5:2 | B5:4 r B4 C#5 D#5",
               "Am | Em | B7 | Em | Am | Em | F#7 | B7")
    sixteenths = ("B5 A#5 A5 G#5 G5 G#5 A5 A#5", "B5 A#5 A5 G#5 G5 F#5 F5 E5",
                  "C6 B5 A#5 A5 G5 A5 A#5 B5", "C6 B5 A#5 A5 G#5 G5 F#5 F5",
                  "A5 G#5 A5 B5 C6 B5 C6 D6", "E6 D#6 D6 C#6 C6 B5 A#5 A5",
                  "B4 C5 C#5 D5 D#5 E5 F5 F#5", "G5 G#5 A5 A#5 B5 A#5 B5 A#5")
    landings = ("B5 G5 E5:2", "G5 E5 B4:2", "C6 G5 E5:2", "E5 G5 C5:2", "E6 C6 A5:2", "C6 A5 E5:2",
                "A5 F#5 D#5:2", "B5 r B4 D#5")
    run = ("|".join(" ".join(f"{note}:0.5" for note in fast.split()) + " " + slow
                    for fast, slow in zip(sixteenths, landings)),
           "Em | Em | C | C | Am | Am | B7 | B7")

    brass, trumpet, xylophone = Player(s.BRASS, -1,
                                       -0.15), Player(s.TRUMPET, -1,
                                                      0.15), Player(s.XYLOPHONE, -3, 0.3)
    trombone, organ = Player(s.TROMBONE, -7, -0.4), Player(s.ORGAN, -9, 0.45)
    strings, timpani = Player(s.STRINGS, -8, -0.35), Player(s.TIMPANI, -10)
    bass, drums = Player(s.PICKED_BASS, -3), Player(s.DRUMS, -2.5)

    form = ((riff, [(brass, -12)]), (riff, [(brass, -12), (xylophone, 0)]), (fanfare, [
        (trumpet, 0), (brass, -12)
    ]), (run, [(xylophone, 0)]), (riff, [(trumpet, 0), (brass, -12)]))
    for number, (section, leads) in enumerate(form):
        bar, (melody, harmony) = number * SECTION, section
        for lead, transpose in leads:
            lead.play(bar, tune(melody, transpose))
        bass.play(bar, pick(harmony, "11811585", 33))
        organ.play(bar, strum(harmony, ".x.x.x.x", 59, 0.6))
        timpani.play(bar, pick(harmony, "1.......", 40, 2)[::2])
        if number:
            strings.play(bar, strum(harmony, "x...x...", 59, 3.9))
        if section is not riff:
            trombone.play(bar, strum(harmony, "x..x..x.", 48, 1))
        groove = {
            s.KICK: "X..xX...",
            s.SNARE: "..X...X.",
            s.HAT: "XxXxXxX.",
            s.OPEN_HAT: ".......x"
        }
        drums.play(
            bar,
            beat({s.CRASH: "X"}) +
            beat(groove | ({
                s.TAMBOURINE: "x" * 16
            } if section is run else {}), SECTION - 1))
        drums.play(
            bar + SECTION - 1,
            beat({
                s.KICK: "X...X...",
                s.SNARE: "..X.X.xxXx......",
                s.HIGH_TOM: "..........XX....",
                s.LOW_TOM: "............XXX."
            }))
    return loop([brass, trumpet, xylophone, trombone, organ, strings, timpani, bass, drums],
                len(form), tempo=160)

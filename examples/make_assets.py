#!/usr/bin/env python3
"""Makes the demo game's pictures and sounds, with nothing but Python.

    examples/make_assets.py GAME_FOLDER

writes into GAME_FOLDER:
  title.bmp           the 640 x 480 title picture: the name over a night sky, dark below for the buttons
  sky.bmp, room.bmp   640 x 480 24-bit pictures (a sky over hills, a room at night)
  chime.wav           a bell, 22050 Hz mono
  theme.mid           a short looping tune, General MIDI
  cd/track02.wav      CD track 2, 44100 Hz stereo: soft chords
"""

import math
import pathlib
import struct
import sys
import wave

WIDTH, HEIGHT = 640, 480


def write_bmp(path, pixel):
    """A bottom-up 24-bit BMP; pixel(x, y) gives (r, g, b) with y = 0 at the top."""
    stride = (WIDTH * 3 + 3) & ~3
    rows = []
    for y in range(HEIGHT - 1, -1, -1):
        row = bytearray()
        for x in range(WIDTH):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += bytes(stride - len(row))
        rows.append(bytes(row))
    image = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    path.write_bytes(header + info + image)


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def sky(x, y):
    sun = math.hypot(x - 470, y - 140)
    if sun < 45:
        return (255, 236, 170)
    hill = 330 + 40 * math.sin(x / 90.0) + 18 * math.sin(x / 23.0 + 1.0)
    if y > hill:
        return mix((70, 150, 70), (30, 90, 40), min(1.0, (y - hill) / 150.0))
    colour = mix((90, 150, 230), (200, 225, 250), y / 340.0)
    glow = max(0.0, 1.0 - (sun - 45) / 120.0)
    return mix(colour, (255, 240, 200), glow * 0.6)


# The name on the title picture in block letters, 5 x 7 cells each.
LETTERS = {
    "V": ["X...X", "X...X", "X...X", "X...X", ".X.X.", ".X.X.", "..X.."],
    "E": ["XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"],
    "X": ["X...X", "X...X", ".X.X.", "..X..", ".X.X.", "X...X", "X...X"],
    "-": [".....", ".....", ".....", "XXXXX", ".....", ".....", "....."],
    "0": [".XXX.", "X...X", "X..XX", "X.X.X", "XX..X", "X...X", ".XXX."],
    "9": [".XXX.", "X...X", "X...X", ".XXXX", "....X", "...X.", ".XX.."],
    "1": ["..X..", ".XX..", "..X..", "..X..", "..X..", "..X..", ".XXX."],
}
NAME = "VEX-091"
CELL = 10
NAME_LEFT = (WIDTH - (len(NAME) * 6 - 1) * CELL) // 2
NAME_TOP = 90


def in_name(x, y):
    column, row = (x - NAME_LEFT) // CELL, (y - NAME_TOP) // CELL
    if x < NAME_LEFT or y < NAME_TOP or row >= 7:
        return False
    letter, offset = divmod(column, 6)
    return letter < len(NAME) and offset < 5 and LETTERS[NAME[letter]][row][offset] == "X"


def title(x, y):
    if in_name(x, y):
        return mix((255, 230, 150), (230, 160, 60), ((y - NAME_TOP) % CELL) / CELL)
    if in_name(x - 4, y - 4):
        return (20, 10, 40)  # the letters' shadow
    moon = math.hypot(x - 520, y - 60)
    if moon < 28:
        return (250, 245, 220)
    star = ((x * 2654435761) ^ (y * 40503)) % 997 == 0 and y < 280
    if star:
        return (230, 230, 255)
    halo = max(0.0, 1.0 - (moon - 28) / 90.0) * 0.35
    colour = mix((30, 20, 70), (8, 8, 24), min(1.0, y / 300.0))
    return mix(colour, (200, 200, 230), halo)


def room(x, y):
    window = 380 <= x < 560 and 70 <= y < 250
    if window:
        star = ((x * 73856093) ^ (y * 19349663)) % 389 == 0
        return (255, 255, 220) if star else mix((10, 20, 60), (40, 40, 110), (y - 70) / 180.0)
    if 370 <= x < 570 and 60 <= y < 260:
        return (120, 80, 50)
    if y > 360:
        board = ((x // 80) + (y // 40)) % 2
        return (110, 70, 40) if board else (95, 60, 35)
    lamp = max(0.0, 1.0 - math.hypot(x - 150, y - 120) / 260.0)
    return mix((60, 50, 70), (230, 200, 140), lamp * 0.8)


def write_wave(path, rate, channels, samples):
    """samples: a list of frames, each a tuple of floats in -1..1."""
    frames = bytearray()
    for frame in samples:
        for value in frame:
            frames += struct.pack("<h", int(max(-1.0, min(1.0, value)) * 32767))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(channels)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(bytes(frames))


def chime():
    rate = 22050
    partials = [(880.0, 0.5), (1760.0, 0.25), (2640.0, 0.12), (1318.5, 0.2)]
    frames = []
    for n in range(int(rate * 1.2)):
        t = n / rate
        envelope = math.exp(-3.0 * t)
        frames.append((envelope * sum(a * math.sin(2 * math.pi * f * t) for f, a in partials),))
    return rate, 1, frames


def cd_track():
    rate = 44100
    chords = [(261.63, 329.63, 392.00), (220.00, 261.63, 329.63), (174.61, 220.00, 261.63), (196.00, 246.94, 293.66)]
    seconds_per_chord = 1.5
    frames = []
    for n in range(int(rate * seconds_per_chord * len(chords))):
        t = n / rate
        chord = chords[int(t / seconds_per_chord)]
        local = t % seconds_per_chord
        envelope = min(1.0, local * 8) * min(1.0, (seconds_per_chord - local) * 8) * 0.18
        left = envelope * sum(math.sin(2 * math.pi * f * t) for f in chord)
        right = envelope * sum(math.sin(2 * math.pi * f * 1.003 * t) for f in chord)
        frames.append((left, right))
    return rate, 2, frames


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(out)


def theme_midi():
    """Format 0, 480 ticks to the quarter note, a melody over a bass line."""
    ticks = 480
    melody = [72, 74, 76, 79, 77, 76, 74, 72, 74, 76, 72, 67, 69, 71, 72, 72]
    bass = [48, 48, 53, 53, 55, 55, 48, 48]
    events = []  # (time, bytes)
    for i, note in enumerate(melody):
        events.append((i * ticks, bytes((0x90, note, 90))))
        events.append((i * ticks + ticks - 40, bytes((0x80, note, 0))))
    for i, note in enumerate(bass):
        events.append((i * 2 * ticks, bytes((0x91, note, 70))))
        events.append((i * 2 * ticks + 2 * ticks - 40, bytes((0x81, note, 0))))
    events.sort(key=lambda event: event[0])
    track = bytearray()
    track += b"\x00\xff\x51\x03" + (600000).to_bytes(3, "big")  # 100 beats a minute
    track += b"\x00\xc0\x49"  # flute
    track += b"\x00\xc1\x20"  # acoustic bass
    now = 0
    for time, data in events:
        track += variable_length(time - now) + data
        now = time
    track += b"\x00\xff\x2f\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, ticks) + b"MTrk" + struct.pack(">I", len(track)) + bytes(track)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = pathlib.Path(sys.argv[1])
    (folder / "cd").mkdir(parents=True, exist_ok=True)
    write_bmp(folder / "title.bmp", title)
    write_bmp(folder / "sky.bmp", sky)
    write_bmp(folder / "room.bmp", room)
    write_wave(folder / "chime.wav", *chime())
    write_wave(folder / "cd" / "track02.wav", *cd_track())
    (folder / "theme.mid").write_bytes(theme_midi())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Makes the demo story's pictures and sounds, with nothing but Python.

    examples/make_assets.py GAME_FOLDER

writes into GAME_FOLDER, for the story 「星の見える丘」:
  title.bmp      the title screen: the story's name over a night sky, dark below for the buttons
  sky.bmp        a summer afternoon: a small town under a blue sky (the first page and the last)
  room.bmp       the grandmother's room at night, a wind bell in the open window
  woods.bmp      the dark wood on the short way, fireflies over the path
  river.bmp      the long way: a river under the moon and an old wooden bridge
  hill.bmp       the hill under the Milky Way
  chime.wav      the wind bell, twice, 22050 Hz mono
  crickets.wav   insects singing in the wood, 22050 Hz mono
  stream.wav     the murmur of the river, 22050 Hz mono
  theme.mid      a short looping tune, General MIDI
  cd/track02.wav CD track 2, 22050 Hz stereo: soft chords for the hill

Every picture is 640 x 480, 24-bit. The same folder gets the same bytes on every run.
"""

import array
import math
import pathlib
import random
import struct
import sys
import wave

WIDTH, HEIGHT = 640, 480
RATE = 22050


# ---------------------------------------------------------------- pictures


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


class Canvas:
    """Rows of blue-green-red bytes, y = 0 at the top; drawn in spans so that it stays quick."""

    def __init__(self, top, bottom):
        self.rows = [bytearray(bytes(self._bgr(mix(top, bottom, y / (HEIGHT - 1)))) * WIDTH) for y in range(HEIGHT)]

    @staticmethod
    def _bgr(colour):
        r, g, b = colour
        return bytes((b, g, r))

    def span(self, y, x0, x1, colour):
        x0, x1 = max(0, int(x0)), min(WIDTH, int(x1))
        if 0 <= y < HEIGHT and x0 < x1:
            self.rows[y][x0 * 3 : x1 * 3] = self._bgr(colour) * (x1 - x0)

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(int(y0), int(y1)):
            self.span(y, x0, x1, colour)

    def get(self, x, y):
        b, g, r = self.rows[y][x * 3 : x * 3 + 3]
        return (r, g, b)

    def blend(self, x, y, colour, alpha):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT and alpha > 0:
            self.rows[y][x * 3 : x * 3 + 3] = self._bgr(mix(self.get(x, y), colour, alpha))

    def disc(self, cx, cy, radius, colour):
        for y in range(int(cy - radius), int(cy + radius) + 1):
            half = math.sqrt(max(0.0, radius * radius - (y - cy) ** 2))
            self.span(y, cx - half, cx + half + 1, colour)

    def glow(self, cx, cy, radius, colour, strength):
        """A soft light that fades from strength at the centre to nothing at radius."""
        for y in range(max(0, int(cy - radius)), min(HEIGHT, int(cy + radius) + 1)):
            for x in range(max(0, int(cx - radius)), min(WIDTH, int(cx + radius) + 1)):
                distance = math.hypot(x - cx, y - cy)
                if distance < radius:
                    self.blend(x, y, colour, strength * (1.0 - distance / radius) ** 2)

    def ground(self, height_at, top, bottom, depth):
        """Fills below the skyline height_at(x), shading from top to bottom over depth rows."""
        for x in range(WIDTH):
            for y in range(max(0, int(height_at(x))), HEIGHT):
                self.rows[y][x * 3 : x * 3 + 3] = self._bgr(mix(top, bottom, (y - height_at(x)) / depth))

    def stars(self, seed, count, bottom, brightest=255):
        chance = random.Random(seed)
        for _ in range(count):
            x, y = chance.randrange(WIDTH), chance.randrange(int(bottom))
            level = chance.randrange(120, brightest + 1)
            self.blend(x, y, (level, level, min(255, level + 20)), 1.0)
            if level > brightest - 20:  # the bright ones get a small cross
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    self.blend(x + dx, y + dy, (level, level, 255), 0.5)

    def write_bmp(self, path):
        stride = (WIDTH * 3 + 3) & ~3
        padding = bytes(stride - WIDTH * 3)
        image = b"".join(bytes(row) + padding for row in reversed(self.rows))  # bottom-up
        header = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(image), 2835, 2835, 0, 0)
        path.write_bytes(header + info + image)


# The story's name on the title screen, one 16 x 16 cell grid per character.
TITLE_GLYPHS = {
    "星": [
        "................",
        "...##########...",
        "...#........#...",
        "...##########...",
        "...#........#...",
        "...##########...",
        "................",
        ".....#..#.......",
        "....#...#.......",
        "...###########..",
        "..#.....#.......",
        "........#.......",
        "..###########...",
        "........#.......",
        "........#.......",
        ".##############.",
    ],
    "の": [
        "................",
        "................",
        "........####....",
        "......##.#..##..",
        ".....#...#....#.",
        "....#....#.....#",
        "...#....#......#",
        "..#.....#......#",
        "..#....#.......#",
        "..#....#......#.",
        "..#...#......#..",
        "...#.#......#...",
        "....#.....##....",
        "........##......",
        "................",
        "................",
    ],
    "見": [
        "................",
        "...##########...",
        "...#........#...",
        "...##########...",
        "...#........#...",
        "...##########...",
        "...#........#...",
        "...##########...",
        ".....#....#.....",
        ".....#....#.....",
        ".....#....#.....",
        "....#.....#.....",
        "....#.....#...#.",
        "...#......#...#.",
        ".##........####.",
        "................",
    ],
    "え": [
        "................",
        ".....####.......",
        "........###.....",
        "................",
        "...##########...",
        "..........##....",
        ".........##.....",
        "........##......",
        ".......######...",
        "......##....#...",
        ".....##.....#...",
        "....##......#...",
        "...##.......##..",
        "..##.........###",
        "................",
        "................",
    ],
    "る": [
        "................",
        "...#########....",
        "..........##....",
        ".........##.....",
        "........##......",
        ".......######...",
        "......##.....##.",
        ".....##.......#.",
        "....##........#.",
        "..............#.",
        "......####....#.",
        ".....#....#..#..",
        ".....#...##.#...",
        "......###.##....",
        "................",
        "................",
    ],
    "丘": [
        "................",
        "..........####..",
        "....######......",
        "....#...........",
        "....#...........",
        "....#...........",
        "....###########.",
        "....#.....#.....",
        "....#.....#.....",
        "....#.....#.....",
        "....#.....#.....",
        "....#.....#.....",
        "....#.....#.....",
        ".##############.",
        "................",
        "................",
    ],
}
TITLE = "星の見える丘"
GLYPH_CELL = 4
GLYPH_SIZE = 16 * GLYPH_CELL
GLYPH_GAP = 8


def draw_title_text(canvas, top):
    left = (WIDTH - len(TITLE) * GLYPH_SIZE - (len(TITLE) - 1) * GLYPH_GAP) // 2
    for shadow, colour in ((True, (10, 8, 30)), (False, None)):
        for index, character in enumerate(TITLE):
            glyph_left = left + index * (GLYPH_SIZE + GLYPH_GAP)
            for row, cells in enumerate(TITLE_GLYPHS[character]):
                for column, cell in enumerate(cells):
                    if cell != "#":
                        continue
                    x, y = glyph_left + column * GLYPH_CELL, top + row * GLYPH_CELL
                    if shadow:
                        canvas.rect(x + 3, y + 3, x + GLYPH_CELL + 4, y + GLYPH_CELL + 4, colour)
                    else:  # one pixel over the cell, so that the strokes come out bold
                        shade = mix((255, 236, 160), (235, 170, 80), row / 15.0)
                        canvas.rect(x, y, x + GLYPH_CELL + 1, y + GLYPH_CELL + 1, shade)


def hills(x, base, waves):
    return base + sum(height * math.sin(x / length + phase) for height, length, phase in waves)


def title_picture():
    canvas = Canvas((28, 22, 72), (6, 6, 22))
    canvas.stars(seed=1, count=260, bottom=320)
    canvas.glow(520, 64, 110, (200, 200, 235), 0.35)
    canvas.disc(520, 64, 28, (250, 245, 220))
    canvas.ground(lambda x: hills(x, 420, [(14, 110.0, 0.5), (6, 37.0, 2.0)]), (14, 20, 24), (4, 6, 10), 60)
    draw_title_text(canvas, 112)
    return canvas


def sky_picture():
    canvas = Canvas((90, 150, 230), (205, 228, 250))
    canvas.glow(470, 120, 170, (255, 240, 200), 0.7)
    canvas.disc(470, 120, 42, (255, 238, 175))
    far = [(26, 120.0, 0.3), (10, 41.0, 1.7)]
    canvas.ground(lambda x: hills(x, 300, far), (110, 160, 130), (90, 140, 100), 120)
    near = [(30, 95.0, 2.2), (12, 29.0, 0.4)]
    canvas.ground(lambda x: hills(x, 372, near), (70, 150, 70), (30, 90, 40), 110)
    chance = random.Random(2)
    for left in range(40, 600, 70):  # the little town at the foot of the hills
        width = chance.randrange(34, 52)
        top = int(hills(left, 372, near)) + chance.randrange(4, 22)
        wall = chance.choice([(235, 228, 210), (220, 215, 200), (240, 235, 225)])
        roof = chance.choice([(70, 80, 110), (150, 60, 50), (90, 90, 90)])
        canvas.rect(left, top, left + width, top + 30, wall)
        for step in range(12):
            canvas.span(top - 12 + step, left - 4 + (12 - step) // 2, left + width + 4 - (12 - step) // 2, roof)
        canvas.rect(left + 8, top + 9, left + 16, top + 19, (90, 120, 150))
    return canvas


def room_picture():
    canvas = Canvas((70, 58, 76), (52, 42, 58))
    canvas.rect(370, 60, 570, 260, (120, 80, 50))  # the window frame
    for y in range(70, 250):
        canvas.span(y, 380, 560, mix((10, 20, 60), (40, 40, 110), (y - 70) / 180.0))
    chance = random.Random(3)
    for _ in range(40):
        canvas.blend(chance.randrange(380, 560), chance.randrange(70, 240), (255, 255, 220), 1.0)
    canvas.rect(468, 70, 472, 250, (120, 80, 50))
    canvas.rect(470, 72, 471, 104, (200, 200, 200))  # the wind bell's string
    for y in range(104, 120):  # its glass
        half = math.sqrt(max(0.0, 64 - (y - 116) ** 2)) if y >= 108 else (y - 103) * 1.2
        canvas.span(y, 470 - half, 471 + half, (150, 200, 235))
    canvas.rect(466, 120, 475, 150, (235, 90, 80))  # and its paper strip
    for y in range(360, HEIGHT):  # the wooden floor
        for x in range(0, WIDTH, 80):
            canvas.span(y, x, x + 80, (110, 70, 40) if ((x // 80) + (y // 40)) % 2 else (95, 60, 35))
    canvas.glow(150, 120, 260, (230, 200, 140), 0.7)
    return canvas


def woods_picture():
    canvas = Canvas((8, 20, 16), (14, 26, 18))
    canvas.ground(lambda x: 330 + 12 * math.sin(x / 70.0), (30, 40, 24), (18, 24, 14), 150)
    for y in range(330, HEIGHT):  # the path, widening toward the viewer
        half = 20 + (y - 330) * 1.4
        canvas.span(y, 320 - half, 320 + half, mix((52, 48, 34), (84, 74, 52), (y - 330) / 150.0))
    chance = random.Random(4)
    for _ in range(26):  # trunks, the far ones thin and pale
        x, width = chance.randrange(-20, WIDTH), chance.randrange(8, 44)
        shade = mix((26, 34, 26), (6, 10, 6), width / 44.0)
        if 250 < x < 390 and width < 30:
            continue
        canvas.rect(x, 0, x + width, 340 + width * 2, shade)
    canvas.glow(320, 420, 140, (200, 190, 130), 0.35)  # the torch on the path
    for _ in range(14):  # fireflies
        x, y = chance.randrange(60, 580), chance.randrange(120, 330)
        canvas.glow(x, y, 10, (200, 255, 120), 0.9)
        canvas.blend(x, y, (240, 255, 200), 1.0)
    return canvas


def river_picture():
    canvas = Canvas((20, 30, 70), (50, 64, 110))
    canvas.stars(seed=5, count=120, bottom=200)
    canvas.glow(150, 80, 90, (220, 220, 240), 0.4)
    canvas.disc(150, 80, 24, (250, 248, 225))
    canvas.ground(lambda x: hills(x, 230, [(18, 80.0, 1.0), (7, 23.0, 0.2)]), (18, 26, 40), (12, 18, 28), 60)
    canvas.rect(0, 290, WIDTH, 400, (24, 34, 62))  # the river
    chance = random.Random(6)
    for y in range(292, 400, 3):  # the moon's light on the water
        half = chance.randrange(4, 20)
        canvas.span(y, 150 - half + chance.randrange(-6, 7), 150 + half, (180, 190, 215))
    canvas.rect(0, 400, WIDTH, HEIGHT, (36, 44, 30))  # the near bank
    canvas.rect(330, 280, 620, 294, (92, 64, 40))  # the bridge: its deck, posts and rail
    for x in range(340, 620, 40):
        canvas.rect(x, 294, x + 8, 340, (70, 48, 30))
        canvas.rect(x, 258, x + 5, 280, (92, 64, 40))
    canvas.rect(330, 256, 620, 261, (100, 70, 44))
    return canvas


def hill_picture():
    canvas = Canvas((6, 8, 30), (24, 30, 70))
    chance = random.Random(7)
    for _ in range(1400):  # the Milky Way: a band of faint stars across the sky
        along = chance.random()
        x = int(along * WIDTH)
        y = int(40 + along * 260 + chance.gauss(0, 28))
        level = chance.randrange(60, 170)
        canvas.blend(x, y, (level, level, level + 40), 0.8)
    for centre in range(0, WIDTH, 40):
        canvas.glow(centre, 40 + centre * 260 / WIDTH, 60, (120, 110, 170), 0.12)
    canvas.stars(seed=8, count=320, bottom=380)
    for step in range(90):  # a shooting star
        canvas.blend(470 + step, 70 + step // 3, (255, 255, 240), 1.0 - step / 90.0)
    canvas.ground(lambda x: 380 - 60 * math.exp(-(((x - 250) / 260.0) ** 2)), (16, 34, 22), (6, 14, 8), 120)
    return canvas


PICTURES = {
    "title.bmp": title_picture,
    "sky.bmp": sky_picture,
    "room.bmp": room_picture,
    "woods.bmp": woods_picture,
    "river.bmp": river_picture,
    "hill.bmp": hill_picture,
}


# ---------------------------------------------------------------- sounds


def write_wave(path, channels, samples):
    """samples: a list of frames, each a tuple of floats in -1..1."""
    frames = array.array("h", (int(max(-1.0, min(1.0, value)) * 32767) for frame in samples for value in frame))
    if sys.byteorder == "big":
        frames.byteswap()
    with wave.open(str(path), "wb") as out:
        out.setnchannels(channels)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames.tobytes())


def chime():
    """A glass wind bell struck twice: ちりん."""
    partials = [(2093.0, 0.45), (5777.0, 0.2), (3520.0, 0.12), (7400.0, 0.06)]
    frames = []
    for n in range(int(RATE * 2.0)):
        t = n / RATE
        value = 0.0
        for strike, loudness in ((0.0, 1.0), (0.32, 0.7)):
            if t >= strike:
                local = t - strike
                value += loudness * math.exp(-4.0 * local) * sum(a * math.sin(2 * math.pi * f * local) for f, a in partials)
        frames.append((value * 0.8,))
    return 1, frames


def crickets():
    """Two insects trilling, each in bursts of its own length."""
    singers = [(4300.0, 0.55, 0.0, 0.3), (3700.0, 0.8, 0.37, 0.2)]  # pitch, period, offset, loudness
    frames = []
    for n in range(int(RATE * 6.0)):
        t = n / RATE
        value = 0.0
        for pitch, period, offset, loudness in singers:
            phase = ((t + offset) % period) / period
            if phase < 0.45:
                trill = 0.5 + 0.5 * math.sin(2 * math.pi * 42 * t)
                value += loudness * trill * math.sin(phase / 0.45 * math.pi) * math.sin(2 * math.pi * pitch * t)
        frames.append((value,))
    return 1, frames


def stream():
    """Water over stones: noise through two soft filters, with a little rising bubble now and then."""
    chance = random.Random(9)
    low = high = 0.0
    frames = []
    bubble_start, bubble_pitch = -1.0, 0.0
    for n in range(int(RATE * 6.0)):
        t = n / RATE
        noise = chance.uniform(-1.0, 1.0)
        low += 0.08 * (noise - low)
        high += 0.5 * (noise - high)
        swell = 0.6 + 0.4 * math.sin(2 * math.pi * 0.3 * t) * math.sin(2 * math.pi * 0.13 * t + 1.0)
        value = swell * (0.55 * low + 0.06 * (high - low))
        if t - bubble_start > 0.05 and chance.random() < 0.0004:
            bubble_start, bubble_pitch = t, chance.uniform(500.0, 1100.0)
        local = t - bubble_start
        if local < 0.05:
            value += 0.15 * math.sin(local / 0.05 * math.pi) * math.sin(2 * math.pi * bubble_pitch * (1 + 8 * local) * local)
        frames.append((value,))
    return 1, frames


def cd_track():
    chords = [(261.63, 329.63, 392.00), (220.00, 261.63, 329.63), (174.61, 220.00, 261.63), (196.00, 246.94, 293.66)]
    seconds_per_chord = 2.0
    frames = []
    for n in range(int(RATE * seconds_per_chord * len(chords))):
        t = n / RATE
        chord = chords[int(t / seconds_per_chord)]
        local = t % seconds_per_chord
        envelope = min(1.0, local * 4) * min(1.0, (seconds_per_chord - local) * 4) * 0.16
        left = envelope * sum(math.sin(2 * math.pi * f * t) for f in chord)
        right = envelope * sum(math.sin(2 * math.pi * f * 1.003 * t) for f in chord)
        frames.append((left, right))
    return 2, frames


SOUNDS = {
    "chime.wav": chime,
    "crickets.wav": crickets,
    "stream.wav": stream,
    "cd/track02.wav": cd_track,
}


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
    for name, draw in PICTURES.items():
        draw().write_bmp(folder / name)
    for name, make in SOUNDS.items():
        write_wave(folder / name, *make())
    (folder / "theme.mid").write_bytes(theme_midi())


if __name__ == "__main__":
    main()

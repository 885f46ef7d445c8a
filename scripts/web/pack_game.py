#!/usr/bin/env python3
"""Prepares a game folder for a web page, into STAGE:

  STAGE/game/          the game's files, raw Shift-JIS names made UTF-8
                       (the name the player looks for first)
  STAGE/web/file-times the files' times as they are in the game folder
  STAGE/timidity/      the MIDI instruments the game's MIDI files use, with
                       their timidity.cfg
  STAGE/characters.txt every character the fonts must draw

  pack_game.py GAMEDIR STAGE DECOMPILED_SOURCES PLAYER_SOURCES
"""

import os
import re
import shutil
import sys
from pathlib import Path

FREEPATS_CONFIG = Path("/etc/timidity/freepats.cfg")
# What any page of any game may show besides its own text: ASCII, the
# full-width forms, kana and the CJK punctuation (a name typed, a date).
ALWAYS_DRAWN = "".join(chr(c) for c in list(range(0x20, 0x7F)) + list(range(0x3000, 0x3100)) +
                       list(range(0xFF01, 0xFFA0)))


def utf8_name(raw: bytes) -> str:
    try:
        return raw.decode("utf-8")
    except UnicodeDecodeError:
        return raw.decode("cp932")


def copy_game(game: Path, stage: Path) -> list:
    """Copies the game folder; the list of (path in the page, seconds, nanoseconds)."""
    times = []
    base = os.fsencode(game)
    for root, folders, files in os.walk(base):
        relative = Path(*[utf8_name(part) for part in os.path.relpath(root, base).split(b"/") if part != b"."])
        folders.sort()
        for name in sorted(files):
            source = os.path.join(root, name)
            target = stage / "game" / relative / utf8_name(name)
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, target)
            status = os.stat(source)
            times.append((relative / utf8_name(name), status.st_mtime_ns // 10**9, status.st_mtime_ns % 10**9))
    return times


def midi_instruments(data: bytes):
    """The programs (bank 0) and drum notes a standard MIDI file plays."""
    programs, drums = set(), set()
    at = 0
    while True:
        at = data.find(b"MTrk", at)
        if at < 0 or at + 8 > len(data):
            break
        end = min(len(data), at + 8 + int.from_bytes(data[at + 4:at + 8], "big"))
        at += 8
        status = 0
        sounding = set()  # channels that played a note before any program change
        programmed = set()
        while at < end:
            while at < end and data[at] & 0x80:  # delta time
                at += 1
            at += 1
            if at >= end:
                break
            if data[at] & 0x80:
                status = data[at]
                at += 1
            kind, channel = status & 0xF0, status & 0x0F
            if status == 0xFF:
                at += 1
                length = 0
                while at < end:
                    length = length << 7 | data[at] & 0x7F
                    at += 1
                    if not data[at - 1] & 0x80:
                        break
                at += length
            elif status in (0xF0, 0xF7):
                length = 0
                while at < end:
                    length = length << 7 | data[at] & 0x7F
                    at += 1
                    if not data[at - 1] & 0x80:
                        break
                at += length
            elif kind == 0xC0:
                if channel != 9:
                    programs.add(data[at])
                    programmed.add(channel)
                at += 1
            elif kind == 0xD0:
                at += 1
            elif kind == 0x90:
                if at + 1 < end and data[at + 1] > 0:
                    if channel == 9:
                        drums.add(data[at])
                    elif channel not in programmed:
                        sounding.add(channel)
                at += 2
            else:
                at += 2
        if sounding:
            programs.add(0)  # a channel never given a program plays the piano
        at = end
    return programs, drums


def copy_instruments(game: Path, stage: Path):
    programs, drums = set(), set()
    for path in game.rglob("*"):
        if path.is_file() and path.suffix.lower() in (".mid", ".midi"):
            found = midi_instruments(path.read_bytes())
            programs |= found[0]
            drums |= found[1]
    target = stage / "timidity"
    target.mkdir(parents=True, exist_ok=True)
    lines = ["dir /timidity"]
    section = None
    source_folder = None
    for line in FREEPATS_CONFIG.read_text().splitlines():
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        if words[0] == "dir":
            source_folder = Path(words[1])
            continue
        if words[0] in ("bank", "drumset"):
            section = (words[0], int(words[1]))
            lines.append(line.strip())
            continue
        if not words[0].isdigit() or section is None or section[1] != 0:
            continue
        wanted = drums if section[0] == "drumset" else programs
        if int(words[0]) not in wanted:
            continue
        patch = source_folder / words[1]
        (target / words[1]).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(patch, target / words[1])
        lines.append(line.strip())
    (target / "timidity.cfg").write_text("\n".join(lines) + "\n")


def characters(texts) -> str:
    drawn = set(ALWAYS_DRAWN)
    for text in texts:
        drawn |= set(text)
    return "".join(sorted(c for c in drawn if c.isprintable()))


def main():
    game, stage, decompiled, player_sources = (Path(argument) for argument in sys.argv[1:5])
    shutil.rmtree(stage, ignore_errors=True)
    times = copy_game(game, stage)
    (stage / "web").mkdir(parents=True)
    with open(stage / "web" / "file-times", "w", encoding="utf-8") as out:
        for path, seconds, nanoseconds in times:
            out.write(f"{seconds} {nanoseconds} {path.as_posix()}\n")
    copy_instruments(game, stage)
    texts = [path.read_text(encoding="utf-8", errors="ignore") for path in decompiled.rglob("*") if path.is_file()]
    # The player's own texts (menus, boxes, labels) are the literals of its sources.
    for path in player_sources.rglob("*.cpp"):
        if "tests" not in path.parts:
            texts += re.findall(r'"((?:[^"\\]|\\.)*)"', path.read_text(encoding="utf-8", errors="ignore"))
    (stage / "characters.txt").write_text(characters(texts), encoding="utf-8")


if __name__ == "__main__":
    main()

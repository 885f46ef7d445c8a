#!/usr/bin/env python3
"""Prepares a game folder for a web page, into STAGE:

  STAGE/game/          the game's files, raw Shift-JIS names made UTF-8
                       (the name the player looks for first); CD tracks in
                       WAV made FLAC, the same sound in a fifth of the bytes
  STAGE/web/file-times the files' times as they are in the game folder
  STAGE/timidity/      the MIDI instruments the game's MIDI files use, with
                       their timidity.cfg
  STAGE/characters.txt every character the fonts must draw

  pack_game.py GAMEDIR STAGE DECOMPILED_SOURCES PLAYER_SOURCES
"""

import os
import re
import shutil
import subprocess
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


CD_TRACK_WAVE = re.compile(r"track\d\d\.wav", re.IGNORECASE)


def is_cd_track_wave(relative: Path) -> bool:
    in_place = len(relative.parts) == 1 or (len(relative.parts) == 2 and relative.parts[0].lower() == "cd")
    return in_place and CD_TRACK_WAVE.fullmatch(relative.name) is not None


def copy_game(game: Path, stage: Path) -> list:
    """Copies the game folder; the list of (path in the page, seconds, nanoseconds)."""
    times = []
    base = os.fsencode(game)
    for root, folders, files in os.walk(base):
        relative = Path(*[utf8_name(part) for part in os.path.relpath(root, base).split(b"/") if part != b"."])
        folders.sort()
        for name in sorted(files):
            source = os.path.join(root, name)
            packed = relative / utf8_name(name)
            target = stage / "game" / packed
            target.parent.mkdir(parents=True, exist_ok=True)
            if is_cd_track_wave(packed):
                packed = packed.with_suffix(".flac")
                target = target.with_suffix(".flac")
                subprocess.run(["flac", "--best", "--silent", "-o", str(target), os.fsdecode(source)], check=True)
            else:
                shutil.copy2(source, target)
            status = os.stat(source)
            times.append((packed, status.st_mtime_ns // 10**9, status.st_mtime_ns % 10**9))
    return times


def read_variable_length(data: bytes, at: int, end: int):
    value = 0
    while at < end:
        value = value << 7 | data[at] & 0x7F
        at += 1
        if not data[at - 1] & 0x80:
            break
    return value, at


def midi_notes(data: bytes):
    """What a standard MIDI file plays: the notes of each program (bank 0) and
    the drum notes.  A channel's notes count for every program the channel is
    given anywhere in the file, and for the piano when they come before any."""
    programs_of = {channel: set() for channel in range(16)}
    notes_of = {channel: set() for channel in range(16)}
    at = 0
    while True:
        at = data.find(b"MTrk", at)
        if at < 0 or at + 8 > len(data):
            break
        end = min(len(data), at + 8 + int.from_bytes(data[at + 4:at + 8], "big"))
        at += 8
        status = 0
        programmed = set()
        while at < end:
            _, at = read_variable_length(data, at, end)  # the delta time
            if at >= end:
                break
            if data[at] & 0x80:
                status = data[at]
                at += 1
            kind, channel = status & 0xF0, status & 0x0F
            if status == 0xFF:
                length, at = read_variable_length(data, at + 1, end)
                at += length
            elif status in (0xF0, 0xF7):
                length, at = read_variable_length(data, at, end)
                at += length
            elif kind in (0xC0, 0xD0):
                if kind == 0xC0 and at < end:
                    programs_of[channel].add(data[at])
                    programmed.add(channel)
                at += 1
            else:
                if kind == 0x90 and at + 1 < end and data[at + 1] > 0:
                    notes_of[channel].add(data[at])
                    if channel not in programmed:
                        programs_of[channel].add(0)
                at += 2
        at = end
    drums = notes_of[9]
    programs = {}
    for channel in range(16):
        if channel == 9 or not notes_of[channel]:
            continue
        for program in programs_of[channel] or {0}:
            programs.setdefault(program, set()).update(notes_of[channel])
    return programs, drums


def note_frequency(note: int) -> int:
    """A note's frequency as Timidity's table has it: thousandths of a hertz."""
    return round(440000 * 2 ** ((note - 69) / 12))


def cut_patch(patch: bytes, notes) -> bytes:
    """A GUS patch with only the samples Timidity plays for these notes (the
    first sample whose range holds the note's frequency); the patch whole
    where a note falls in no sample's range, as Timidity then takes the one
    of the nearest root frequency."""
    count = patch[198]
    samples, at = [], 239
    for _ in range(count):
        length = int.from_bytes(patch[at + 8:at + 12], "little")
        low = int.from_bytes(patch[at + 22:at + 26], "little")
        high = int.from_bytes(patch[at + 26:at + 30], "little")
        samples.append((patch[at:at + 96 + length], low, high))
        at += 96 + length
    chosen = set()
    for frequency in map(note_frequency, notes):
        first = next((i for i, (_, low, high) in enumerate(samples) if low <= frequency <= high), None)
        if first is None:
            return patch
        chosen.add(first)
    if count <= 1 or len(chosen) == count:
        return patch
    kept = [samples[i][0] for i in sorted(chosen)]
    removed = sum(len(samples[i][0]) for i in range(count) if i not in chosen)
    head = bytearray(patch[:239])
    head[85:87] = len(kept).to_bytes(2, "little")
    head[198] = len(kept)
    for offset in (89, 147, 194):  # the sizes of the data, the instrument and the layer
        size = int.from_bytes(head[offset:offset + 4], "little")
        head[offset:offset + 4] = max(0, size - removed).to_bytes(4, "little")
    return bytes(head) + b"".join(kept)


def copy_instruments(game: Path, stage: Path):
    programs, drums = {}, set()
    for path in game.rglob("*"):
        if path.is_file() and path.suffix.lower() in (".mid", ".midi"):
            found_programs, found_drums = midi_notes(path.read_bytes())
            for program, notes in found_programs.items():
                programs.setdefault(program, set()).update(notes)
            drums |= found_drums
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
        number = int(words[0])
        if section[0] == "drumset" and number not in drums or section[0] == "bank" and number not in programs:
            continue
        patch = (source_folder / words[1]).read_bytes()
        if section[0] == "bank" and not any(option.startswith("note=") for option in words[2:]):
            patch = cut_patch(patch, programs[number])
        (target / words[1]).parent.mkdir(parents=True, exist_ok=True)
        (target / words[1]).write_bytes(patch)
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

"""The packer's own steps: names, times, CD tracks, MIDI notes and patches."""

import os
import struct
import sys
import tempfile
import unittest
import wave
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import pack_game  # noqa: E402


def midi_file(*events: bytes) -> bytes:
    """A format 0 MIDI file of one track: each event after a zero delta time."""
    track = b"".join(b"\x00" + event for event in events) + b"\x00\xff\x2f\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 96) + b"MTrk" + struct.pack(">I", len(track)) + track


def gus_patch(*ranges) -> bytes:
    """A patch of one sample per (low, high) range in thousandths of a hertz,
    each sample's data one byte telling which it is."""
    head = bytearray(239)
    head[:22] = b"GF1PATCH110\x00ID#000002\x00"
    head[198] = len(ranges)
    samples = b""
    for number, (low, high) in enumerate(ranges):
        sample = bytearray(96)
        sample[8:12] = (1).to_bytes(4, "little")
        sample[22:26] = low.to_bytes(4, "little")
        sample[26:30] = high.to_bytes(4, "little")
        samples += bytes(sample) + bytes([number])
    return bytes(head) + samples


def sample_numbers(patch: bytes):
    return [patch[239 + 96 + 97 * i] for i in range(patch[198])]


class CopyGameTest(unittest.TestCase):
    def test_names_become_utf8_times_are_listed_and_cd_tracks_become_flac(self):
        with tempfile.TemporaryDirectory() as work:
            game, stage = Path(work) / "game", Path(work) / "stage"
            (game / "cd").mkdir(parents=True)
            raw = "絵.bmp".encode("cp932")
            (game / os.fsdecode(raw)).write_bytes(b"BM")
            for name in ("cd/track02.wav", "chime.wav"):
                with wave.open(str(game / name), "wb") as out:
                    out.setparams((1, 2, 22050, 0, "NONE", "not compressed"))
                    out.writeframes(b"\x00\x01" * 2205)
            for path in game.rglob("*"):
                os.utime(path, ns=(1_000_000_000_123, 1_000_000_000_123))

            times = pack_game.copy_game(game, stage)

            self.assertEqual((stage / "game" / "絵.bmp").read_bytes(), b"BM")
            self.assertTrue((stage / "game" / "cd" / "track02.flac").read_bytes().startswith(b"fLaC"))
            self.assertFalse((stage / "game" / "cd" / "track02.wav").exists())
            self.assertTrue((stage / "game" / "chime.wav").exists(), "a sound the script names keeps its name")
            self.assertEqual(sorted((str(path), seconds, nanoseconds) for path, seconds, nanoseconds in times),
                             [("cd/track02.flac", 1000, 123), ("chime.wav", 1000, 123), ("絵.bmp", 1000, 123)])


class MidiNotesTest(unittest.TestCase):
    def test_notes_count_for_their_channels_programs_and_the_drums_apart(self):
        programs, drums = pack_game.midi_notes(midi_file(
            b"\x90\x3c\x40",          # channel 0, before any program: the piano
            b"\xc0\x49",              # the flute
            b"\x90\x3e\x40", b"\x40\x40",  # a note, and one more in running status
            b"\x99\x24\x40",          # a drum
            b"\x91\x41\x00"))         # a note-on of velocity 0 plays nothing
        self.assertEqual(programs, {0: {60, 62, 64}, 73: {60, 62, 64}})
        self.assertEqual(drums, {36})


class CutPatchTest(unittest.TestCase):
    low, middle, high = (1000, 300000), (300001, 600000), (600001, 9000000)

    def test_keeps_the_samples_of_the_notes_played(self):
        patch = gus_patch(self.low, self.middle, self.high)
        cut = pack_game.cut_patch(patch, {69})  # A4, 440 Hz
        self.assertEqual(sample_numbers(cut), [1])
        self.assertEqual(cut[:22], patch[:22])

    def test_keeps_the_whole_patch_when_a_note_falls_in_no_range(self):
        patch = gus_patch(self.middle)
        self.assertEqual(pack_game.cut_patch(gus_patch(self.low, self.middle), {120}),
                         gus_patch(self.low, self.middle))
        self.assertEqual(pack_game.cut_patch(patch, {69}), patch)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""The player as a user feels it, side by side with a bare SDL program.

Starts Xvfb on a free display and measures, in one run:
  - the time from start to the first text on the screen (median of --runs),
    at the text speed "ノーウェイト" from the settings file and at the
    default speed;
  - resident memory at the first click wait;
  - wake-ups per second and CPU time over ten seconds at a click wait and
    at the window-hidden view, a wait with nothing animated;
  - the time to skip 2000 read messages with Control held, from pressing
    Control to the box that follows them;
  - a frame with the window at x1, x2, x3 and 1000 x 777: the bytes handed
    to the X server and the player's CPU time, for one typed character and
    for a step of the crossfade that show_image draws, against the bare
    program changing as much of its picture at the same size.
Each figure is printed with its ratio to the bare program (bench/bare_window.cpp)
where the bare program has one.  --markdown prints the README's table.

    bench/player_bench.py [--build build] [--runs 7] [--seconds 10] [--display N] [--markdown] [--only-frames]

Needs Xvfb and xdotool, and vex091, vexrun, sclm2, bare_window, text_probe,
no_wait_settings and display_probe.so built in BUILD/bin.  Sound goes to SDL's dummy driver, which paces itself as a
sound card does.
"""

import argparse
import os
import struct
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import unicodedata
from pathlib import Path

# The picture lies below the 20-pixel menu bar; the first line of text
# starts at (25, 25) within it and is 24 pixels high.
PICTURE_TOP = 20
FIRST_LINE = (25, PICTURE_TOP + 25, 590, 24)
# The title bar of the box that a script loading a missing script opens:
# white text on blue, where no message goes.
BOX_TITLE = (52, PICTURE_TOP + 152, 120, 12)
SKIPPED_MESSAGES = 2000
# The window sizes of the frame measurements, as picture areas below the bar.
FRAME_SIZES = [("x1", 640, 480), ("x2", 1280, 960), ("x3", 1920, 1440), ("1000 x 777", 1000, 777)]
FRAME_SCREEN = "2048x1600x24"
# The typed game's lines, a page of them typed one character at a time.
TYPED_LINES = 6
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def sjis(text):
    return text.encode("cp932")


def scenario(lines):
    return b"".join(sjis(line) + b"\r\n" for line in lines)


def make_game(folder, lines, sclm2):
    folder.mkdir(parents=True)
    (folder / "start.txt").write_bytes(scenario(lines))
    subprocess.run([sclm2, "-o", "script", "start.txt"], cwd=folder, check=True, stdout=subprocess.DEVNULL)


class Xvfb:
    """An Xvfb server on the given display number, or else on one nobody uses
    (it picks the number itself)."""

    def __init__(self, display=None, screen="1024x768x24"):
        read_end, write_end = os.pipe()
        where = [] if display is None else [f":{display}"]
        self.process = subprocess.Popen(
            # -noreset: the server would start over each time its last client
            # left, and turn away a program that came in the meantime (as
            # every next run does, most of all with everything on one core).
            ["Xvfb", *where, "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp", "-br",
             "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise SystemExit("player_bench: Xvfb did not start")
        self.display = ":" + number

    def close(self):
        self.process.terminate()
        self.process.wait()


class Probed:
    """A program started by text_probe, which reports its first white pixel in a rectangle."""

    def __init__(self, bench, command, rectangle=FIRST_LINE, cwd=None):
        self.process = subprocess.Popen(
            [bench.bin / "text_probe", *map(str, rectangle), "10000", "--", *map(str, command)],
            stdout=subprocess.PIPE, text=True, env=bench.environment, cwd=cwd)
        self.pid, self.started = self._expect("started")
        self.white = None

    def _expect(self, word):
        fields = self.process.stdout.readline().split()
        if not fields or fields[0] != word:
            raise SystemExit("player_bench: the probe said " + " ".join(fields))
        return (int(fields[1]), float(fields[2])) if word == "started" else float(fields[1])

    def first_text(self):
        """Seconds from start to the first text."""
        self._expect("ready")
        self.white = self._expect("white")
        return self.white - self.started

    def close(self):
        self.process.terminate()
        self.process.wait()


def watch(bench, rectangle):
    """A probe without a program, watching the rectangle from now on."""
    process = subprocess.Popen([bench.bin / "text_probe", *map(str, rectangle), "10000"],
                               stdout=subprocess.PIPE, text=True, env=bench.environment)
    fields = process.stdout.readline().split()
    assert fields[0] == "ready"
    return process


def threads(pid):
    """For each thread: its name, context switches (voluntary + involuntary) and CPU ticks."""
    result = {}
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            status = (task / "status").read_text()
            stat = (task / "stat").read_text()
        except OSError:
            continue
        fields = dict(line.split(":\t", 1) for line in status.splitlines() if ":\t" in line)
        switches = int(fields["voluntary_ctxt_switches"]) + int(fields["nonvoluntary_ctxt_switches"])
        after_name = stat.rsplit(")", 1)[1].split()
        ticks = int(after_name[11]) + int(after_name[12])
        result[task.name] = (fields["Name"].strip(), switches, ticks)
    return result


def cpu_ns(pid):
    """CPU time the process's threads have run, in nanoseconds."""
    total = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            total += int((task / "schedstat").read_text().split()[0])
        except (OSError, IndexError, ValueError):
            continue
    return total


def read_probe(path):
    """Bytes handed to the X server and the calls that handed them, so far."""
    try:
        return struct.unpack("<QQ", path.read_bytes()[:16])
    except (OSError, struct.error):
        return (0, 0)


def window_size_file(width, height):
    return b"VXWSIZE1" + struct.pack("<IIB", width, height, 1)


def resident_mb(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    return 0.0


def idle_cost(pid, seconds):
    """Wake-ups per second and CPU milliseconds over `seconds`, and the wake-ups of each thread."""
    before = threads(pid)
    time.sleep(seconds)
    after = threads(pid)
    per_thread = {}
    total_switches = 0
    total_ticks = 0
    for task, (name, switches, ticks) in after.items():
        _, switches_before, ticks_before = before.get(task, (name, 0, 0))
        total_switches += switches - switches_before
        total_ticks += ticks - ticks_before
        per_thread[name] = per_thread.get(name, 0) + (switches - switches_before) / seconds
    return total_switches / seconds, total_ticks * 1000 / CLOCK_TICKS, per_thread


class Bench:
    def __init__(self, arguments, folder):
        self.arguments = arguments
        self.bin = Path(arguments.build).resolve() / "bin"
        self.folder = folder
        runtime = folder / "runtime"
        runtime.mkdir()
        self.environment = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                                XDG_RUNTIME_DIR=str(runtime))
        self.make_games()
        # Started last, so that nothing can fail before close() is due.
        self.xvfb = Xvfb(arguments.display)
        self.environment["DISPLAY"] = self.xvfb.display
        self.figures = []

    def make_games(self):
        folder = self.folder
        sclm2 = self.bin / "sclm2"
        first = ["'あいうえおかきくけこ'p:", "'さしすせそ'p:", "end:"]
        make_game(folder / "first", first, sclm2)
        make_game(folder / "no_wait", first, sclm2)
        subprocess.run([self.bin / "no_wait_settings", folder / "no_wait"], check=True)
        skipped = [f"'既読の文章{n:04d}'p:" for n in range(SKIPPED_MESSAGES)]
        # Control skips even unread text; the box of the missing script stops it.
        make_game(folder / "skip", ["'始まり'p:", *skipped, "load_script none.txt:", "end:"], sclm2)
        self.mark_all_read(folder / "skip")
        typed = [f"'{'あいうえおかきくけこさしすせそたちつて'}'r:" for _ in range(TYPED_LINES)]
        make_game(folder / "typing", [*typed, "'おわり'p:", "end:"], sclm2)
        fades = ["load_image sky.bmp:", "show_image:", "load_image room.bmp:", "show_image:"] * 30
        make_game(folder / "fading", [*fades, "end:"], sclm2)
        subprocess.run([sys.executable, Path(__file__).parent.parent / "examples" / "make_assets.py", folder / "fading"],
                       check=True, stdout=subprocess.DEVNULL)

    def mark_all_read(self, game):
        """Plays the game once without a window, which saves every message as read."""
        subprocess.run([self.bin / "vexrun", "--write-state", game], stdout=subprocess.DEVNULL, env=self.environment)
        if not list(game.glob("*/Yonda.dat")):
            raise SystemExit("player_bench: vexrun saved no read flags")

    def close(self):
        self.xvfb.close()

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.environment, check=True)

    def player(self, game, rectangle=FIRST_LINE):
        return Probed(self, [self.bin / "vex091", self.folder / game], rectangle)

    def bare(self, *options):
        return Probed(self, [self.bin / "bare_window", *options])

    def add(self, what, unit, player, bare=None, detail=""):
        self.figures.append((what, unit, player, bare, detail))

    def measure_first_text(self):
        def median_first_text(start):
            times = []
            for _ in range(self.arguments.runs):
                run = start()
                times.append(run.first_text() * 1000)
                run.close()
            return statistics.median(times)

        bare = median_first_text(self.bare)
        no_wait = median_first_text(lambda: self.player("no_wait"))
        self.add("first text on screen (speed ノーウェイト)", "ms", no_wait, bare)
        default_speed = median_first_text(lambda: self.player("first"))
        self.add("first text on screen (default speed, 36 ms a character)", "ms", default_speed, bare)

    def measure_click_wait(self):
        # One program at a time: a window opened over the player's takes
        # its focus, and a player without the focus pauses.
        bare_resident = self.bare_resident()
        run = self.player("first")
        run.first_text()
        time.sleep(1.0)  # the message is typed out; the mark blinks
        self.add("resident memory at the first click wait", "MB", resident_mb(run.pid), bare_resident)
        wakeups, cpu, per_thread = idle_cost(run.pid, self.arguments.seconds)
        run.close()
        bare = self.bare("--blink")
        bare.first_text()
        time.sleep(1.0)
        bare_wakeups, bare_cpu, _ = idle_cost(bare.pid, self.arguments.seconds)
        bare.close()
        span = f"{self.arguments.seconds:g} s"
        self.add("wake-ups at a click wait", "/s", wakeups, bare_wakeups, describe(per_thread))
        self.add(f"CPU over {span} at a click wait", "ms", cpu, bare_cpu)

    def bare_resident(self):
        bare = self.bare()
        bare.first_text()
        time.sleep(0.5)
        resident = resident_mb(bare.pid)
        bare.close()
        return resident

    def measure_still_wait(self):
        # Space at the click wait hides the message window until the next
        # click or key.
        run = self.player("first")
        run.first_text()
        time.sleep(1.0)
        self.xdotool("key", "space")
        time.sleep(1.0)
        wakeups, cpu, per_thread = idle_cost(run.pid, self.arguments.seconds)
        run.close()
        bare = self.bare()
        bare.first_text()
        time.sleep(1.0)
        bare_wakeups, bare_cpu, _ = idle_cost(bare.pid, self.arguments.seconds)
        bare.close()
        span = f"{self.arguments.seconds:g} s"
        self.add("wake-ups at the window-hidden view", "/s", wakeups, bare_wakeups, describe(per_thread))
        self.add(f"CPU over {span} at the window-hidden view", "ms", cpu, bare_cpu)

    def measure_skip(self):
        times = []
        for _ in range(max(1, self.arguments.runs // 2)):
            run = self.player("skip")
            run.first_text()
            time.sleep(0.5)
            watcher = watch(self, BOX_TITLE)
            pressed = time.monotonic()
            self.xdotool("keydown", "Control_L")
            fields = watcher.stdout.readline().split()
            self.xdotool("keyup", "Control_L")
            watcher.wait()
            run.close()
            if fields[0] == "white":
                times.append(float(fields[1]) - pressed)
        skipped = statistics.median(times) if times else float("nan")
        self.add(f"skipping {SKIPPED_MESSAGES} read messages with Control held", "s", skipped)

    def measure_frames(self):
        """Bytes and CPU time a frame, each size and change, the player beside the bare program."""
        xvfb = Xvfb(screen=FRAME_SCREEN)
        probe = self.folder / "display_probe"
        environment = dict(self.environment, DISPLAY=xvfb.display, LD_PRELOAD=str(self.bin / "display_probe.so"),
                           VEX_DISPLAY_PROBE=str(probe))
        try:
            for change, game, bare_option, settle in (("one typed character", "typing", "--type", 0.6),
                                                      ("a crossfade step", "fading", "--fade", 1.2)):
                for name, width, height in FRAME_SIZES:
                    (self.folder / game / "Savedata").mkdir(exist_ok=True)
                    (self.folder / game / "Savedata" / "WindowSize.dat").write_bytes(window_size_file(width, height))
                    player = frame_cost([self.bin / "vex091", self.folder / game], environment, probe, settle)
                    bare = frame_cost([self.bin / "bare_window", bare_option, str(width), str(height + 20)],
                                      environment, probe, settle)
                    self.add(f"{change} at {name}: bytes to the display", "KB", player[0] / 1024, bare[0] / 1024)
                    self.add(f"{change} at {name}: time", "ms", player[1], bare[1])
        finally:
            xvfb.close()


def frame_cost(command, environment, probe, settle, seconds=2.0):
    """Bytes handed to the display and CPU milliseconds per frame over `seconds`, `settle` s after start."""
    probe.write_bytes(bytes(16))
    process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(settle)
        bytes_before, puts_before = read_probe(probe)
        cpu_before = cpu_ns(process.pid)
        time.sleep(seconds)
        bytes_after, puts_after = read_probe(probe)
        cpu_after = cpu_ns(process.pid)
    finally:
        process.terminate()
        process.wait()
    frames = max(puts_after - puts_before, 1)
    return (bytes_after - bytes_before) / frames, (cpu_after - cpu_before) / 1e6 / frames


def describe(per_thread):
    busy = sorted(((rate, name) for name, rate in per_thread.items() if rate >= 0.05), reverse=True)
    return ", ".join(f"{name} {rate:.1f}" for rate, name in busy)


def ratio(player, bare):
    if bare is None:
        return "–"
    if bare == 0:
        return "–" if player == 0 else "∞"
    share = player / bare
    return f"{share:.3f}×" if share < 0.1 else f"{share:.2f}×"


def number(value, unit):
    if unit == "ms" and value < 10:
        return f"{value:.3f} ms"
    if unit == "s":
        return f"{value:.3f} s"
    if unit == "/s":
        return f"{value:.1f}/s"
    return f"{value:.1f} {unit}"


def padded(text, columns):
    """The text padded to `columns` terminal columns; wide characters take two."""
    width = sum(2 if unicodedata.east_asian_width(character) in "WF" else 1 for character in text)
    return text + " " * max(0, columns - width)


def print_plain(figures):
    for what, unit, player, bare, detail in figures:
        bare_text = number(bare, unit) if bare is not None else "–"
        print(f"{padded(what, 58)} {number(player, unit):>11}  bare {bare_text:>11}  ratio {ratio(player, bare)}")
        if detail:
            print(f"{'':58}   by thread: {detail}")


def print_markdown(figures):
    print("| what | vex091 | bare SDL window | ratio |")
    print("|---|---|---|---|")
    for what, unit, player, bare, _ in figures:
        bare_text = number(bare, unit) if bare is not None else "–"
        print(f"| {what} | {number(player, unit)} | {bare_text} | {ratio(player, bare)} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="the build folder (default: build)")
    parser.add_argument("--runs", type=int, default=7, help="runs of each start-up measurement (default: 7)")
    parser.add_argument("--seconds", type=float, default=10, help="length of each idle measurement (default: 10)")
    parser.add_argument("--display", type=int, help="the Xvfb display number (default: a free one)")
    parser.add_argument("--markdown", action="store_true", help="print the README's table")
    parser.add_argument("--only-frames", action="store_true", help="measure the frames alone")
    arguments = parser.parse_args()
    for program in ("Xvfb", "xdotool"):
        if not shutil.which(program):
            raise SystemExit(f"player_bench: needs {program}")

    with tempfile.TemporaryDirectory(prefix="vex-player-bench-") as folder:
        bench = Bench(arguments, Path(folder))
        try:
            if not arguments.only_frames:
                bench.measure_first_text()
                bench.measure_click_wait()
                bench.measure_still_wait()
                bench.measure_skip()
            bench.measure_frames()
        finally:
            bench.close()
    (print_markdown if arguments.markdown else print_plain)(bench.figures)


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Start-up: the program's first frame and memory beside a bare Qt window's, in one run.

Starts one Xvfb, then runs the program (tarnby --report-first-frame, on a fresh data
folder with a call sign set, after a first run that is not counted) and three bare windows (bare_window,
built with the benchmarks: an empty one, one with a line of text, which loads the fonts
as any window with words must, and one with the kinds of widgets the main window shows
but no program behind them) in turn, --runs times each, round after round so
that all see the same machine. Each reports the moment of its first frame and its
resident memory then; the script takes the time from just before it started the
process. Printed: the median time to the first frame, resident memory then and peak
resident memory of each, and the medians of the ratios taken round by round (program /
bare window). The program also starts with its German and its Japanese translation
loaded (LANGUAGE=de, LANGUAGE=ja, each on a folder of its own), and the medians of
their ratios to the English start are printed.

  startup.py TARNBY BARE_WINDOW [--runs N]
  (for example: bench/startup/startup.py build/tarnby build/bench/startup/bare_window)
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

REPORT = re.compile(rb"first-frame-ns=(\d+) resident-kib=(\d+)")


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    if not number:
        raise SystemExit("startup: Xvfb did not start")
    return xvfb, ":" + number


def run_once(command, env):
    """(ms to the first frame, resident KiB then, peak resident KiB of the process)."""
    started = time.monotonic_ns()
    process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    m = REPORT.search(out)
    if not m or process.returncode != 0:
        raise SystemExit("startup: %s ended with %d and no report" % (command[0],
                                                                      process.returncode))
    return (int(m.group(1)) - started) / 1e6, int(m.group(2)), usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tarnby")
    parser.add_argument("bare_window")
    parser.add_argument("--runs", type=int, default=20)
    args = parser.parse_args()
    if not shutil.which("Xvfb"):
        raise SystemExit("startup: Xvfb is needed (Debian package xvfb)")

    xvfb, display = start_xvfb()
    runtime = tempfile.TemporaryDirectory(prefix="tarnby-startup-run-")
    os.chmod(runtime.name, 0o700)
    folder = tempfile.TemporaryDirectory(prefix="tarnby-startup-")
    translated = {lang: tempfile.TemporaryDirectory(prefix="tarnby-startup-%s-" % lang)
                  for lang in ("de", "ja")}
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
               XDG_RUNTIME_DIR=runtime.name, DBUS_SESSION_BUS_ADDRESS="disabled:")
    commands = {
        "tarnby": [os.path.abspath(args.tarnby), "--report-first-frame", "--data-dir",
                   folder.name],
        "tarnby, LANGUAGE=de": [os.path.abspath(args.tarnby), "--report-first-frame",
                                "--data-dir", translated["de"].name],
        "tarnby, LANGUAGE=ja": [os.path.abspath(args.tarnby), "--report-first-frame",
                                "--data-dir", translated["ja"].name],
        "bare window": [os.path.abspath(args.bare_window)],
        "bare, text": [os.path.abspath(args.bare_window), "--text"],
        "bare, same widgets": [os.path.abspath(args.bare_window), "--widgets"],
    }
    # A configured station, as on every start but the very first (at that one Setup opens
    # over the window, which is not what a start costs).
    settings = b"HOME_CALLSIGN=G4XYZ\r\nCOMMS_TYPE=NONE\r\nUNPROTO=WIDE2-2\r\nUIVIEW32=true\r\n"
    with open(os.path.join(folder.name, "tarnby.ini"), "wb") as ini:
        ini.write(settings)
    for lang, place in translated.items():
        with open(os.path.join(place.name, "tarnby.ini"), "wb") as ini:
            ini.write(settings + b"LANGUAGE=" + lang.encode() + b"\r\n")
    results = {name: [] for name in commands}
    try:
        for command in commands.values():  # writes the first tarnby.ini; warms the caches
            run_once(command, env)
        for _ in range(args.runs):
            for name, command in commands.items():
                results[name].append(run_once(command, env))
    finally:
        xvfb.terminate()
        xvfb.wait()

    def median(name, i):
        return statistics.median(r[i] for r in results[name])

    def ratio(name, i):
        return statistics.median(a[i] / b[i] for a, b in zip(results["tarnby"], results[name]))

    def against_english(name, i):
        return statistics.median(a[i] / b[i] for a, b in zip(results[name], results["tarnby"]))

    print("start-up under Xvfb, %d runs each, medians:" % args.runs)
    print("  %-28s %11s %15s %15s" % ("", "first frame", "resident then", "peak resident"))
    for name in commands:
        print("  %-28s %8.1f ms %11.1f MiB %11.1f MiB"
              % (name, median(name, 0), median(name, 1) / 1024, median(name, 2) / 1024))
    for name in ("tarnby, LANGUAGE=de", "tarnby, LANGUAGE=ja"):
        print("  %-28s %10.2fx %14.2fx %14.2fx"
              % (name + " / English", against_english(name, 0), against_english(name, 1),
                 against_english(name, 2)))
    for name in ("bare window", "bare, text", "bare, same widgets"):
        print("  %-28s %10.2fx %14.2fx %14.2fx"
              % ("tarnby / " + name, ratio(name, 0), ratio(name, 1), ratio(name, 2)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Runs every `tarnby ...` command of README.md's code blocks exactly as written.

Usage: readme_commands.py TARNBY_BINARY README.md [--list]

A command is a line of a fenced code block that starts with `tarnby ` or
`sudo -u tarnby tarnby ` (a line ending in a backslash goes on on the next one; a
`# comment` after the command is dropped). Each block runs in order in a scratch
folder of its own, with these mechanical changes only, so that no recipe touches this
computer's own files:

- `sudo -u tarnby ` in front is dropped (the test runs as whoever runs it);
- the system's data folder `/var/lib/tarnby` becomes the block's scratch folder;
- `HOME`, `XDG_DATA_HOME` and `XDG_CONFIG_HOME` point into the scratch folder, so a
  command without `--data-dir` uses a fresh per-user data folder;
- `tarnby` is the program built beside the tests.

Each command must exit 0. A command that starts a station (`--headless`, or the window
without an option that exits) runs until it has said it is running, then is stopped
with SIGTERM and must still exit 0.
"""

import os
import re
import shlex
import signal
import subprocess
import sys
import tempfile
import time

SYSTEM_DATA_FOLDER = "/var/lib/tarnby"
ONE_SHOT_OPTIONS = ("--set", "--show-settings", "--make-certificate", "--help", "--help-all",
                    "--version")
START_BOUND_S = 60
STOP_BOUND_S = 30


def code_blocks(readme):
    """The fenced code blocks' lines, block by block."""
    blocks, current = [], None
    for line in readme.splitlines():
        if line.lstrip().startswith("```"):
            if current is None:
                current = []
            else:
                blocks.append(current)
                current = None
        elif current is not None:
            current.append(line)
    return blocks


def commands_of(block):
    """The block's tarnby commands, continuation lines joined, comments dropped."""
    commands, pending = [], None
    for line in block:
        text = line.strip() if pending is None else pending + " " + line.strip()
        if text.endswith("\\"):
            pending = text[:-1].rstrip()
            continue
        pending = None
        words = shlex.split(text, comments=True)
        if words[:3] == ["sudo", "-u", "tarnby"]:
            words = words[3:]
        if words[:1] == ["tarnby"]:
            commands.append((text, words))
    return commands


def environment(scratch):
    env = dict(os.environ)
    env.update({
        "HOME": scratch,
        "XDG_DATA_HOME": os.path.join(scratch, "data"),
        "XDG_CONFIG_HOME": os.path.join(scratch, "config"),
        "QT_QPA_PLATFORM": "offscreen",
    })
    runtime = os.path.join(scratch, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env["XDG_RUNTIME_DIR"] = runtime
    return env


def run_station(argv, env):
    """Starts a station, waits until it runs, stops it with SIGTERM."""
    process = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True)
    said = ""
    if "--headless" in argv:
        # The headless station's first line says it runs; the rest comes within a second.
        deadline = time.monotonic() + START_BOUND_S
        while "running headless" not in said and time.monotonic() < deadline:
            line = process.stderr.readline()
            if not line:
                break
            said += line
        running = "running headless" in said
    else:
        # A window says nothing: it runs when it is still there after a few seconds.
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            pass
        running = process.poll() is None
    if running:
        time.sleep(1)
        process.send_signal(signal.SIGTERM)
    try:
        out, err = process.communicate(timeout=STOP_BOUND_S)
    except subprocess.TimeoutExpired:
        process.kill()
        out, err = process.communicate()
        return 1, out, said + err + "\n(did not stop on SIGTERM)"
    if not running:
        return process.returncode or 1, out, said + err + "\n(did not start)"
    return process.returncode, out, said + err


def run(binary, words, scratch):
    argv = [binary] + [scratch if w == SYSTEM_DATA_FOLDER else w for w in words[1:]]
    env = environment(scratch)
    if any(option in argv for option in ONE_SHOT_OPTIONS):
        done = subprocess.run(argv, env=env, capture_output=True, text=True,
                              timeout=START_BOUND_S)
        return done.returncode, done.stdout, done.stderr
    return run_station(argv, env)


def main():
    binary, readme_path = sys.argv[1], sys.argv[2]
    with open(readme_path, encoding="utf-8") as f:
        blocks = [commands_of(b) for b in code_blocks(f.read())]
    blocks = [b for b in blocks if b]
    if "--list" in sys.argv:
        for block in blocks:
            for text, _ in block:
                print(text)
            print()
        return 0
    if not blocks:
        print("no tarnby command found in the README's code blocks")
        return 1
    failed = 0
    for block in blocks:
        with tempfile.TemporaryDirectory(prefix="tarnby-readme-") as scratch:
            for text, words in block:
                code, out, err = run(binary, words, scratch)
                if code == 0:
                    print(f"ok: {text}")
                else:
                    failed += 1
                    print(f"FAILED (exit {code}): {text}\n--- stdout\n{out}--- stderr\n{err}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

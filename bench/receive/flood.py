#!/usr/bin/env python3
"""Receive flood: how much CPU and memory a headless station spends on a stream of traffic.

A stand-in server (APRS-IS, or with --link agw an AGW Packet Engine) on a loopback port
waits for the station's log-on, then writes --lines lines as fast as loopback takes them:
position reports from --stations stations, with one line in --every a numbered message
to the station. The last line is a message numbered 99999; when its ack comes back the
station has read everything. Printed:
  - CPU-seconds of the station (user + system) per million lines, counted from the
    log-on to the last ack (start-up left out), and lines per CPU-second;
  - the station's peak resident memory (VmHWM) over its whole run;
  - how many messages it acknowledged: all of them, or the run fails.

With --link console a telnet client floods the station's console instead: --lines lines
of typing that is no command, read back as fast as the station answers, then a log-on
whose "Logged On" says that the station has read everything.

  flood.py TARNBY [--link aprs-is|agw|console] [--lines N] [--stations N] [--every N]
"""
import argparse
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "soak"))
from probes import cpu_seconds, free_console_port, status_kib  # noqa: E402
from stand_ins import HOME, LINKS, PEER, tnc2  # noqa: E402

END_ID = 99999  # the number of the last message, which no other takes


def position_lines(stations, path):
    """Ten position reports for each station, in the forms APRS-IS carries most."""
    lines = []
    for n in range(stations * 10):
        i = n % stations
        call = b"%s%d%s-%d" % ((b"DL", b"G", b"K", b"VK", b"JA", b"F")[i % 6], i % 10,
                               b"".join(bytes([65 + (i // 26 ** k) % 26]) for k in range(3)),
                               i % 16)
        lat = b"%02d%02d.%02dN" % (30 + i % 40, n % 60, i % 100)
        lon = b"%03d%02d.%02dE" % (i % 180, (n * 7) % 60, (i * 3) % 100)
        if i % 3 == 0:
            info = b"!%s/%s>%03d/%03d/A=%06d" % (lat, lon, n % 360, i % 120, i % 3000)
            via = b"WIDE1-1,WIDE2-1,qAR,IGATE-%d" % (i % 50) if path == b"TCPIP*,qAC,T2SOAK" \
                else b"WIDE1-1,WIDE2-1"
            lines.append(tnc2(call, b"APOTW1", via, info))
        elif i % 3 == 1:
            info = b"=%s/%s-PHG2360 station %d on the air" % (lat, lon, i)
            lines.append(tnc2(call, b"APDR15", path, info))
        else:
            info = b"@%02d%02d%02dz%s/%s_%03d/%03dg005t077r000p000h50b10243" % (
                n % 24, n % 60, i % 60, lat, lon, n % 360, i % 20)
            lines.append(tnc2(call, b"APRS", path, info))
    return lines


def console_flood(tarnby, lines):
    folder = tempfile.TemporaryDirectory(prefix="tarnby-flood-")
    port = free_console_port()
    with open(os.path.join(folder.name, "tarnby.ini"), "wb") as f:
        f.write(b"COMMS_TYPE=NONE\r\nREMOTE_ENABLED=true\r\nREMOTE_PORT=%d\r\n"
                b"ACTUAL_USERNAME=flood\r\nACTUAL_PASSWORD=floodpass\r\n" % port)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    station = subprocess.Popen([tarnby, "--headless", "--data-dir", folder.name],
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, env=env)
    try:
        deadline = time.monotonic() + 30
        while True:
            try:
                client = socket.create_connection(("127.0.0.1", port), timeout=1)
                break
            except OSError:
                if time.monotonic() > deadline or station.poll() is not None:
                    raise SystemExit("flood: the console never opened")
                time.sleep(0.1)
        client.settimeout(None)
        answers = bytearray()
        done = threading.Event()

        def drain():
            while not done.is_set():
                data = client.recv(1 << 20)
                if not data:
                    break
                answers.extend(data[-64:])
                del answers[:-64]
                if b"Logged On" in answers:
                    done.set()
        reader = threading.Thread(target=drain, daemon=True)
        reader.start()
        block = b"".join(b"no such command %d with some words after it\r" % n
                         for n in range(1000))
        cpu_start = cpu_seconds(station.pid)
        wall_start = time.monotonic()
        sent = 0
        try:
            for _ in range(max(1, lines // 1000)):
                client.sendall(block)
                sent += 1000
            client.sendall(b"LOGON flood floodpass\r")
            if not done.wait(300):
                raise SystemExit("flood: the station never answered the log-on")
        except (ConnectionResetError, BrokenPipeError):
            # The station echoes every character and answers every line: a client that
            # reads that back more slowly than it types is let go (its unread answers
            # are bounded).
            print("flood: the station closed the console after %d lines: this client read "
                  "its answers too slowly" % sent)
        lines = sent
        cpu = cpu_seconds(station.pid) - cpu_start
        wall = time.monotonic() - wall_start
        peak = status_kib(station.pid, "VmHWM")
        client.close()
    finally:
        if station.poll() is None:
            station.terminate()
            station.wait(15)
    print("flood over the console: %d lines in %.2f s" % (lines, wall))
    print("  station CPU: %.2f s, %.3f CPU-seconds per million lines"
          % (cpu, cpu * 1e6 / max(lines, 1)))
    print("  peak resident memory: %.1f MiB" % (peak / 1024))
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tarnby")
    parser.add_argument("--link", choices=sorted(LINKS) + ["console"], default="aprs-is")
    parser.add_argument("--lines", type=int, default=5_000_000)
    parser.add_argument("--stations", type=int, default=5000)
    parser.add_argument("--every", type=int, default=1000,
                        help="one line in so many is a message to the station")
    args = parser.parse_args()
    if args.link == "console":
        return console_flood(args.tarnby, args.lines)

    server = LINKS[args.link]()
    folder = tempfile.TemporaryDirectory(prefix="tarnby-flood-")
    with open(os.path.join(folder.name, "tarnby.ini"), "wb") as f:
        f.write((server.settings() + "HOME_CALLSIGN=%s\r\nREMOTE_ENABLED=false\r\n"
                 % HOME).encode())
    # A few contacts among the stations heard, as a user has.
    with open(os.path.join(folder.name, "contacts.lst"), "wb") as f:
        f.write(b"\"%s\",\"Peer\",\"\"\r\n\"DL1BBA-1\",\"Anna\",\"\"\r\n" % PEER.encode())
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    station = subprocess.Popen([args.tarnby, "--headless", "--data-dir", folder.name],
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, env=env)
    try:
        server.accept(30)
        if not server.ready.wait(30):
            raise SystemExit("flood: the station never %s" % server.ready_what)
        time.sleep(0.3)
        # Blocks of `every - 1` position lines made once, so that the stand-in writes
        # faster than the station can read.
        filler = [server.encode(l) for l in position_lines(args.stations, server.path)]
        per_block = args.every - 1
        blocks = [b"".join(filler[j:j + per_block])
                  for j in range(0, len(filler) - per_block + 1, per_block)]
        units = max(1, args.lines // args.every)
        cpu_start = cpu_seconds(station.pid)
        wall_start = time.monotonic()
        for n in range(1, units + 1):
            number = END_ID if n == units else n % (END_ID - 1)
            message = server.encode(tnc2(PEER.encode(), b"APRS", server.path,
                                         b":%-9s:flood %d{%d" % (HOME.encode(), n, number)))
            server.send(blocks[n % len(blocks)] + message)
        lines = units * args.every
        messages = units
        # The last ack says that the station has read everything.
        deadline = time.monotonic() + 300
        while END_ID not in server.acked_in and time.monotonic() < deadline:
            if station.poll() is not None:
                raise SystemExit("flood: the station exited with %d" % station.returncode)
            time.sleep(0.01)
        cpu = cpu_seconds(station.pid) - cpu_start
        wall = time.monotonic() - wall_start
        peak = status_kib(station.pid, "VmHWM")
        acked = len(server.acked_in)
    finally:
        if station.poll() is None:
            station.terminate()
            station.wait(15)
    print("flood over %s: %d lines (%d stations, %d messages to the station) in %.2f s"
          % (args.link, lines, args.stations, messages, wall))
    print("  station CPU: %.2f s, %.3f CPU-seconds per million lines, %.2f M lines per "
          "CPU-second" % (cpu, cpu * 1e6 / lines, lines / cpu / 1e6 if cpu else 0))
    print("  peak resident memory: %.1f MiB" % (peak / 1024))
    print("  acknowledged: %d of %d numbered messages" % (acked, messages))
    if END_ID not in server.acked_in or acked < min(messages, END_ID - 1):
        print("flood: FAIL: messages were not acknowledged")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

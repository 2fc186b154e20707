#!/usr/bin/env python3
"""Soak: a headless station fed by a stand-in server for a given time.

The stand-in (an APRS-IS server, or with --link agw an AGW Packet Engine) listens on a
loopback port, answers the station's log-on or requests, and sends it --rate packets a
second of traffic with messages and acks for the station mixed in. A console client
sends a message through the station every few seconds, which the stand-in acknowledges.
RSS and CPU of the station are printed at intervals. The run fails when:
  - a message to the station is not acknowledged or not shown (standard error),
  - a message of the station is sent again well after it was acknowledged (its ack was
    lost or ignored); a retry that crosses the ack on its way is counted, not failed,
  - the station drops the connection or exits, or breaks the link's protocol,
  - its resident memory keeps growing after the warm-up.

  soak.py TARNBY SECONDS [--link aprs-is|agw] [--rate N] [--traffic FILE]
"""
import argparse
import os
import re
import socket
import subprocess
import sys
import tempfile
import threading
import time

from probes import cpu_seconds, free_console_port, status_kib
from stand_ins import HOME, LINKS, PEER, tnc2

CONSOLE_USER, CONSOLE_PASSWORD = "soak", "soakpass"


def traffic_lines(path, made_up_path):
    """TNC2 lines that are not for the station: a file's, or made-up positions."""
    if path:
        with open(path, "rb") as f:
            lines = [l.rstrip(b"\r\n") for l in f if l.strip() and not l.startswith(b"#")]
        lines = [l for l in lines if HOME.encode() not in l]
        if lines:
            return lines
    return [tnc2(b"W%dXYZ-%d" % (i % 10, i % 16), b"APRS", made_up_path,
                 b"!49%02d.50N/072%02d.75W-soak position" % (i % 60, i % 60))
            for i in range(1000)]


class Station:
    """The real program, headless, and what it prints."""

    def __init__(self, binary, folder):
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        self.process = subprocess.Popen(
            [binary, "--headless", "--data-dir", folder],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
        self.shown = set()
        self.log_tail = []
        threading.Thread(target=self._read_log, daemon=True).start()

    def _read_log(self):
        pattern = re.compile(r" %s: soak in (\d+)$" % PEER)
        for raw in self.process.stderr:
            line = raw.decode("latin-1").rstrip("\n")
            self.log_tail = (self.log_tail + [line])[-20:]
            m = pattern.search(line)
            if m:
                self.shown.add(int(m.group(1)))

    def sample(self):
        """(resident bytes, CPU seconds) of the process."""
        pid = self.process.pid
        return status_kib(pid, "VmRSS") * 1024, cpu_seconds(pid)


def console_sender(port, stop, sent):
    """Logs on to the station's console and sends a message every two seconds."""
    with socket.create_connection(("127.0.0.1", port), timeout=10) as s:
        s.sendall(b"LOGON %s %s\r" % (CONSOLE_USER.encode(), CONSOLE_PASSWORD.encode()))
        n = 0
        while not stop.wait(2.0):
            n += 1
            s.sendall(b"SEND %s soak out %d\r" % (PEER.encode(), n))
            sent.append(time.monotonic())
            try:
                s.settimeout(0.01)
                while s.recv(65536):
                    pass
            except OSError:
                pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tarnby")
    parser.add_argument("seconds", type=int)
    parser.add_argument("--link", choices=sorted(LINKS), default="aprs-is",
                        help="what the station connects to (default aprs-is)")
    parser.add_argument("--rate", type=int, default=500, help="packets a second")
    parser.add_argument("--traffic", help="a file of APRS-IS lines to feed (default: made up)")
    parser.add_argument("--interval", type=float, default=0, help="seconds between samples")
    args = parser.parse_args()
    interval = args.interval or max(5.0, args.seconds / 12)
    warm_up = min(30.0, args.seconds / 4)

    folder = tempfile.TemporaryDirectory(prefix="tarnby-soak-")
    server = LINKS[args.link]()
    console_port = free_console_port()
    with open(os.path.join(folder.name, "tarnby.ini"), "wb") as f:
        f.write((server.settings() +
                 "HOME_CALLSIGN=%s\r\nREMOTE_ENABLED=true\r\nREMOTE_PORT=%d\r\n"
                 "ACTUAL_USERNAME=%s\r\nACTUAL_PASSWORD=%s\r\n"
                 % (HOME, console_port, CONSOLE_USER, CONSOLE_PASSWORD)).encode())
    station = Station(args.tarnby, folder.name)
    failures = []
    stop = threading.Event()
    try:
        server.accept(30)
        if not server.ready.wait(30):
            raise SystemExit("soak: the station never %s" % server.ready_what)
        time.sleep(0.5)
        filler = [u for u in map(server.encode, traffic_lines(args.traffic, server.path)) if u]
        console_sent = []
        threading.Thread(target=console_sender, args=(console_port, stop, console_sent),
                         daemon=True).start()

        batch = max(1, args.rate // 50)     # packets per 20 ms tick
        every_message = 250                  # one message to the station in so many packets
        sent_in = {}                         # id -> when sent
        start = time.monotonic()
        next_tick, next_sample = start, start + interval
        line_no, samples = 0, []
        last_cpu, last_time = station.sample()[1], start
        print("soak: %d s at %d packets/s over %s, station pid %d, data %s"
              % (args.seconds, args.rate, args.link, station.process.pid, folder.name), flush=True)
        while True:
            now = time.monotonic()
            if now - start >= args.seconds:
                break
            if station.process.poll() is not None:
                failures.append("the station exited with %d" % station.process.returncode)
                break
            if server.closed:
                failures.append("the station closed the connection")
                break
            units = []
            for _ in range(batch):
                line_no += 1
                if line_no % every_message == 0:
                    mid = line_no // every_message
                    sent_in[mid] = now
                    info = b":%-9s:soak in %d{%d" % (HOME.encode(), mid, mid)
                    units.append(server.encode(tnc2(PEER.encode(), b"APRS", server.path, info)))
                elif line_no % every_message == every_message // 2:
                    # An ack for a number the station never used: ignored.
                    info = b":%-9s:ack%d" % (HOME.encode(), 90000 + line_no % 999)
                    units.append(server.encode(tnc2(b"W9XX", b"APRS", server.path, info)))
                else:
                    units.append(filler[line_no % len(filler)])
            server.send(b"".join(units))
            if now >= next_sample:
                rss, cpu = station.sample()
                samples.append((now - start, rss))
                with server.lock:
                    acked = len(server.acked_in)
                    out = len(server.sent_out)
                print("t=%5.0fs rss=%7.1f MiB cpu=%5.1f%% packets=%d to-station=%d acked=%d "
                      "shown=%d from-station=%d"
                      % (now - start, rss / 2**20, 100 * (cpu - last_cpu) / (now - last_time),
                         line_no, len(sent_in), acked, len(station.shown), out), flush=True)
                last_cpu, last_time = cpu, now
                next_sample += interval
            next_tick += 0.02
            delay = next_tick - time.monotonic()
            if delay > 0:
                time.sleep(delay)
        stop.set()

        # Whatever is still in flight gets a few seconds.
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            with server.lock:
                if set(sent_in) <= server.acked_in and set(sent_in) <= station.shown:
                    break
            time.sleep(0.2)
        with server.lock:
            not_acked = sorted(set(sent_in) - server.acked_in)
            late = sorted(server.late_resends)
            early = server.early_resends
            out = len(server.sent_out)
            failures += ["the station sent " + p for p in server.problems]
        not_shown = sorted(set(sent_in) - station.shown)
        if not_acked:
            failures.append("%d messages to the station not acknowledged: %s"
                            % (len(not_acked), not_acked[:10]))
        if not_shown:
            failures.append("%d messages to the station not shown: %s"
                            % (len(not_shown), not_shown[:10]))
        if late:
            failures.append("the station resent %d messages after their ack: %s" % (len(late), late[:10]))
        if len(console_sent) and out < len(console_sent) - 1:
            failures.append("only %d of %d console messages went out" % (out, len(console_sent)))

        # Memory: after the warm-up, resident size must level off.
        steady = [rss for t, rss in samples if t >= warm_up]
        if len(steady) >= 3:
            growth = steady[-1] - steady[0]
            allowed = max(4 * 2**20, steady[0] // 10)
            rising = all(b > a for a, b in zip(steady, steady[1:]))
            print("soak: rss after warm-up %.1f MiB, at the end %.1f MiB (%+.1f MiB)"
                  % (steady[0] / 2**20, steady[-1] / 2**20, growth / 2**20))
            if growth > allowed or (rising and growth > allowed // 4):
                failures.append("resident memory keeps growing: %+.1f MiB after the warm-up"
                                % (growth / 2**20))
        print("soak: %d packets, %d messages to the station (acked %d, shown %d), %d from it"
              " (%d retried as their ack crossed them)"
              % (line_no, len(sent_in), len(sent_in) - len(not_acked),
                 len(sent_in) - len(not_shown), out, early))
    finally:
        stop.set()
        if station.process.poll() is None:
            station.process.terminate()
            try:
                station.process.wait(15)
            except subprocess.TimeoutExpired:
                station.process.kill()
                failures.append("the station did not stop on SIGTERM")
    if failures:
        for f in failures:
            print("soak: FAIL: " + f)
        print("soak: the station's last lines:\n  " + "\n  ".join(station.log_tail))
        return 1
    print("soak: PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())

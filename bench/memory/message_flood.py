#!/usr/bin/env python3
"""Memory under a flood of distinct messages: how much a headless station grows.

A stand-in APRS-IS server on a loopback port waits for the station's log-on, then writes
--messages distinct numbered messages to the station from --senders stations (each sender
in turn, so that with as many senders as messages every message opens a conversation of
its own). The last message comes from the stand-in's PEER; its ack says that the station
has read everything. The station's resident memory (VmRSS) is read after its log-on and
again after the flood. The browser face runs, so that the counts can be checked through
it afterwards: the unread total must be the number of messages, the conversation list the
most recent senders, newest first, and "earlier" (asked without `before`) must read the
first sender's newest lines back from the archive, in order. Printed: the resident memory
after the log-on and after the flood, the growth, and the checks.

  message_flood.py TARNBY [--messages N] [--senders N]
"""
import argparse
import http.cookiejar
import json
import os
import subprocess
import sys
import tempfile
import time
import urllib.request

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "soak"))
from probes import free_console_port, status_kib  # noqa: E402
from stand_ins import HOME, PEER, AprsIsServer, tnc2  # noqa: E402

END_ID = 99999  # the number of the last message, which no other takes
LISTED = 5000   # conversations the station lists (ConversationStore::maxConversations)


def sender(i):
    """Distinct call signs of six characters: two letters, a digit, three letters."""
    letters = "".join(chr(65 + (i // 26 ** k) % 26) for k in range(5))
    return "%s%d%s" % (letters[:2], (i // 26 ** 5) % 10, letters[2:])


class Web:
    def __init__(self, port):
        self.base = "http://127.0.0.1:%d" % port
        self.opener = urllib.request.build_opener(
            urllib.request.HTTPCookieProcessor(http.cookiejar.CookieJar()))

    def call(self, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.base + path, data=data, headers={
            "Content-Type": "application/json"})
        with self.opener.open(request, timeout=60) as answer:
            text = answer.read()
            return json.loads(text) if text else {}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tarnby")
    parser.add_argument("--messages", type=int, default=300_000)
    parser.add_argument("--senders", type=int, default=300_000)
    args = parser.parse_args()

    server = AprsIsServer()
    web_port = free_console_port()
    folder = tempfile.TemporaryDirectory(prefix="tarnby-memory-")
    with open(os.path.join(folder.name, "tarnby.ini"), "wb") as f:
        f.write((server.settings() + "HOME_CALLSIGN=%s\r\nREMOTE_ENABLED=false\r\n"
                 "WEB_ENABLED=true\r\nWEB_PORT=%d\r\nACTUAL_USERNAME=bench\r\n"
                 "ACTUAL_PASSWORD=bench-pass\r\n" % (HOME, web_port)).encode())
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    station = subprocess.Popen([args.tarnby, "--headless", "--data-dir", folder.name],
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, env=env)
    failures = []
    try:
        server.accept(30)
        if not server.ready.wait(30):
            raise SystemExit("message_flood: the station never logged on")
        time.sleep(1)
        before = status_kib(station.pid, "VmRSS")
        wall_start = time.monotonic()
        batch = []
        for n in range(args.messages - 1):
            call = sender(n % args.senders).encode()
            batch.append(server.encode(tnc2(call, b"APRS", server.path, b":%-9s:flood %d{%d"
                                            % (HOME.encode(), n, n % (END_ID - 1) + 1))))
            if len(batch) == 1000:
                server.send(b"".join(batch))
                batch = []
        batch.append(server.encode(tnc2(PEER.encode(), b"APRS", server.path,
                                        b":%-9s:flood end{%d" % (HOME.encode(), END_ID))))
        server.send(b"".join(batch))
        deadline = time.monotonic() + 600
        while END_ID not in server.acked_in and time.monotonic() < deadline:
            if station.poll() is not None:
                raise SystemExit("message_flood: the station exited with %d"
                                 % station.returncode)
            time.sleep(0.05)
        if END_ID not in server.acked_in:
            raise SystemExit("message_flood: the last message was never acknowledged")
        wall = time.monotonic() - wall_start
        time.sleep(1)
        after = status_kib(station.pid, "VmRSS")
        peak = status_kib(station.pid, "VmHWM")

        web = Web(web_port)
        web.call("/api/logon", {"username": "bench", "password": "bench-pass"})
        state = web.call("/api/state")
        peers = [c["peer"] for c in state["conversations"]]
        distinct = min(args.senders, args.messages - 1) + 1
        if state["unreadTotal"] != args.messages:
            failures.append("unread total %d, not %d" % (state["unreadTotal"], args.messages))
        if len(peers) != min(distinct, LISTED):
            failures.append("%d conversations listed" % len(peers))
        newest = [PEER] + [sender((args.messages - 2 - k) % args.senders)
                           for k in range(min(distinct, LISTED) - 1)]
        if args.senders >= args.messages and peers[:len(newest)] != newest:
            failures.append("the list is not the newest senders, newest first")
        earliest = sender(0)
        earlier = web.call("/api/messages/earlier?peer=%s&limit=5" % earliest)
        pages = 1
        while not earlier["messages"] and earlier["next"] and pages < 10000:
            earlier = web.call("/api/messages/earlier?peer=%s&limit=5&before=%d"
                               % (earliest, earlier["next"]))
            pages += 1
        texts = [line["text"] for line in earlier["messages"]]
        # The sender's newest lines, oldest first: with as many senders as messages, its
        # only one, long gone from the station's memory.
        expected = ["flood %d" % n for n in range(0, args.messages - 1, args.senders)][-5:]
        if texts != expected:
            failures.append("earlier gave %s for %s, not %s" % (texts, earliest, expected))
    finally:
        if station.poll() is None:
            station.terminate()
            station.wait(15)
    print("message flood over APRS-IS: %d distinct messages from %d senders in %.1f s"
          % (args.messages, min(args.senders, args.messages - 1) + 1, wall))
    print("  resident memory: %.1f MiB after log-on, %.1f MiB after the flood: grew by %.1f MiB"
          " (peak %.1f MiB)" % (before / 1024, after / 1024, (after - before) / 1024,
                                peak / 1024))
    print("  unread total %d, %d conversations listed, %s's lines read back from the archive "
          "after %d page(s)" % (state["unreadTotal"], len(peers), earliest, pages))
    for failure in failures:
        print("message_flood: FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

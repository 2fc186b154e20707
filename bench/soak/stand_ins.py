"""The servers the soaked station connects to, one for each link it can use.

Each takes traffic as TNC2 text lines ("FROM>TO,PATH:INFO") and hands them to the
station in its own protocol; each reads what the station sends, records its acks and
its messages to PEER, and acknowledges the messages from PEER. They share:
  port, ready (set once the station can be fed), closed, lock, acked_in, sent_out,
  problems, path, settings(), accept(), encode(line), send(bytes).
"""
import re
import socket
import struct
import threading
import time

HOME = "K0SOAK"
PEER = "K1SRC"

# The information field of what the station sends to PEER: an ack of a message from
# PEER, or a message typed at the console (number N, the station's message id).
ACK_OUT = re.compile(rb"^:%s *:ack(\d+)$" % PEER.encode())
MESSAGE_OUT = re.compile(rb"^:%s *:soak out (\d+\{\w+)$" % PEER.encode())
# How long after its ack a resend still counts as one that crossed the ack on its way.
RESEND_RACE_SECONDS = 5


def tnc2(source, destination, path, info):
    return b"%s>%s%s:%s" % (source, destination, b"," + path if path else b"", info)


class StandIn:
    """One client, the station. Subclasses read its bytes in received()."""
    path = b""          # the path of the packets made up for the station
    ready_what = ""     # what the station does that makes `ready`, for the failure text

    def __init__(self):
        self.listener = socket.socket()
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(1)
        self.port = self.listener.getsockname()[1]
        self.conn = None
        self.acked_in = set()       # ids of our messages the station acknowledged
        self.sent_out = {}          # "N{id}" -> times the station sent that message
        self.acked_at = {}          # "N{id}" -> when the stand-in first acknowledged it
        self.early_resends = 0      # resends that crossed the ack on its way
        self.late_resends = []      # "N{id}" of messages resent well after their ack
        self.problems = []          # protocol faults seen in what the station sent
        self.lock = threading.Lock()
        self.closed = False
        self.ready = threading.Event()

    def accept(self, timeout):
        self.listener.settimeout(timeout)
        self.conn, _ = self.listener.accept()
        self.conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            data = self.conn.recv(65536)
            if not data:
                self.closed = True
                return
            self.received(data)

    def send(self, data):
        with self.lock:
            self.conn.sendall(data)

    def problem(self, text):
        with self.lock:
            if text not in self.problems:
                self.problems.append(text)

    def from_station(self, info):
        """One packet the station sent, by its information field."""
        if (m := ACK_OUT.match(info)):
            with self.lock:
                self.acked_in.add(int(m.group(1)))
        elif (m := MESSAGE_OUT.match(info)):
            key = m.group(1)
            now = time.monotonic()
            with self.lock:
                self.sent_out[key] = self.sent_out.get(key, 0) + 1
                # The station's retry timer runs on its own, so a tick may fall between
                # a message and its ack over loopback and send it again at once: that is
                # no fault. A resend seconds after the ack means the ack was lost or
                # ignored (the tick that sends it falls anywhere up to 35 s later).
                if key in self.acked_at:
                    if now - self.acked_at[key] < RESEND_RACE_SECONDS:
                        self.early_resends += 1
                    else:
                        self.late_resends.append(key.decode())
                else:
                    self.acked_at[key] = now
            number = key.split(b"{")[1]  # acknowledged exactly as written
            self.send(self.encode(tnc2(PEER.encode(), b"APRS", self.path,
                                       b":%-9s:ack%s" % (HOME.encode(), number))))


class AprsIsServer(StandIn):
    """An APRS-IS server: log-on, then lines ended by CR LF both ways."""
    path = b"TCPIP*,qAC,T2SOAK"
    ready_what = "logged on"

    def __init__(self):
        super().__init__()
        self.buffer = b""

    def settings(self):
        return ("COMMS_TYPE=Internet\r\nNET_HOST=127.0.0.1\r\nNET_PORT=%d\r\n"
                "NET_VALIDATION_CODE=12345\r\n" % self.port)

    def encode(self, line):
        return line + b"\r\n"

    def received(self, data):
        self.buffer += data
        *lines, self.buffer = re.split(rb"\r\n|\n|\r", self.buffer)
        for line in lines:
            if line.startswith(b"user "):
                self.send(b"# logresp %s verified, server SOAK\r\n" % HOME.encode())
                self.ready.set()
                continue
            header, colon, info = line.partition(b":")
            if colon and header == b"%s>APRS" % HOME.encode():
                self.from_station(info)


class AgwEngine(StandIn):
    """An AGW Packet Engine on radio port 1: answers the version and port requests,
    sends what it hears as monitor text ("U" frames) once monitoring is on, and shows
    the station each frame it transmits for it as a "T" frame, as Dire Wolf does."""
    path = b"WIDE1-1*,WIDE2-1"
    ready_what = "switched monitoring on"
    unproto = b"WIDE2-2"

    HEADER = struct.Struct("<B3xcxBx10s10sII")

    def __init__(self):
        super().__init__()
        self.buffer = b""
        self.monitoring = False

    def settings(self):
        return ("COMMS_TYPE=AGW\r\nAGW_HOST=127.0.0.1\r\nAGW_PORT=%d\r\nAGW_TX_PORT=1\r\n"
                "UNPROTO=%s\r\n" % (self.port, self.unproto.decode()))

    @classmethod
    def frame(cls, kind, data, call_from=b"", call_to=b"", pid=0):
        return cls.HEADER.pack(0, kind, pid, call_from[:10], call_to[:10], len(data), 0) + data

    @classmethod
    def monitor_frame(cls, line, kind=b"U"):
        """A TNC2 line as the engine shows a UI frame it heard (or sent), or None."""
        header, colon, info = line.partition(b":")
        source, arrow, rest = header.partition(b">")
        if not (colon and arrow and source and rest):
            return None
        destination, _, via = rest.partition(b",")
        text = b" 1:Fm %s To %s%s <UI pid=F0 Len=%d PF=0 >[%s]\r%s\r\0" % (
            source, destination, b" Via " + via if via else b"", len(info),
            time.strftime("%H:%M:%S").encode(), info)
        return cls.frame(kind, text, source, destination)

    def encode(self, line):
        return (self.monitor_frame(line) or b"") if self.monitoring else b""

    def received(self, data):
        self.buffer += data
        while len(self.buffer) >= self.HEADER.size:
            port, kind, pid, call_from, call_to, length, _ = self.HEADER.unpack_from(self.buffer)
            if len(self.buffer) < self.HEADER.size + length:
                return
            body = self.buffer[self.HEADER.size:self.HEADER.size + length]
            self.buffer = self.buffer[self.HEADER.size + length:]
            self.request(kind, port, pid, call_from.rstrip(b"\0"), call_to.rstrip(b"\0"), body)

    def request(self, kind, port, pid, call_from, call_to, body):
        if kind == b"R":
            self.send(self.frame(b"R", struct.pack("<II", 2005, 127)))
        elif kind == b"G":
            self.send(self.frame(b"G", b"1;Port1 soak stand-in;\0"))
        elif kind == b"m":
            # A toggle: a second one in the same connection switches monitoring off.
            self.monitoring = not self.monitoring
            if not self.monitoring:
                self.problem("the station switched monitoring off again")
            self.ready.set()
        elif kind in (b"V", b"M"):
            info = body
            if kind == b"V":
                count = body[0] if body else 0
                via = [body[1 + 10 * i:11 + 10 * i].rstrip(b"\0") for i in range(count)]
                info = body[1 + 10 * count:]
                if b",".join(via) != self.unproto:
                    self.problem("a V frame with the path \"%s\", not UNPROTO"
                                 % b",".join(via).decode("latin-1"))
            else:
                self.problem("an M frame although UNPROTO is set")
            if (port, pid, call_from, call_to) != (0, 0xF0, HOME.encode(), b"APRS"):
                self.problem("a %s frame on port %d, PID %02X, from \"%s\" to \"%s\""
                             % (kind.decode(), port, pid, call_from.decode("latin-1"),
                                call_to.decode("latin-1")))
            if self.monitoring:
                self.send(self.monitor_frame(tnc2(call_from, call_to, self.unproto, info), b"T"))
            self.from_station(info)
        else:
            self.problem("an unexpected \"%s\" frame" % kind.decode("latin-1"))


LINKS = {"aprs-is": AprsIsServer, "agw": AgwEngine}

"""A stand-in APRS-IS server for the browser tests: it listens on a free port of
127.0.0.1, answers a log-on as a real server does ("# logresp CALL verified, server
STANDIN"), keeps every line its clients send, and sends what a test gives it."""
import socket
import threading
import time


def packet(sender, addressee, text):
    """A message line as the server relays it: UTF-8 bytes, without the line end."""
    return f"{sender}>APRS,TCPIP*,qAC,STANDIN::{addressee:<9}:{text}".encode("utf-8")


class AprsIsStandIn:
    def __init__(self):
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(4)
        self.port = self.listener.getsockname()[1]
        self.lock = threading.Lock()
        self.clients = []
        self.received = []  # every line from every client, bytes without the line end
        self.closed = False
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while not self.closed:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            client.sendall(b"# aprsc 2.1.4 stand-in\r\n")
            with self.lock:
                self.clients.append(client)
            threading.Thread(target=self._read, args=(client,), daemon=True).start()

    def _read(self, client):
        pending = b""
        while True:
            try:
                chunk = client.recv(4096)
            except OSError:
                chunk = b""
            if not chunk:
                with self.lock:
                    if client in self.clients:
                        self.clients.remove(client)
                return
            pending += chunk
            while True:
                ends = [i for i in (pending.find(b"\r"), pending.find(b"\n")) if i >= 0]
                if not ends:
                    break
                end = min(ends)
                line, pending = pending[:end], pending[end + 1:]
                if not line:
                    continue
                with self.lock:
                    self.received.append(line)
                if line.startswith(b"user "):
                    call = line.split(b" ")[1] if len(line.split(b" ")) > 1 else b"NOCALL"
                    client.sendall(b"# logresp " + call + b" verified, server STANDIN\r\n")

    def logged_on(self):
        with self.lock:
            return any(line.startswith(b"user ") for line in self.received)

    def send(self, line):
        """Sends one line (bytes or text; text goes as UTF-8) to every client."""
        if isinstance(line, str):
            line = line.encode("utf-8")
        with self.lock:
            clients = list(self.clients)
        for client in clients:
            client.sendall(line + b"\r\n")

    def lines(self):
        with self.lock:
            return list(self.received)

    def wait_for(self, match, timeout=30, count=1):
        """The lines for which match(line) holds, once there are `count` of them."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = [line for line in self.lines() if match(line)]
            if len(found) >= count:
                return found
            time.sleep(0.05)
        raise AssertionError(f"the stand-in got no line as expected in {timeout} s; it got: "
                             + repr(self.lines()[-10:]))

    def drop_clients(self):
        """Closes every client's connection as a server going away does; the listener stays
        open for the next log-on."""
        with self.lock:
            clients, self.clients = self.clients, []
        for client in clients:
            try:
                client.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            client.close()

    def close(self):
        self.closed = True
        self.listener.close()
        with self.lock:
            for client in self.clients:
                client.close()

"""What the soak and the flood read of the station's process, and the console's port."""
import os
import socket

TICKS = os.sysconf("SC_CLK_TCK")


def free_console_port():
    """A free loopback port the console can take: it takes ports 1 to 32767 only, below
    the usual ephemeral range."""
    for port in range(27000, 32767):
        with socket.socket() as s:
            try:
                s.bind(("127.0.0.1", port))
                return port
            except OSError:
                continue
    raise SystemExit("no free port for the console")


def cpu_seconds(pid):
    """User and system CPU time of the process so far."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def status_kib(pid, field):
    """A memory figure of /proc/PID/status in KiB, such as "VmRSS" or "VmHWM"."""
    with open("/proc/%d/status" % pid) as f:
        return next(int(l.split()[1]) for l in f if l.startswith(field + ":"))

"""A private D-Bus session with the accessibility bus running and switched on
as a screen reader switches it on, and a view of a program's tree on it.

    with a11ybus.ScreenReaderBus() as bus:
        h.start(env=bus.env())
        nodes = bus.tree(h.proc.pid)      # see atspiwalk.py

Needs dbus-daemon, dbus-send, at-spi2-core and the system's python3-pyatspi.
"""

from __future__ import annotations

import json
import os
import subprocess

import notifybus
import zabharness as zh

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
WALKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspiwalk.py")


class ScreenReaderBus(notifybus.PrivateBus):
    def __init__(self):
        super().__init__()
        try:
            self.launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"],
                                             env={**os.environ, **self.env()},
                                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            zh.wait_until(self._bus_is_there, 20, "the accessibility bus")
            # What a running screen reader sets; Qt looks at both when it starts.
            for prop in ("IsEnabled", "ScreenReaderEnabled"):
                self._send("org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                           f"string:{prop}", "variant:boolean:true")
        except BaseException:
            self.close()
            raise

    def _send(self, method, *args):
        return subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                               "/org/a11y/bus", method, *args],
                              env={**os.environ, **self.env()}, capture_output=True, text=True,
                              timeout=10)

    def _bus_is_there(self):
        r = self._send("org.a11y.Bus.GetAddress")
        return r.returncode == 0 and "unix:" in r.stdout

    def tree(self, pid, limit=5000):
        """The nodes of the program's tree, in the order a reader walks them."""
        r = subprocess.run([notifybus.SYSTEM_PYTHON, WALKER, str(pid), str(limit)],
                           env={**os.environ, **self.env()}, capture_output=True, text=True,
                           timeout=120)
        if r.returncode != 0:
            raise AssertionError(f"the walk failed: {r.stderr[-2000:]}")
        return json.loads(r.stdout)

    def close(self):
        launcher = getattr(self, "launcher", None)
        if launcher is not None:
            zh.end_process(launcher)
        super().close()

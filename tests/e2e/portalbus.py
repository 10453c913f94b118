"""A stand-in of the XDG desktop portal's settings (org.freedesktop.portal.Desktop,
interface org.freedesktop.portal.Settings) on a private session bus, answering
org.freedesktop.appearance color-scheme with a value of the test's choice.

    with notifybus.PrivateBus() as bus:
        portal = portalbus.Portal(bus, color_scheme=1)   # 1 dark, 2 light, 0 none
        h.start(env=bus.env())

`read_one=False` makes an older portal that has only Read. Every call is
logged (calls()). Needs dbus-daemon, python3-dbus and python3-gi.
"""

from __future__ import annotations

import json
import os
import subprocess
import sys
import time

import notifybus
import zabharness as zh

SERVICE = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
IFACE = "org.freedesktop.portal.Settings"


class Portal:
    def __init__(self, bus, color_scheme, read_one=True):
        self.log = os.path.join(bus.folder, f"portal-{time.monotonic_ns()}.log")
        self.proc = subprocess.Popen(
            [notifybus.SYSTEM_PYTHON, __file__, self.log, str(color_scheme), str(int(read_one))],
            env={**os.environ, **bus.env()}, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            text=True)
        ready = self.proc.stdout.readline().strip() == "ready"
        self.proc.stdout.close()
        if not ready:
            zh.end_process(self.proc)
            raise RuntimeError("the stand-in portal did not start")
        bus.services.append(self)

    def calls(self):
        try:
            with open(self.log) as f:
                return [json.loads(line) for line in f if line.strip()]
        except FileNotFoundError:
            return []

    def close(self):
        zh.end_process(self.proc)


def _serve(log, color_scheme, read_one):
    import dbus
    import dbus.service

    def record(method, namespace, key):
        with open(log, "a") as f:
            f.write(json.dumps({"method": method, "namespace": str(namespace),
                                "key": str(key)}) + "\n")

    def value(namespace, key):
        if (namespace, key) == ("org.freedesktop.appearance", "color-scheme"):
            return dbus.UInt32(color_scheme)
        raise dbus.exceptions.DBusException("Requested setting not found",
                                            name="org.freedesktop.portal.Error.NotFound")

    class Settings(dbus.service.Object):
        @dbus.service.method(IFACE, in_signature="ss", out_signature="v")
        def Read(self, namespace, key):
            record("Read", namespace, key)
            # Read answers a variant inside the variant.
            return dbus.UInt32(value(namespace, key), variant_level=1)

        if read_one:
            @dbus.service.method(IFACE, in_signature="ss", out_signature="v")
            def ReadOne(self, namespace, key):
                record("ReadOne", namespace, key)
                return value(namespace, key)

        @dbus.service.method("org.freedesktop.DBus.Properties", in_signature="ss",
                             out_signature="v")
        def Get(self, interface, prop):
            return dbus.UInt32(2 if read_one else 1)

    notifybus.run_service(SERVICE, PATH, Settings)


if __name__ == "__main__":
    _serve(sys.argv[1], int(sys.argv[2]), sys.argv[3] == "1")

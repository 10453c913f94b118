"""A private D-Bus session bus with a stand-in of the desktop's notification
service (org.freedesktop.Notifications), for tests of desktop notifications.

    with notifybus.PrivateBus() as bus:
        service = bus.start_service()          # or none, for "no service"
        h.start(env=bus.env())
        note = service.wait_for_notify()       # what ZAB sent
        service.click(note["id"])              # the user clicks it

The service logs every call as one JSON line; `click` makes it emit
ActionInvoked(id, "default") as a desktop does when a notification is clicked.
Needs dbus-daemon, dbus-send, python3-dbus and python3-gi.
"""

from __future__ import annotations

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

import zabharness as zh

SERVICE = "org.freedesktop.Notifications"
# python3-dbus and python3-gi belong to the system's Python, which may not be
# the one running the tests.
SYSTEM_PYTHON = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
PATH = "/org/freedesktop/Notifications"


class PrivateBus:
    def __init__(self):
        # A folder of its own with a short name: a socket path is short.
        self.folder = tempfile.mkdtemp(prefix="zabbus-")
        self.services = []
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1",
             f"--address=unix:path={os.path.join(self.folder, 'bus')}"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self.daemon.stdout.readline().strip()
        self.daemon.stdout.close()
        if not self.address:
            self.close()
            raise RuntimeError("dbus-daemon gave no address")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def env(self):
        return {"DBUS_SESSION_BUS_ADDRESS": self.address}

    def start_service(self, refuse=False):
        """The stand-in service; with refuse=True it answers every Notify with
        a D-Bus error (REFUSED_ERROR), as a service that turns notifications down."""
        service = StandInService(self, refuse)
        self.services.append(service)
        return service

    def close(self):
        for service in self.services:
            service.close()
        zh.end_process(self.daemon)
        shutil.rmtree(self.folder, ignore_errors=True)


REFUSED_ERROR = "org.zabtest.Error.Refused"


class StandInService:
    def __init__(self, bus, refuse=False):
        self.bus = bus
        self.log = os.path.join(bus.folder, f"notify-{time.monotonic_ns()}.log")
        self.proc = subprocess.Popen([SYSTEM_PYTHON, __file__, self.log,
                                      *(["refuse"] if refuse else [])],
                                     env={**os.environ, **bus.env()},
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        ready = self.proc.stdout.readline().strip() == "ready"
        self.proc.stdout.close()
        if not ready:
            zh.end_process(self.proc)
            raise RuntimeError("the stand-in notification service did not start")

    def calls(self, method=None):
        try:
            with open(self.log) as f:
                found = [json.loads(line) for line in f if line.strip()]
        except FileNotFoundError:
            return []
        return [c for c in found if method is None or c["method"] == method]

    def wait_for_notify(self, since=0, timeout=zh.DEFAULT_TIMEOUT):
        """The first Notify call after the first `since` ones."""
        return zh.wait_until(lambda: (self.calls("Notify")[since:] or [None])[0], timeout,
                             "a Notify call")

    def click(self, note_id):
        subprocess.run(["dbus-send", "--session", "--print-reply", f"--dest={SERVICE}", PATH,
                        "org.zabtest.Control.Click", f"uint32:{note_id}"],
                       env={**os.environ, **self.bus.env()}, check=True, capture_output=True,
                       timeout=10)

    def close(self):
        zh.end_process(self.proc)


def _serve(log, refuse=False):
    import dbus
    import dbus.exceptions
    import dbus.mainloop.glib
    import dbus.service

    iface = SERVICE

    def record(method, **data):
        with open(log, "a") as f:
            f.write(json.dumps({"method": method, **data}) + "\n")

    class Service(dbus.service.Object):
        next_id = 1

        @dbus.service.method(iface, in_signature="susssasa{sv}i", out_signature="u")
        def Notify(self, app_name, replaces_id, app_icon, summary, body, actions, hints, timeout):
            note_id = int(replaces_id) or Service.next_id
            Service.next_id += 1
            image = hints.get("image-data")
            if refuse:
                record("Notify refused", summary=str(summary))
                raise dbus.exceptions.DBusException("no notifications now",
                                                    name=REFUSED_ERROR)
            record("Notify", id=note_id, app_name=str(app_name), replaces_id=int(replaces_id),
                   app_icon=str(app_icon), summary=str(summary), body=str(body),
                   actions=[str(a) for a in actions], hints=sorted(str(k) for k in hints),
                   image=None if image is None else [int(image[0]), int(image[1]),
                                                     len(image[6])],
                   timeout=int(timeout))
            return note_id

        @dbus.service.method(iface, in_signature="u")
        def CloseNotification(self, note_id):
            record("CloseNotification", id=int(note_id))
            self.NotificationClosed(note_id, 3)

        @dbus.service.method(iface, out_signature="as")
        def GetCapabilities(self):
            return ["actions", "body", "body-markup"]

        @dbus.service.method(iface, out_signature="ssss")
        def GetServerInformation(self):
            return ["stand-in", "zabtest", "1", "1.2"]

        @dbus.service.signal(iface, signature="us")
        def ActionInvoked(self, note_id, action):
            pass

        @dbus.service.signal(iface, signature="uu")
        def NotificationClosed(self, note_id, reason):
            pass

        @dbus.service.method("org.zabtest.Control", in_signature="u")
        def Click(self, note_id):
            record("Click", id=int(note_id))
            self.ActionInvoked(note_id, "default")

    run_service(SERVICE, PATH, Service)


def run_service(service_name, path, cls):
    """Serves one object of the dbus.service.Object class `cls` at `path` under
    `service_name` on the session bus until ended; prints "ready" once it is
    there."""
    import dbus
    import dbus.mainloop.glib
    import dbus.service
    from gi.repository import GLib

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    service = cls(bus, path)
    name = dbus.service.BusName(service_name, bus)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del service, name


if __name__ == "__main__":
    _serve(sys.argv[1], refuse="refuse" in sys.argv[2:])

"""Drives the real ZAB executable under X against a stand-in of https://x.com.

Each test gets a run folder of its own: a copy of the executable (the program
looks for its settings file and its ZABCache folder beside its real path), a
temporary HOME whose NSS database trusts a throwaway CA, a fake `xdg-open` that
logs what the program hands to the system's browser, and an HTTPS server on
loopback that plays x.com (and www.google.com) for the engine through
Chromium's host-resolver rules.

Typical use in tests/e2e/test_x.py:

    import zabharness as zh

    class StartUp(zh.ZabTestCase):
        def test_home_opens(self):
            h = self.h
            h.make_cache()
            h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000"}})
            h.server.set_page("/home", title="Home / X")
            h.start()
            win = h.wait_for_window("ZAB")
            h.server.wait_for_request("/home")
            self.assertEqual(h.server.wait_for_report("/home")["title"], "Home / X")
            h.close(win)
            self.assertEqual(h.wait_exit(), 0)

    if __name__ == "__main__":
        zh.main()

The module uses the standard library only, plus these programs: openssl,
certutil (libnss3-tools), xdotool, import (imagemagick), xclip, Xvfb when no
DISPLAY is set, and openbox with xprop (x11-utils) for start_window_manager().
"""

from __future__ import annotations

import atexit
import ctypes
import ctypes.util
import html
import http.server
import json
import os
import re
import shutil
import signal
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse
from dataclasses import dataclass, field

DEFAULT_TIMEOUT = 30.0
# How long a graceful close may take before the harness escalates.
CLOSE_TIMEOUT = 20.0
# The same for the close at the end of a test that left the program running.
END_TIMEOUT = 5.0
X_HOSTS = ("x.com", "www.google.com")
# Titles of the main window (and of its message boxes) and of the settings dialog.
MAIN_TITLE = "ver 0.43"
SETTINGS_TITLE = " 環境設定"

# Set by main() from the command line: the executable under test.
EXE: str | None = None


class HarnessTimeout(AssertionError):
    """A wait ran out of time; a test failure, not an error of the harness."""


class ProgramDied(AssertionError):
    """The program under test ended while a test was still waiting on it."""


class ProgramEndedBadly(AssertionError):
    """The program crashed, was ended by a signal, exited when nobody asked it
    to, or left a crash report on stderr: found when a test ends."""


# Lines of stderr that report a crash: the engine's signal handler and
# CHECK/FATAL logs, Qt's assertions, the C++ runtime, sanitizers, the shell.
CRASH_PATTERNS = (
    r"Received signal \d+",
    r"\bSIG(SEGV|ABRT|BUS|ILL|FPE|TRAP)\b",
    r"Segmentation fault",
    r"\bASSERT\b",
    r":FATAL:",
    r"Check failed",
    r"terminate called",
    r"AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|runtime error:",
    r"core dumped",
)


def wait_until(condition, timeout=DEFAULT_TIMEOUT, what="condition", interval=0.05,
               alive=None):
    """Polls `condition` until it returns a truthy value, which is returned.

    `alive`, when given, is called between polls and raises when there is no
    point in waiting any longer (the program has gone).
    """
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if alive is not None:
            try:
                alive()
            except ProgramDied:
                value = condition()  # it may have arrived just before the end
                if value:
                    return value
                raise
        if time.monotonic() >= deadline:
            raise HarnessTimeout(f"timed out after {timeout:g}s waiting for {what}")
        time.sleep(interval)


def end_process(proc, timeout=5.0):
    """Asks a helper process of the harness to end, then makes it."""
    if proc.poll() is not None:
        return
    proc.terminate()
    try:
        proc.wait(timeout)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def _run(cmd, timeout=10.0, env=None, check=True):
    try:
        cp = subprocess.run(cmd, capture_output=True, timeout=timeout, env=env)
    except subprocess.TimeoutExpired as e:
        raise HarnessTimeout(f"{cmd[0]} did not finish within {timeout:g}s: {cmd}") from e
    if check and cp.returncode != 0:
        raise RuntimeError(f"{cmd} failed ({cp.returncode}): "
                           f"{cp.stderr.decode(errors='replace').strip()}")
    return cp


# ---------------------------------------------------------------------------
# Processes

_libc = ctypes.CDLL(ctypes.util.find_library("c") or "libc.so.6", use_errno=True)
_PR_SET_CHILD_SUBREAPER = 36
# Orphaned engine processes are re-parented to us rather than to init, so
# that the cleanup can still find and reap them after their parent has gone.
_libc.prctl(_PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def _proc_table():
    """pid -> (ppid, pgrp, state) of every process alive now."""
    table = {}
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/stat", "rb") as f:
                stat = f.read().decode(errors="replace")
        except OSError:
            continue
        rest = stat[stat.rfind(")") + 2:].split()
        table[int(name)] = (int(rest[1]), int(rest[2]), rest[0])
    return table


def _descendants(roots, table):
    children = {}
    for pid, (ppid, _, _) in table.items():
        children.setdefault(ppid, []).append(pid)
    found, todo = set(), list(roots)
    while todo:
        for child in children.get(todo.pop(), []):
            if child not in found:
                found.add(child)
                todo.append(child)
    return found


def pids_with_env(entry):
    """Processes whose environment holds `entry` ("NAME=value"); a run's HOME
    finds every process of that run, wherever it was re-parented."""
    needle = entry.encode() + b"\0"
    found = set()
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/environ", "rb") as f:
                if needle in f.read() + b"\0":
                    found.add(int(name))
        except OSError:
            continue
    return found


def _reap(pids):
    for pid in pids:
        try:
            os.waitpid(pid, os.WNOHANG)
        except ChildProcessError:
            pass


def kill_tree(root_pid, spare=(), env_entry=None, timeout=10.0):
    """Kills `root_pid`, its process group, its descendants and every process
    whose environment holds `env_entry` (which finds the orphans too).

    Processes in `spare` (and their descendants) are left alone. The root is
    left for its Popen to reap; the orphans that were re-parented to us are
    reaped here.
    """
    me = os.getpid()
    seen = set()

    def victims():
        table = _proc_table()
        keep = set(spare) | _descendants(spare, table) | {me}
        pids = {root_pid} | _descendants([root_pid], table)
        pids |= {p for p, (_, pgrp, _) in table.items() if pgrp == root_pid}
        if env_entry:
            pids |= pids_with_env(env_entry)
        pids = {p for p in pids - keep if p in table}
        seen.update(pids)
        return {p for p in pids if table[p][2] != "Z"}

    deadline = time.monotonic() + timeout
    while True:
        pids = victims()
        for pid in pids:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        _reap(seen - {root_pid})
        if not pids or time.monotonic() > deadline:
            break
        time.sleep(0.05)
    # Killed orphans turn into zombies of ours a moment later.
    settle = time.monotonic() + 1.0
    while time.monotonic() < settle:
        table = _proc_table()
        if not any(p in table and table[p][0] == me for p in seen - {root_pid}):
            break
        _reap(seen - {root_pid})
        time.sleep(0.02)
    return not pids


# ---------------------------------------------------------------------------
# X display

class _Display:
    """The X display of this run: $DISPLAY, or an Xvfb of our own."""

    name: str | None = None
    xvfb: subprocess.Popen | None = None
    log: str | None = None

    @classmethod
    def get(cls):
        if os.environ.get("DISPLAY"):
            return os.environ["DISPLAY"]
        if cls.xvfb is not None and cls.xvfb.poll() is None:
            return cls.name
        if cls.xvfb is None:
            atexit.register(cls._stop)
        cls.log = os.path.join(tempfile.gettempdir(), f"zab-e2e-xvfb-{os.getpid()}.log")
        # A number of our own, clear of :0 and of xvfb-run's 99 upwards; Xvfb
        # takes its lock file, so a number in use makes it fail and we go on.
        for num in range(200 + os.getpid() % 300, 1000):
            if os.path.exists(f"/tmp/.X{num}-lock") or os.path.exists(f"/tmp/.X11-unix/X{num}"):
                continue
            if cls._start_xvfb(num):
                cls.name = f":{num}"
                return cls.name
        raise RuntimeError(f"no Xvfb could be started; see {cls.log}")

    @classmethod
    def _start_xvfb(cls, num):
        r, w = os.pipe()
        with open(cls.log, "ab") as log:
            # -displayfd: the server writes the display number to the pipe
            # once it accepts clients.
            cls.xvfb = subprocess.Popen(
                ["Xvfb", f":{num}", "-displayfd", str(w), "-screen", "0", "1280x1024x24",
                 "-nolisten", "tcp"],
                pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=log, start_new_session=True)
        os.close(w)
        buf = b""
        deadline = time.monotonic() + 20
        os.set_blocking(r, False)
        try:
            while not buf.endswith(b"\n"):
                if cls.xvfb.poll() is not None:
                    return False
                if time.monotonic() > deadline:
                    cls._stop(keep_log=True)
                    raise RuntimeError(f"Xvfb did not start; see {cls.log}")
                try:
                    chunk = os.read(r, 16)
                except BlockingIOError:
                    chunk = b""
                if not chunk:
                    time.sleep(0.02)
                buf += chunk
        finally:
            os.close(r)
        return True

    @classmethod
    def problem(cls):
        """Why the display cannot be used, or None."""
        if cls.xvfb is not None and cls.xvfb.poll() is not None:
            return f"Xvfb {cls.name} ended with code {cls.xvfb.returncode}; see {cls.log}"
        name = os.environ.get("DISPLAY") or cls.name
        if name and not _can_open_display(name):
            return f"display {name} does not accept clients"
        return None

    @classmethod
    def spare(cls):
        return [cls.xvfb.pid] if cls.xvfb else []

    @classmethod
    def _stop(cls, keep_log=False):
        if cls.xvfb:
            end_process(cls.xvfb)
        if cls.log and not keep_log and not os.environ.get("ZAB_E2E_KEEP"):
            try:
                os.remove(cls.log)
            except FileNotFoundError:
                pass


_X_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(
    lambda display, event: 0)


def _x11():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    # Xlib's default handler ends the whole process on an error such as a
    # window that is already gone; a test should see a failed step instead.
    x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]
    x11.XSetErrorHandler(ctypes.cast(_X_ERROR_HANDLER, ctypes.c_void_p))
    return x11


def _can_open_display(name):
    x11 = _x11()
    dpy = x11.XOpenDisplay(name.encode())
    if dpy:
        x11.XCloseDisplay(dpy)
    return bool(dpy)


def send_delete_window(display, win):
    """Asks a window to close as its close box would (WM_DELETE_WINDOW).

    There is no window manager under Xvfb, so neither `wmctrl -c` nor a key
    such as alt+F4 can do it; the client message goes straight to the window.
    """
    x11 = _x11()
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]

    class XClientMessageEvent(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]

    class XEvent(ctypes.Union):
        _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]

    dpy = x11.XOpenDisplay(display.encode())
    if not dpy:
        raise RuntimeError(f"cannot open display {display}")
    try:
        ev = XEvent()
        ev.xclient.type = 33  # ClientMessage
        ev.xclient.window = win
        ev.xclient.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
        ev.xclient.format = 32
        ev.xclient.l[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
        ev.xclient.l[1] = 0  # CurrentTime
        if not x11.XSendEvent(dpy, win, 0, 0, ctypes.byref(ev)):
            raise RuntimeError("XSendEvent failed")
        x11.XFlush(dpy)
    finally:
        x11.XCloseDisplay(dpy)


class WindowManager:
    """openbox on a display, with a HOME and configuration of its own (its
    stock configuration binds no plain function key), until stop()."""

    def __init__(self, display, folder):
        self.display = display
        home = os.path.join(folder, "wm-home")
        os.makedirs(home, exist_ok=True)
        env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
        env.update({"HOME": home, "DISPLAY": display,
                    "XDG_CONFIG_HOME": os.path.join(home, "config"),
                    "XDG_CACHE_HOME": os.path.join(home, "cache")})
        self.log = os.path.join(folder, "openbox.log")
        with open(self.log, "ab") as log:
            self.proc = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                         stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                         start_new_session=True)
        try:
            wait_until(self._managing, 20, "openbox to manage windows", interval=0.1,
                       alive=self._check_alive)
        except BaseException:
            self.stop()
            raise

    def _xprop(self, *args):
        cp = _run(["xprop", "-display", self.display, *args], check=False)
        return cp.stdout.decode(errors="replace") if cp.returncode == 0 else ""

    def _managing(self):
        # The window manager's check window names it; a stale property of an
        # earlier one points to a window that is gone.
        m = re.search(r"window id # (0x[0-9a-f]+)",
                      self._xprop("-root", "_NET_SUPPORTING_WM_CHECK"))
        return bool(m) and "Openbox" in self._xprop("-id", m.group(1), "_NET_WM_NAME")

    def _check_alive(self):
        if self.proc.poll() is not None:
            raise RuntimeError(f"openbox ended with code {self.proc.returncode}; see {self.log}")

    def stop(self):
        end_process(self.proc)


# ---------------------------------------------------------------------------
# Certificates

class _Certs:
    """One throwaway CA and one leaf certificate per test process."""

    dir: str | None = None

    @classmethod
    def get(cls):
        if cls.dir:
            return cls.dir
        d = tempfile.mkdtemp(prefix="zab-e2e-ca-")
        atexit.register(shutil.rmtree, d, True)
        j = lambda n: os.path.join(d, n)  # noqa: E731
        # EC keys: much quicker to make than RSA, and Chromium takes them.
        _run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
              "-nodes", "-keyout", j("ca.key"), "-out", j("ca.crt"), "-days", "3",
              "-subj", "/CN=ZAB e2e throwaway CA",
              "-addext", "basicConstraints=critical,CA:TRUE",
              "-addext", "keyUsage=critical,keyCertSign,cRLSign"])
        _run(["openssl", "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
              "-keyout", j("leaf.key"), "-out", j("leaf.csr"), "-subj", "/CN=x.com"])
        with open(j("leaf.ext"), "w") as f:
            f.write("basicConstraints=CA:FALSE\n"
                    "keyUsage=critical,digitalSignature\n"
                    "extendedKeyUsage=serverAuth\n"
                    "subjectAltName=DNS:x.com,DNS:www.google.com,DNS:localhost,IP:127.0.0.1\n")
        _run(["openssl", "x509", "-req", "-in", j("leaf.csr"), "-CA", j("ca.crt"),
              "-CAkey", j("ca.key"), "-CAcreateserial", "-out", j("leaf.crt"), "-days", "2",
              "-extfile", j("leaf.ext")])
        cls.dir = d
        return d

    @classmethod
    def path(cls, name):
        return os.path.join(cls.get(), name)


def make_nss_db(home):
    """Makes $HOME/.pki/nssdb trust the throwaway CA, which is where the engine looks."""
    db = os.path.join(home, ".pki", "nssdb")
    os.makedirs(db, exist_ok=True)
    _run(["certutil", "-N", "-d", "sql:" + db, "--empty-password"])
    _run(["certutil", "-A", "-d", "sql:" + db, "-n", "zab-e2e-ca", "-t", "C,,",
          "-i", _Certs.path("ca.crt")])


# ---------------------------------------------------------------------------
# Stand-in of the X web origin

# First script of every served page. It records the window.__zab* markers as
# they are before any of the page's own code runs ("early"), then posts a
# report at load; page code can post more with window.__harnessReport(kind, data).
REPORT_SCRIPT = """<script>
(function () {
  function markers() {
    var m = {};
    Object.getOwnPropertyNames(window).forEach(function (k) {
      if (k.indexOf('__zab') !== 0) return;
      var v;
      try { v = window[k]; } catch (e) { m[k] = 'error'; return; }
      if (typeof v === 'function') { m[k] = 'function'; return; }
      if (v === undefined) { m[k] = 'undefined'; return; }
      try { JSON.stringify(v); m[k] = v; } catch (e) { m[k] = String(v); }
    });
    return m;
  }
  var early = markers();
  window.__harnessReport = function (kind, data) {
    var body = JSON.stringify({
      kind: kind, href: location.href, title: document.title, early: early,
      markers: markers(), data: data === undefined ? null : data,
      width: window.innerWidth, height: window.innerHeight,
      dpr: window.devicePixelRatio, fullscreen: !!document.fullscreenElement,
      visibility: document.visibilityState, now: Date.now()
    });
    return fetch('/__report', {method: 'POST', body: body, keepalive: true,
                               headers: {'Content-Type': 'application/json'}})
      .catch(function () {});
  };
  // "painted" and "visible" wait for two animation frames: a page that has
  // just been shown takes input only once it has painted. Animation frames
  // run only while the page is shown.
  function afterPaint(f) {
    requestAnimationFrame(function () { requestAnimationFrame(f); });
  }
  window.addEventListener('load', function () {
    window.__harnessReport('load');
    afterPaint(function () { window.__harnessReport('painted'); });
  });
  document.addEventListener('visibilitychange', function () {
    var state = document.visibilityState;
    if (state !== 'visible') { window.__harnessReport('visibility', state); return; }
    afterPaint(function () { window.__harnessReport('visibility', state); });
  });
})();
</script>
"""


def html_page(title, body="", head="", report=True, lang=None):
    """A small complete page; `title` is escaped, `body` and `head` are raw HTML;
    `lang` goes on <html> as X puts its UI language there."""
    lang_attr = f' lang="{html.escape(lang)}"' if lang else ""
    return (f"<!DOCTYPE html>\n<html{lang_attr}><head><meta charset=\"utf-8\">\n"
            + (REPORT_SCRIPT if report else "")
            + f"<title>{html.escape(title)}</title>\n{head}</head>\n"
            f"<body>{body}</body></html>\n")


def link_page(title, href, target="_blank", text="open"):
    """A page whose link #link (filling the page's top left corner, 200 x 100
    pixels) opens `href`; a click on it is reported as "link-click"."""
    return html_page(title, (
        f'<a id="link" href="{html.escape(href)}" target="{html.escape(target)}" '
        'style="display:block;width:200px;height:100px;background:#fc0" '
        'onclick="__harnessReport(\'link-click\', this.href)">'
        f'{html.escape(text)}</a>'))


def stacked_links_page(title, links, target=None):
    """A page of links [(name, href)] stacked 60 pixels apart, each 300 x 50
    pixels, opening in `target` (None: the page itself); a click on one is
    reported as "link-click" with its name. See stacked_link_centre."""
    target_attr = f' target="{html.escape(target)}"' if target else ""
    body = "".join(
        f'<a id="{html.escape(name)}" href="{html.escape(href)}"{target_attr} '
        'style="display:block;width:300px;height:50px;margin-bottom:10px;background:#fc0" '
        f'onclick="__harnessReport(\'link-click\', this.id)">{html.escape(name)}</a>'
        for name, href in links)
    return html_page(title, body)


def stacked_link_centre(index, page_top):
    """Centre of link `index` of a stacked_links_page whose page starts at
    `page_top` in the window."""
    return 150, page_top + 8 + 60 * index + 25


def fullscreen_page(title):
    """A page that asks for full screen on a click anywhere, and reports the
    outcome: "fullscreen" with data true/false on each change, "fullscreen-error"
    when refused."""
    return html_page(title, '<div style="height:100vh">click for full screen</div>', """<script>
document.addEventListener('click', function () {
  document.documentElement.requestFullscreen().catch(function (e) {
    __harnessReport('fullscreen-error', String(e));
  });
});
document.addEventListener('fullscreenchange', function () {
  __harnessReport('fullscreen', !!document.fullscreenElement);
});
</script>
""")


# ---------------------------------------------------------------------------
# X's markup of today: the side navigation with its unread marks per kind

def x_nav(notifications="", chat=""):
    """The banner with X's primary navigation; a non-empty `notifications` or
    `chat` puts an unread mark with that text on its entry. NAV_POLLER changes
    the marks later."""
    def mark(text):
        return (f'<div aria-live="polite" aria-label="{html.escape(text)} unread items">'
                f'<span>{html.escape(text)}</span></div>' if text else "")
    return (
        '<header role="banner"><nav aria-label="Primary" role="navigation">'
        '<a href="/home" data-testid="AppTabBar_Home_Link" role="link">ホーム</a>'
        '<a href="/explore" data-testid="AppTabBar_Explore_Link" role="link">話題を検索</a>'
        '<a href="/notifications" data-testid="AppTabBar_Notifications_Link" role="link">'
        f'<div>{mark(notifications)}</div><span>通知</span></a>'
        '<a href="/i/chat" data-testid="AppTabBar_DirectMessage_Link" role="link">'
        f'<div>{mark(chat)}</div><span>チャット</span></a>'
        '<a href="/i/grok" role="link">Grok</a>'
        '</nav></header>')


# A page with x_nav takes the marks the test hands out at /nav-cmd as JSON
# {"notifications": "3", "chat": ""}, and says so ("nav" with the JSON).
NAV_POLLER = """<script>
(function () {
  var last = null;
  function put(href, text) {
    var entry = document.querySelector('header nav a[href="' + href + '"] > div');
    if (!entry) return;
    entry.innerHTML = text ? '<div aria-live="polite"><span></span></div>' : '';
    if (text) entry.querySelector('span').textContent = text;
  }
  setInterval(function () {
    fetch('/nav-cmd', {cache: 'no-store'}).then(function (r) { return r.text(); })
      .then(function (t) {
        if (!t || t === last) return;
        last = t;
        var marks = JSON.parse(t);
        put('/notifications', marks.notifications);
        put('/i/chat', marks.chat);
        __harnessReport('nav', marks);
      }).catch(function () {});
  }, 100);
})();
</script>"""


# Texts X shows per UI language, where a rule needs one.
X_TEXTS = {
    "ja": {"grok_actions": "Grokのアクション", "live": "Xでライブ放送する", "news": "本日のニュース",
           "activity": "アクティビティを見る", "engagements": "ポストのエンゲージメントを表示"},
    "en": {"grok_actions": "Grok actions", "live": "Live on X", "news": "Today's News",
           "activity": "View activity", "engagements": "View post engagements"},
}


def x_post(pid, author, text, promoted=False, lang="ja"):
    """A timeline cell as X draws it today: the post #pid (an article inside
    cellInnerDiv, X's placementTracking around it when promoted), its action
    bar with counts (#pid-likes, #pid-views), a Grok actions button
    (#pid-grok), a "View activity" link (#pid-activity), a video player
    wrapped the way X wraps it in ordinary posts too, and a separator."""
    t = X_TEXTS[lang]
    e = html.escape
    bar = (f'<div role="group">'
           f'<button data-testid="reply"><span data-testid="app-text-transition-container">3</span></button>'
           f'<button data-testid="retweet"><span data-testid="app-text-transition-container">5</span></button>'
           f'<button data-testid="like"><span data-testid="app-text-transition-container" id="{pid}-likes">12</span></button>'
           f'<a href="/{e(author)}/status/{pid}/analytics"><span data-testid="app-text-transition-container" id="{pid}-views">1.2万</span></a>'
           f'<button data-testid="bookmark"></button></div>')
    article = (f'<article data-testid="tweet" tabindex="0" id="{pid}">'
               f'<div data-testid="User-Name"><span>{e(author)}</span><span>@{e(author)}</span></div>'
               f'<div data-testid="tweetText" lang="{lang}">{text}</div>'
               f'<div data-testid="placementTracking"><div data-testid="videoPlayer">▶</div></div>'
               f'<button aria-label="{e(t["grok_actions"])}" id="{pid}-grok">G</button>'
               f'{bar}<a href="/{e(author)}/status/{pid}/analytics" id="{pid}-activity">{e(t["activity"])}</a>'
               '</article>')
    if promoted:
        article = f'<div data-testid="placementTracking">{article}</div>'
    return (f'<div data-testid="cellInnerDiv" id="{pid}-cell"><div>{article}</div></div>'
            '<div role="separator"></div>')


def x_home(lang="ja"):
    """X's home page as it is today, in Japanese or English: navigation with
    unread marks per kind, ordinary posts whose text or author carries ad words
    (#plain, #adword, #adname), a promoted post (#promo), the side column with
    a search box (#search), a promoted trend (#ptrend) and an ordinary one
    (#trend), upsell cards (#premium, #imagine), "Today's News" (#news), "Live on
    X" (#live), the Grok drawer (#drawer) and a menu (#menu) with "Mute @grokfan"
    (#mute) and Grok's own item (#askgrok)."""
    t = X_TEXTS[lang]
    e = html.escape
    posts = (x_post("plain", "aoi_t", "朝の散歩 / a walk", lang=lang)
             + x_post("adword", "ben", "#foo Ad #bar <span>広告</span> <span>Promoted</span>", lang=lang)
             + x_post("adname", "Ad", "<span>プロモーション</span>", lang=lang)
             + x_post("promo", "brand", "Buy now", promoted=True, lang=lang))
    side = (
        '<div data-testid="sidebarColumn"><div><div>'
        '<div id="search"><form role="search"><input></form></div>'
        '<div id="premium"><aside role="complementary"><a href="/i/premium_sign_up">Premium</a></aside></div>'
        '<div id="imagine"><aside><a href="/i/imagine">Grok Imagine</a></aside></div>'
        f'<div id="news"><div data-testid="news_sidebar"><h2>{e(t["news"])}</h2></div></div>'
        f'<div id="live"><section><h2>{e(t["live"])}</h2><a href="/i/broadcasts/1">live</a></section></div>'
        '<div><section><div id="trend" data-testid="trend">#tag</div>'
        '<div data-testid="placementTracking"><div id="ptrend" data-testid="trend">#promo</div></div>'
        '</section></div>'
        '</div></div></div>')
    menu = ('<div id="layers"><div role="menu" id="menu">'
            '<div role="menuitem" id="mute"><span>Mute @grokfan</span></div>'
            '<div role="menuitem" id="block"><span>Block @Grok_news</span></div>'
            '<a role="menuitem" id="askgrok" href="/i/grok?text=1">Grok</a></div></div>')
    return (x_nav() + '<main role="main"><div data-testid="primaryColumn">'
            '<section aria-label="Timeline">' + posts + '</section></div>' + side + '</main>'
            '<div data-testid="GrokDrawer" id="drawer">Grok</div>' + menu)


# Reports "shown" with {id: 1 or 0} for the ids in window.__shownIds once the
# page has loaded and the scripts have had a moment.
SHOWN_REPORTER = """<script>
addEventListener('load', function () {
  setTimeout(function () {
    var shown = {};
    (window.__shownIds || []).forEach(function (id) {
      var el = document.getElementById(id);
      shown[id] = el && el.getClientRects().length > 0 ? 1 : 0;
    });
    __harnessReport('shown', shown);
  }, 500);
});
</script>"""


def inject_report_script(page):
    """Puts the report script first into a page written in full by a test."""
    if REPORT_SCRIPT in page:
        return page
    m = re.search(r"<head(\s[^>]*)?>", page, re.I)
    if m:
        return page[:m.end()] + "\n" + REPORT_SCRIPT + page[m.end():]
    return REPORT_SCRIPT + page


@dataclass
class Request:
    method: str
    host: str           # Host header without the port
    path: str           # path and query as requested
    headers: dict
    body: bytes
    time: float = field(default_factory=time.monotonic)

    @property
    def bare_path(self):
        return urllib.parse.urlsplit(self.path).path

    def __str__(self):
        return f"{self.method} {self.host}{self.path}"


@dataclass
class Page:
    html: str
    status: int = 200
    headers: dict = field(default_factory=dict)
    delay: float = 0.0  # seconds the answer is held back


@dataclass(frozen=True)
class Mark:
    """Positions in the logs; waits given `since=mark` only look at what came later."""
    requests: int
    reports: int


class StandIn:
    """HTTPS server on 127.0.0.1 that answers for x.com and www.google.com.

    Every path gets a small page (title "stand-in <path>" unless set); every
    request is logged, and pages post reports to /__report.
    """

    # Cores the server's threads run on; None: the process's. A benchmark
    # keeps X's side off the cores of the program it measures.
    cpus: set[int] | None = None

    def __init__(self, certfile, keyfile):
        self._cond = threading.Condition()
        self._pages: dict[str, Page] = {}
        self.requests: list[Request] = []
        self.reports: list[dict] = []
        self.errors: list[str] = []
        self.alive = None  # set by the harness: raises when the program has gone
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(certfile, keyfile)
        self._server = _TLSServer(("127.0.0.1", 0), _Handler, ctx, self)
        self.port = self._server.server_address[1]
        self._thread = threading.Thread(target=self._serve, daemon=True)
        self._thread.start()

    def _serve(self):
        if self.cpus:
            os.sched_setaffinity(0, self.cpus)  # this thread and the handlers it starts
        self._server.serve_forever(poll_interval=0.1)

    def close(self):
        self._server.shutdown()
        self._server.server_close()
        self._thread.join(5)

    def url(self, path="/", host="x.com"):
        """The address the program uses; the engine's host rules bring it here."""
        return f"https://{host}{path}"

    # Pages

    def set_page(self, path, title=None, body="", head="", html=None, status=200,
                 headers=None, report=True, delay=0.0, lang=None):
        """Sets what `path` (without query) serves.

        Either a generated page with `title`, `body` and `head`, or a full `html`
        document (the report script is put first into its head unless
        report=False). `headers` are extra response headers, e.g. for a redirect
        with status=302 and {"Location": "/home"}. `delay` holds the answer back
        for that many seconds (a slow page). `lang` is the UI language X puts on
        <html> of a generated page.
        """
        if html is None:
            page = html_page(title if title is not None else f"stand-in {path}", body, head,
                             report, lang)
        else:
            page = inject_report_script(html) if report else html
        with self._cond:
            self._pages[path] = Page(page, status, dict(headers or {}), delay)

    def page_for(self, path):
        with self._cond:
            page = self._pages.get(urllib.parse.urlsplit(path).path)
        if page is None:
            bare = urllib.parse.urlsplit(path).path
            page = Page(html_page(f"stand-in {bare}", f"<p>stand-in {html.escape(bare)}</p>"))
        return page

    # Logs

    def mark(self):
        with self._cond:
            return Mark(len(self.requests), len(self.reports))

    def _log_request(self, req):
        with self._cond:
            self.requests.append(req)
            self._cond.notify_all()

    def _log_report(self, rep):
        with self._cond:
            self.reports.append(rep)
            self._cond.notify_all()

    def _wait(self, find, timeout, what):
        deadline = time.monotonic() + timeout
        with self._cond:
            while True:
                found = find()
                if found is not None:
                    return found
                if self.alive is not None:
                    self._cond.release()
                    try:
                        self.alive()
                    except ProgramDied:
                        self._cond.acquire()
                        found = find()
                        if found is not None:
                            return found
                        raise
                    self._cond.acquire()
                left = deadline - time.monotonic()
                if left <= 0:
                    raise HarnessTimeout(f"timed out after {timeout:g}s waiting for {what}")
                self._cond.wait(min(left, 0.2))

    def find_requests(self, path=None, host=None, method=None, since=None):
        """Logged requests matching all given filters; `path` matches with or
        without the query, or is a callable on the Request."""
        with self._cond:
            reqs = self.requests[since.requests if since else 0:]
        return [r for r in reqs if _match_request(r, path, host, method)]

    def wait_for_request(self, path=None, timeout=DEFAULT_TIMEOUT, host=None, method="GET",
                         since=None):
        """The first request that matches (see find_requests), waiting for it."""
        def find():
            start = since.requests if since else 0
            for r in self.requests[start:]:
                if _match_request(r, path, host, method):
                    return r
            return None
        return self._wait(find, timeout, f"request {method or '*'} {host or ''}{path}")

    def expect_no_request(self, path=None, duration=2.0, host=None, method="GET", since=None):
        """Fails when a matching request arrives (or arrived since `since`)
        within `duration` seconds: for "this must not load" checks."""
        since = since or self.mark()
        try:
            req = self.wait_for_request(path, duration, host, method, since)
        except HarnessTimeout:
            return
        # ProgramDied goes on: a program that died loads nothing, which
        # proves nothing.
        raise AssertionError(f"unexpected request {req}")

    def find_reports(self, path=None, kind="load", since=None, where=None):
        """Reports so far that match (see wait_for_report)."""
        with self._cond:
            reps = self.reports[since.reports if since else 0:]
        return [r for r in reps if _match_report(r, path, kind, where)]

    def wait_for_report(self, path=None, kind="load", timeout=DEFAULT_TIMEOUT, since=None,
                        where=None):
        """The first report that matches, waiting for it.

        A report is a dict with: kind, href, path and host (of href), title,
        early (the window.__zab* markers before the page's own code ran),
        markers (the same at report time), data, width, height, dpr,
        fullscreen, visibility, now (the page's clock, ms since the epoch).
        Kinds posted by every page: "load"; "painted"
        once the loaded page has been painted on screen (input before that
        may be lost); "visibility" with data "hidden", or "visible" once
        painted again. Pages post kinds of their own through
        window.__harnessReport(kind, data). `kind=None` matches all kinds;
        `path` is compared with the path of href; `where` is a predicate.
        """
        def find():
            start = since.reports if since else 0
            for r in self.reports[start:]:
                if _match_report(r, path, kind, where):
                    return r
            return None
        return self._wait(find, timeout, f"report {kind} from {path or 'any page'}")

    def dump(self):
        """The logs as text, for failure artefacts."""
        with self._cond:
            lines = [f"{r.time:.3f} {r}" for r in self.requests]
            lines += ["", "reports:"] + [json.dumps(r, ensure_ascii=False) for r in self.reports]
            lines += ["", "server errors:"] + self.errors
        return "\n".join(lines) + "\n"


def _match_request(r, path, host, method):
    if method and r.method != method:
        return False
    if host and r.host != host:
        return False
    if path is None:
        return True
    if callable(path):
        return path(r)
    return path in (r.path, r.bare_path)


def _match_report(r, path, kind, where):
    if kind and r.get("kind") != kind:
        return False
    if path is not None and r.get("path") != path:
        return False
    return where is None or where(r)


class _TLSServer(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, addr, handler, ctx, standin):
        self.ctx = ctx
        self.standin = standin
        super().__init__(addr, handler)

    def get_request(self):
        sock, addr = super().get_request()
        # The handshake happens in the handler's thread, so a stalled client
        # cannot hold up the accepting loop.
        return self.ctx.wrap_socket(sock, server_side=True, do_handshake_on_connect=False), addr

    def handle_error(self, request, client_address):
        self.standin.errors.append(f"{client_address}: {sys.exc_info()[1]!r}")


class _Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    timeout = 15

    def setup(self):
        super().setup()
        self.request.do_handshake()

    def log_message(self, *args):
        pass

    def _handle(self):
        standin = self.server.standin
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        host = urllib.parse.urlsplit("//" + (self.headers.get("Host") or "")).hostname or ""
        req = Request(self.command, host, self.path, dict(self.headers.items()), body)
        standin._log_request(req)
        if self.command == "POST" and req.bare_path == "/__report":
            try:
                rep = json.loads(body.decode("utf-8"))
                split = urllib.parse.urlsplit(rep.get("href", ""))
                rep["path"], rep["host"] = split.path, split.hostname
            except (ValueError, AttributeError) as e:
                rep = {"kind": "bad-report", "error": repr(e), "raw": body.decode(errors="replace")}
            standin._log_report(rep)
            self._send(204, b"", {})
            return
        if req.bare_path == "/favicon.ico":
            self._send(404, b"", {})
            return
        page = standin.page_for(self.path)
        if page.delay:
            time.sleep(page.delay)  # a slow page; other requests go on in their threads
        headers = {"Content-Type": "text/html; charset=utf-8", "Cache-Control": "no-store"}
        headers.update(page.headers)
        self._send(page.status, page.html.encode("utf-8"), headers)

    def _send(self, status, payload, headers):
        self.send_response(status)
        for k, v in headers.items():
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(payload)

    do_GET = do_POST = do_HEAD = do_PUT = do_DELETE = do_OPTIONS = _handle


# ---------------------------------------------------------------------------
# Settings file: UTF-16LE with BOM, CR LF, "[Section]", key=value, one empty
# line after each section.

BOM = b"\xff\xfe"


def settings_bytes(sections, extra_lines=(), head_lines=(), bom=True, encoding="utf-16-le"):
    """Encodes sections {name: {key: value}} in the program's file format.

    Booleans become "1"/"0", other values str(). `head_lines` go before the
    first section, `extra_lines` after the last, as raw lines.
    """
    lines = list(head_lines)
    for name, keys in sections.items():
        lines.append(f"[{name}]")
        for k, v in keys.items():
            if isinstance(v, bool):
                v = "1" if v else "0"
            lines.append(f"{k}={v}")
        lines.append("")
    lines.extend(extra_lines)
    text = "".join(line + "\r\n" for line in lines)
    return (BOM if bom else b"") + text.encode(encoding)


def parse_settings(raw):
    """Parses settings bytes (with or without BOM) into {section: {key: value}}.

    Keys keep the case and order of the file; lines outside a section and
    lines without "=" are ignored.
    """
    if raw.startswith(BOM):
        text = raw[2:].decode("utf-16-le", errors="replace")
    else:
        text = raw.decode("utf-8", errors="replace")
    sections, current = {}, None
    for line in re.split(r"\r\n|\n|\r", text):
        s = line.strip()
        if s.startswith("[") and s.endswith("]"):
            current = sections.setdefault(s[1:-1].strip(), {})
        elif current is not None and "=" in line:
            k, v = line.split("=", 1)
            current[k.strip()] = v.strip()
    return sections


def settings_format_problems(raw):
    """What keeps `raw` from being a file as the program writes it; [] when none."""
    problems = []
    if not raw.startswith(BOM):
        return ["no UTF-16LE byte-order mark"]
    if (len(raw) - 2) % 2:
        problems.append("odd number of bytes after the byte-order mark")
    text = raw[2:len(raw) - (len(raw) % 2)].decode("utf-16-le", errors="replace")
    if not text.endswith("\r\n"):
        problems.append("last line does not end with CR LF")
    if re.search(r"(?<!\r)\n|\r(?!\n)", text):
        problems.append("a line ends otherwise than with CR LF")
    lines = text.split("\r\n")[:-1] if text.endswith("\r\n") else text.split("\r\n")
    state = "start"
    for i, line in enumerate(lines, 1):
        if re.fullmatch(r"\[[^\]]+\]", line):
            if state == "keys":
                problems.append(f"line {i}: section not ended by an empty line")
            state = "keys"
        elif line == "":
            if state != "keys":
                problems.append(f"line {i}: stray empty line")
            state = "gap"
        elif state == "keys" and "=" in line:
            k, v = line.split("=", 1)
            if k != k.strip() or v[:1] in (" ", "\t"):
                problems.append(f"line {i}: blanks around '=' in {line!r}")
        else:
            problems.append(f"line {i}: unexpected {line!r}")
    if state == "keys":
        problems.append("last section not ended by an empty line")
    return problems


# ---------------------------------------------------------------------------
# The run of one program

_XDG_OPEN = """#!/bin/sh
# Stand-in for the system's browser: one line per call, arguments separated by tabs.
{{
  first=1
  for a in "$@"; do
    if [ $first = 1 ]; then first=0; else printf '\\t'; fi
    printf '%s' "$a"
  done
  printf '\\n'
}} >> '{log}'
"""


class Harness:
    """One run folder with its program, stand-in server, HOME and display.

    Use as a context manager, or through ZabTestCase (attribute `h`).
    """

    def __init__(self, exe=None, name="run", exe_name=None, extra_hosts=(),
                 chromium_flags=()):
        exe = exe or EXE
        if not exe or not os.path.isfile(exe):
            raise FileNotFoundError(f"executable under test not found: {exe!r}")
        self.name = re.sub(r"[^A-Za-z0-9_.-]+", "_", name)[-80:]
        self.proc: subprocess.Popen | None = None
        self.main_window: int | None = None
        self._stdout = self._stderr = None
        self._server_dump = ""
        self.kept = None  # folder of the artefacts of a failed run
        # How the program ended: problems found on the way, signals and
        # stderr lines a test declared as intended (see check_end()).
        self._exit_seen = True
        self._exit_asked = False  # the main window was closed or a signal sent
        self.end_problems: list[str] = []
        self.allowed_signals: set[int] = set()
        self.allowed_stderr: list[str] = []
        self.wm: WindowManager | None = None
        self.dir = tempfile.mkdtemp(prefix=f"zab-e2e-{self.name}-")
        try:
            self.exe = os.path.join(self.dir, exe_name or os.path.basename(exe))
            shutil.copy2(exe, self.exe)
            # The spelling dictionaries ship beside the executable.
            dicts = os.path.join(os.path.dirname(exe), "qtwebengine_dictionaries")
            if os.path.isdir(dicts):
                shutil.copytree(dicts, os.path.join(self.dir, "qtwebengine_dictionaries"))
            root, _ = os.path.splitext(self.exe)
            self.settings_path = root + ".ENV"
            self.cache_dir = os.path.join(self.dir, "ZABCache")
            self.home = os.path.join(self.dir, "home")
            self.bin = os.path.join(self.dir, "bin")
            self.opened_log = os.path.join(self.dir, "xdg-open.log")
            self.stdout_path = os.path.join(self.dir, "stdout.txt")
            self.stderr_path = os.path.join(self.dir, "stderr.txt")
            os.makedirs(self.home)
            os.makedirs(self.bin)
            os.makedirs(os.path.join(self.dir, "xdg-runtime"), mode=0o700)
            make_nss_db(self.home)
            fake = os.path.join(self.bin, "xdg-open")
            with open(fake, "w") as f:
                f.write(_XDG_OPEN.format(log=self.opened_log))
            os.chmod(fake, 0o755)
            self.display = _Display.get()
            self.server = StandIn(_Certs.path("leaf.crt"), _Certs.path("leaf.key"))
            self.server.alive = self._check_alive
            hosts = tuple(X_HOSTS) + tuple(extra_hosts)
            rules = ", ".join(f"MAP {h} 127.0.0.1:{self.server.port}" for h in hosts)
            self.chromium_flags = ["--disable-gpu", f'"--host-resolver-rules={rules}"']
            self.chromium_flags += list(chromium_flags)
        except BaseException:
            self._teardown()
            shutil.rmtree(self.dir, ignore_errors=True)
            raise

    def __enter__(self):
        return self

    def __exit__(self, exc_type, exc, tb):
        try:
            if exc_type is None:
                self.check_end()
        except ProgramEndedBadly:
            self.shutdown(screenshot=True)
            self.finish(failed=True)
            raise
        self.shutdown(screenshot=exc_type is not None)
        self.finish(failed=exc_type is not None)
        return False

    # Environment

    def env(self, extra=None):
        """The environment the program runs in (also handy for helper commands)."""
        env = dict(os.environ)
        for k in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID",
                  "KDE_FULL_SESSION", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                  "QTWEBENGINE_DISABLE_SANDBOX", "WAYLAND_DISPLAY", "DEFAULT_BROWSER",
                  # Never the machine's own session bus; a test may pass one.
                  "DBUS_SESSION_BUS_ADDRESS"):
            env.pop(k, None)
        env.update({
            "HOME": self.home,
            "DISPLAY": self.display,
            "QT_QPA_PLATFORM": "xcb",
            "XDG_RUNTIME_DIR": os.path.join(self.dir, "xdg-runtime"),
            "PATH": self.bin + os.pathsep + env.get("PATH", "/usr/bin:/bin"),
            "BROWSER": os.path.join(self.bin, "xdg-open"),
            "QTWEBENGINE_CHROMIUM_FLAGS": " ".join(self.chromium_flags),
            # No talking to the machine's own session bus, and no bus started
            # on demand: a dead address unless a test brings a bus of its own.
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(self.dir, "no-session-bus"),
        })
        # A fixed language (Japanese, the default) whatever the machine's
        # locale, so that what the tests see never depends on it; a test
        # passes LANG (or another of these) to try another language.
        for k in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            env.pop(k, None)
        env["LANG"] = "C.UTF-8"
        if os.geteuid() == 0:
            env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
        for k, v in (extra or {}).items():
            if v is None:
                env.pop(k, None)
            else:
                env[k] = v
        return env

    # Settings file and data folder

    def write_settings(self, sections, extra_lines=(), head_lines=(), bom=True):
        """Writes the settings file beside the executable (see settings_bytes)."""
        self.write_settings_bytes(settings_bytes(sections, extra_lines, head_lines, bom))

    def write_settings_bytes(self, raw):
        with open(self.settings_path, "wb") as f:
            f.write(raw)

    def settings_bytes(self):
        """The settings file as stored, or None when there is none."""
        try:
            with open(self.settings_path, "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def read_settings(self):
        """The settings file parsed into {section: {key: value}}, or None."""
        raw = self.settings_bytes()
        return None if raw is None else parse_settings(raw)

    def make_cache(self):
        """Creates the ZABCache folder, so that a start with a user id is no first run."""
        os.makedirs(self.cache_dir, exist_ok=True)

    # The program

    def start(self, args=(), env=None):
        """Starts the copied executable in its run folder; `env` adds to (None
        removes from) the environment."""
        if self.running:
            raise RuntimeError("already running; stop() first")
        self.kill()  # what is left of an earlier run
        self._stdout = open(self.stdout_path, "ab")
        self._stderr = open(self.stderr_path, "ab")
        self.main_window = None
        self._exit_seen = False
        self._exit_asked = False
        self.proc = subprocess.Popen([self.exe, *args], cwd=self.dir, env=self.env(env),
                                     stdin=subprocess.DEVNULL, stdout=self._stdout,
                                     stderr=self._stderr, start_new_session=True)
        return self.proc

    @property
    def running(self):
        return self.proc is not None and self.proc.poll() is None

    def leftover_processes(self):
        """Processes of this run still alive (zombies aside)."""
        table = _proc_table()
        return {p for p in pids_with_env(f"HOME={self.home}")
                if p in table and table[p][2] != "Z"}

    def program_processes(self):
        """The running program and every process it started (zombies aside):
        its descendants too, since the engine's processes may overwrite the
        environment that leftover_processes() looks for with their command line."""
        table = _proc_table()
        pids = pids_with_env(f"HOME={self.home}")
        if self.proc is not None:
            pids |= {self.proc.pid} | _descendants([self.proc.pid], table)
        return {p for p in pids if p in table and table[p][2] != "Z"}

    def _check_alive(self):
        # Once a test has waited for the end, the end is no surprise.
        if self.proc is not None and not self._exit_seen and self.proc.poll() is not None:
            raise ProgramDied(f"the program ended with code {self.proc.returncode}; "
                              f"{_Display.problem() or ''}\n"
                              f"stderr ends with:\n{self.stderr_tail()}")

    def stderr_tail(self, lines=30):
        return "\n".join(self.stderr_text().splitlines()[-lines:])

    def stdout_text(self):
        return _read_text(self.stdout_path)

    def stderr_text(self):
        return _read_text(self.stderr_path)

    def wait_for_stdout(self, text, timeout=DEFAULT_TIMEOUT):
        wait_until(lambda: text in self.stdout_text(), timeout, f"{text!r} on stdout",
                   alive=self._check_alive)

    def wait_exit(self, timeout=CLOSE_TIMEOUT):
        """Waits for the program to end by itself and returns its exit code."""
        if self.proc is None:
            raise RuntimeError("not started")
        try:
            rc = self.proc.wait(timeout)
        except subprocess.TimeoutExpired as e:
            raise HarnessTimeout(f"the program did not exit within {timeout:g}s") from e
        self._note_exit(rc)
        return rc

    # How the program ended

    def allow_signal(self, sig):
        """Declares that the program is meant to die of `sig` in this test
        (a signal the test sends itself), which check_end() then accepts."""
        self.allowed_signals.add(int(sig))

    def allow_stderr(self, pattern):
        """Declares stderr lines matching the regular expression `pattern` as
        intended (a crash the test provokes), so that check_end() passes them."""
        self.allowed_stderr.append(pattern)

    def _note_exit(self, rc):
        """Records an exit the test waited for: death by a signal is a fault
        unless declared (allow_signal); the exit code is the test's to check."""
        self._exit_seen = True
        if rc is not None and rc < 0 and -rc not in self.allowed_signals:
            name = signal.Signals(-rc).name if -rc in signal.valid_signals() else str(-rc)
            self.end_problems.append(f"the program died of {name}")

    def _note_unseen_exit(self):
        """The program has ended without the test waiting for it: a crash or an
        exit nobody asked for."""
        if self.proc is None or self._exit_seen:
            return
        rc = self.proc.poll()
        if rc is None:
            return
        if self._exit_asked:
            self._note_exit(rc)
            return
        self._exit_seen = True
        how = (f"of {signal.Signals(-rc).name}" if rc < 0 and -rc in signal.valid_signals()
               else f"with code {rc}")
        if rc < 0 and -rc in self.allowed_signals:
            return
        self.end_problems.append(f"the program ended by itself {how} while the test "
                                 "did not expect it")

    def crash_lines(self):
        """Lines of stderr that report a crash, less those declared intended."""
        found = []
        for line in self.stderr_text().splitlines():
            if any(re.search(p, line) for p in CRASH_PATTERNS) and \
                    not any(re.search(p, line) for p in self.allowed_stderr):
                found.append(line)
        return found

    def check_end(self):
        """Fails (ProgramEndedBadly) when the program crashed, died of a
        signal, ended when the test did not expect it, or reported a crash on
        stderr. ZabTestCase calls it after every test; a program still running
        is fine here (the cleanup ends it)."""
        self._note_unseen_exit()
        problems = list(self.end_problems)
        lines = self.crash_lines()
        if lines:
            problems.append("crash report on stderr:\n  " + "\n  ".join(lines[:20]))
        if problems:
            self.end_problems = []  # reported once
            self.allowed_stderr.append(".*")
            raise ProgramEndedBadly("; ".join(problems) + "\nstderr ends with:\n"
                                    + self.stderr_tail())

    def terminate(self):
        """SIGTERM to the program itself (not its engine processes)."""
        if self.running:
            self._exit_asked = True
            self.proc.send_signal(signal.SIGTERM)

    def close(self, win=None):
        """Closes a window as its close box would; by default the main window."""
        win = win or self.main_window
        if win is None:
            raise RuntimeError("no window known; call wait_for_window first")
        if win == self.main_window:
            self._exit_asked = True
        send_delete_window(self.display, win)

    def stop(self, timeout=CLOSE_TIMEOUT):
        """Ends the program in order if it can: close box of its main window,
        then SIGTERM, then kill. Returns the exit code, None if it had to be killed."""
        if self.proc is None:
            return None
        self._note_unseen_exit()
        rc = self.proc.poll()
        if rc is None and self.main_window is not None:
            try:
                self.close()
                rc = self.proc.wait(timeout)
            except (subprocess.TimeoutExpired, RuntimeError):
                rc = None
        if rc is None and self.running:
            self.terminate()
            try:
                rc = self.proc.wait(timeout)
            except subprocess.TimeoutExpired:
                rc = None
        self._note_exit(rc)
        self.kill()
        return rc

    def kill(self):
        """Kills the program and everything it started (engine processes included)."""
        if self.proc is None:
            return
        self._note_unseen_exit()
        self._exit_seen = True
        kill_tree(self.proc.pid, spare=_Display.spare(), env_entry=f"HOME={self.home}")
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            pass
        for f in (self._stdout, self._stderr):
            if f:
                f.close()
        self._stdout = self._stderr = None
        self.proc = None

    # X: windows, keys, mouse, screen, clipboard

    def _xdo(self, *args, timeout=10.0, check=True):
        return _run(["xdotool", *map(str, args)], timeout, env={**os.environ,
                                                               "DISPLAY": self.display},
                    check=check).stdout.decode(errors="replace")

    def windows(self, title=None):
        """Visible top-level windows of the program: [(id, name)], optionally
        only those whose name contains `title`."""
        if not self.running:
            return []
        ids = self._xdo("search", "--onlyvisible", "--pid", self.proc.pid, check=False).split()
        out = []
        for w in ids:
            name = self._xdo("getwindowname", w, check=False).rstrip("\n")
            if title is None or title in name:
                out.append((int(w), name))
        return out

    def wait_for_window(self, title="", timeout=DEFAULT_TIMEOUT, main=None):
        """Id of the first visible window of the program whose name contains
        `title`. It becomes the main window that close() and stop() use when
        main=True, or when main is None and no main window is known yet. With
        main=True a dialog is passed over: a message box of the program has
        the main window's title and may be mapped first."""
        def find():
            found = [w for w, _ in self.windows(title) if not (main and self.is_dialog(w))]
            return found[0] if found else None
        win = wait_until(find, timeout, f"a window named {title!r}", interval=0.1,
                         alive=self._check_alive)
        if main or (main is None and self.main_window is None):
            self.main_window = win
        return win

    def start_first_run(self, timeout=DEFAULT_TIMEOUT):
        """Starts the program where it finds no user id it can use; returns the
        settings dialog its first run opens."""
        self.start()
        return self.wait_for_window(SETTINGS_TITLE, main=False, timeout=timeout)

    def cancel_first_run(self, dialog):
        """Escape on the first run's dialog; returns the main window that opens then."""
        self.key(dialog, "Escape")
        return self.wait_for_window(MAIN_TITLE, main=True)

    def wait_for_dialog(self, title="", timeout=DEFAULT_TIMEOUT):
        """Id of the first visible dialog of the program whose name contains
        `title` (a message box has the title of the window it belongs to)."""
        def find():
            return next((w for w, _ in self.windows(title) if self.is_dialog(w)), None)
        return wait_until(find, timeout, f"a dialog named {title!r}", interval=0.1,
                          alive=self._check_alive)

    def is_dialog(self, win):
        """Whether the window says it is a dialog (a message box, the settings)."""
        out = _run(["xprop", "-display", self.display, "-id", str(win), "_NET_WM_WINDOW_TYPE"],
                   check=False).stdout.decode(errors="replace")
        return "_NET_WM_WINDOW_TYPE_DIALOG" in out

    def wait_for_window_gone(self, win, timeout=DEFAULT_TIMEOUT):
        wait_until(lambda: all(w != win for w, _ in self.windows()), timeout,
                   f"window {win} to go")

    def window_name(self, win):
        return self._xdo("getwindowname", win).rstrip("\n")

    def wait_for_window_name(self, win, text, timeout=DEFAULT_TIMEOUT):
        """Waits until the name of `win` contains `text` and returns the name."""
        def find():
            name = self._xdo("getwindowname", win, check=False).rstrip("\n")
            return name if text in name else None
        return wait_until(find, timeout, f"window name containing {text!r}", interval=0.1,
                          alive=self._check_alive)

    def window_geometry(self, win):
        """(x, y, width, height) of the window on the screen."""
        # Not xdotool's: inside a window manager's frame it adds the
        # window's offset in the frame twice.
        out = _run(["xwininfo", "-display", self.display, "-id", str(win)]).stdout.decode()
        g = dict(re.findall(r"^\s*(Absolute upper-left [XY]|Width|Height):\s*(-?\d+)", out, re.M))
        return (int(g["Absolute upper-left X"]), int(g["Absolute upper-left Y"]),
                int(g["Width"]), int(g["Height"]))

    def start_window_manager(self):
        """Starts openbox on this run's display, for tests of frames, real full
        screen and outer window bounds; it stops with the run."""
        if self.wm is None:
            self.wm = WindowManager(self.display, self.dir)
        return self.wm

    def screen_size(self):
        """(width, height) of the display."""
        w, h = self._xdo("getdisplaygeometry").split()
        return int(w), int(h)

    def frame_geometry(self, win):
        """(x, y, width, height) of the window with the frame that the window
        manager put around it (the window itself when there is none)."""
        x, y, w, h = self.window_geometry(win)
        out = _run(["xprop", "-display", self.display, "-id", str(win), "_NET_FRAME_EXTENTS"],
                   check=False).stdout.decode(errors="replace")
        m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        left, right, top, bottom = map(int, m.groups()) if m else (0, 0, 0, 0)
        return x - left, y - top, w + left + right, h + top + bottom

    def focus(self, win):
        # No window manager under Xvfb: windowactivate would wait for one in
        # vain; giving the window the input focus is what Qt needs.
        self._xdo("windowfocus", "--sync", win)

    def key(self, win, *keys, delay_ms=30):
        """Presses keys (xdotool names: "F3", "ctrl+c", "Return") in `win`."""
        self._xdo("windowfocus", "--sync", win, "key", "--delay", delay_ms, *keys)

    def type_text(self, win, text, delay_ms=20):
        self._xdo("windowfocus", "--sync", win, "type", "--delay", delay_ms, "--", text)

    def click(self, win, x, y, button=1):
        """Clicks at (x, y) relative to the window's top left corner."""
        # No --sync: it can wait forever when the pointer is already in place.
        # The warp and the click go through one connection, so in order.
        self._xdo("mousemove", "--window", win, x, y, "click", button)

    def screenshot(self, path=None, win=None):
        """PNG of the whole screen (or of one window); returns its path."""
        if path is None:
            path = os.path.join(self.dir, f"screen-{time.monotonic_ns()}.png")
        _run(["import", "-window", str(win) if win else "root", path], 20,
             env={**os.environ, "DISPLAY": self.display})
        return path

    def pixel(self, x, y, win=None):
        """(r, g, b) at (x, y) of the screen or relative to a window."""
        out = _run(["import", "-window", str(win) if win else "root",
                    "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-"], 20,
                   env={**os.environ, "DISPLAY": self.display}).stdout.decode()
        m = re.search(r"\((\d+(?:\.\d+)?),(\d+(?:\.\d+)?),(\d+(?:\.\d+)?)", out.splitlines()[-1])
        return tuple(round(float(v)) for v in m.groups())

    def clipboard(self, selection="clipboard", timeout=5.0):
        """Text of the X clipboard ("" when it is empty or unowned)."""
        cp = _run(["xclip", "-o", "-selection", selection], timeout,
                  env={**os.environ, "DISPLAY": self.display}, check=False)
        return cp.stdout.decode("utf-8", errors="replace") if cp.returncode == 0 else ""

    def wait_for_clipboard(self, text=None, timeout=DEFAULT_TIMEOUT):
        """Waits until the clipboard holds `text` (or anything) and returns it."""
        def find():
            c = self.clipboard()
            return c if (c == text if text is not None else c) else None
        return wait_until(find, timeout, f"clipboard {text!r}", interval=0.1)

    # The system's browser stand-in

    def opened(self):
        """Calls of xdg-open so far, each a list of its arguments."""
        return [line.split("\t") for line in _read_text(self.opened_log).splitlines()]

    def fail_system_browser(self, code=3):
        """Makes the stand-in of the system's browser log each call and then
        fail with `code`, as an xdg-open that finds no browser does (0 makes it
        work again)."""
        with open(os.path.join(self.bin, "xdg-open"), "w") as f:
            f.write(_XDG_OPEN.format(log=self.opened_log) + f"exit {int(code)}\n")

    def wait_for_opened(self, url, timeout=DEFAULT_TIMEOUT):
        """Waits until xdg-open was called with `url`."""
        wait_until(lambda: any(url in call for call in self.opened()), timeout,
                   f"xdg-open {url}", alive=self._check_alive)

    # End of the run

    def shutdown(self, screenshot=True):
        """Last screenshot (for a failure report), then kill whatever still runs."""
        if self.proc is not None:
            if screenshot and self.running:
                try:
                    self.screenshot(os.path.join(self.dir, "final.png"))
                except (RuntimeError, HarnessTimeout, OSError) as e:
                    print(f"e2e: no final screenshot: {e}", file=sys.stderr)
            self.kill()
        self._teardown()

    def _teardown(self):
        if getattr(self, "wm", None) is not None:
            self.wm.stop()
            self.wm = None
        server = getattr(self, "server", None)
        if server is not None:
            server.close()
            self._server_dump = server.dump()
            self.server = None

    def finish(self, failed):
        """Keeps the artefacts of a failed run, then removes the run folder.

        ZAB_E2E_KEEP=1 keeps the whole run folder instead."""
        if self.proc is not None or getattr(self, "server", None) is not None:
            self.shutdown(screenshot=failed)
        if os.environ.get("ZAB_E2E_KEEP"):
            print(f"e2e run folder kept: {self.dir}", flush=True)
            return
        if failed:
            dest = tempfile.mkdtemp(prefix=f"zab-e2e-failed-{self.name}-",
                                    dir=os.environ.get("ZAB_E2E_ARTIFACTS"))
            for f in os.listdir(self.dir):
                src = os.path.join(self.dir, f)
                if f.endswith((".png", ".txt", ".log", ".ENV")) and os.path.isfile(src):
                    shutil.copy2(src, dest)
            with open(os.path.join(dest, "server.txt"), "w") as f:
                f.write(self._server_dump)
            self.kept = dest
            print(f"e2e failure artefacts kept in: {dest}", flush=True)
        shutil.rmtree(self.dir, ignore_errors=True)


def _read_text(path):
    try:
        with open(path, "rb") as f:
            return f.read().decode("utf-8", errors="replace")
    except FileNotFoundError:
        return ""


# ---------------------------------------------------------------------------
# unittest glue

class ZabTestCase(unittest.TestCase):
    """Gives each test a fresh Harness in self.h, cleaned up whatever happens;
    a failed test leaves its screenshot, stderr and logs in a folder printed to
    stdout. Override harness_options() to pass Harness arguments."""

    h: Harness

    def harness_options(self):
        return {}

    def setUp(self):
        self.h = Harness(name=self.id().split(".", 1)[-1], **self.harness_options())
        self.addCleanup(self._shutdown)
        # Runs first (cleanups go last in, first out): how did the program end?
        self.addCleanup(self._check_end)

    def _check_end(self):
        h = getattr(self, "h", None)
        if h is None:
            return
        # A program the test left running is ended in order, as a user would,
        # so that a crash on the way out fails this test too.
        if h.running and h.main_window is not None and not self._failed():
            h.stop(timeout=END_TIMEOUT)
        h.check_end()

    def _shutdown(self):
        # The screen is worth keeping only when the test has failed.
        self.h.shutdown(screenshot=self._failed())

    def _failed(self):
        result = getattr(self, "_result", None)
        if result is None:
            return True  # cannot tell: keep it
        return len(result.failures) + len(result.errors) > self._problems_before

    def run(self, result=None):
        if result is None:
            return super().run(result)
        self._result = result
        self._problems_before = len(result.failures) + len(result.errors)
        try:
            return super().run(result)
        finally:
            h = getattr(self, "h", None)
            if h is not None:
                h.finish(failed=self._failed())
                self.h = None
            self._result = None


def main():
    """Entry point of a test file: python3 test_x.py <path to ZAB> [unittest args]."""
    global EXE
    if len(sys.argv) < 2 or sys.argv[1].startswith("-"):
        print(f"usage: {sys.argv[0]} <path to ZAB> [unittest options]", file=sys.stderr)
        sys.exit(2)
    EXE = os.path.abspath(sys.argv[1])
    prog = unittest.main(argv=[sys.argv[0], *sys.argv[2:]], exit=False)
    sys.exit(exit_code(prog.result))


# CTest's SKIP_RETURN_CODE of the test files.
SKIP_EXIT = 77


def exit_code(result):
    """0 when everything ran and passed; SKIP_EXIT when something was skipped
    (CTest shows it as skipped), except under CI (CI=true), where every check
    must run and a skip fails the run."""
    if not result.wasSuccessful():
        return 1
    if result.skipped:
        why = "; ".join(f"{test.id()}: {reason}" for test, reason in result.skipped)
        if os.environ.get("CI") == "true":
            print(f"FAIL: skipped under CI: {why}", file=sys.stderr)
            return 1
        print(f"SKIPPED: {why}", file=sys.stderr)
        return SKIP_EXIT
    return 0


if __name__ == "__main__":
    print(__doc__)

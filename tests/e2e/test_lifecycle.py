"""The program's life against what pages and the desktop do to it: the end of
the program and the close of a tab while a page's dialog or file chooser waits
for an answer, a page flooding its title, and one program per data folder."""

import os
import signal
import subprocess
import time

import zabharness as zh
from test_badge import tab_strip_end

MAIN_TITLE = "ver 0.43"
ZOOM_IN_BUTTON = (620, 18)
CLOSE_TAB_BUTTON = (40 + 13, 5 + 13)
PAGE_TOP = 65
# What fills the page's top left corner, 300 x 200 pixels.
CORNER = "position:fixed;left:0;top:0;width:300px;height:200px"
ALERT_ON_CLICK = (f'<div style="{CORNER};background:#fc0" '
                  'onclick="setTimeout(function () { alert(\'page asks\'); }, 0)">alert</div>')
CHOOSER_ON_CLICK = f'<input type="file" style="{CORNER}">'
# A zoom step changes the page's device pixel ratio (and its size).
REPORT_ZOOM = "<script>addEventListener('resize', function () { __harnessReport('zoom'); });</script>"
ALERT_LOOP = ("<script>addEventListener('load', function () {"
              "setTimeout(function () { while (true) alert('again'); }, 300); });</script>")


class Case(zh.ZabTestCase):
    def start_with_user(self, open_tabs="10000000", env=None):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": open_tabs}})
        mark = h.server.mark()
        h.start(env=env)
        h.server.wait_for_report("/home", kind="painted", since=mark)
        return h.wait_for_window(MAIN_TITLE, main=True)

    def dialog_windows(self):
        """The program's windows other than the main window."""
        return [w for w, _ in self.h.windows() if w != self.h.main_window]

    def wait_for_dialog(self):
        return zh.wait_until(self.dialog_windows, 30, "the page's dialog", interval=0.1,
                             alive=self.h._check_alive)[0]


# Ways the program is told to end.
ENDINGS = {
    "SIGTERM": lambda h, win: h.terminate(),
    "SIGHUP": lambda h, win: h.proc.send_signal(signal.SIGHUP),
    "F10": lambda h, win: h.key(win, "F10"),
    "close_box": lambda h, win: h.close(win),
}


class DialogAtShutdown(Case):
    """One test per page dialog and way to end, each in a folder of its own:
    the engine keeps a site's zoom in its data folder between runs."""

    def ends_in_order(self, page_body, ending):
        h = self.h
        h.server.set_page("/home", title="Home / X", body=page_body, head=REPORT_ZOOM)
        win = self.start_with_user()
        mark = h.server.mark()
        h.click(win, *ZOOM_IN_BUTTON)
        h.server.wait_for_report("/home", kind="zoom", since=mark,
                                 where=lambda r: r["dpr"] > 1.05)
        h.click(win, 100, PAGE_TOP + 50)
        self.wait_for_dialog()
        ENDINGS[ending](h, win)
        self.assertEqual(h.wait_exit(timeout=30), 0, h.stderr_tail())
        settings = h.read_settings()
        self.assertEqual(settings["ZoomStep"]["TAB01_ZStep"], "7")
        self.assertEqual(settings["Option"]["UserID"], "alice")


for _dialog, _body in (("alert", ALERT_ON_CLICK), ("file_chooser", CHOOSER_ON_CLICK)):
    for _ending in ENDINGS:
        setattr(DialogAtShutdown, f"test_{_dialog}_{_ending}",
                lambda self, body=_body, ending=_ending: self.ends_in_order(body, ending))


class DialogLoop(Case):
    def test_closing_the_tab_ends_an_alert_loop(self):
        h = self.h
        h.server.set_page("/notifications", title="通知 / X", head=ALERT_LOOP)
        win = self.start_with_user()
        h.key(win, "F3")
        self.wait_for_dialog()
        h.click(win, *CLOSE_TAB_BUTTON)
        zh.wait_until(lambda: not self.dialog_windows(), 10, "the dialog to go",
                      alive=h._check_alive)
        # The page's next alert() is answered without a word.
        end = time.monotonic() + 2
        while time.monotonic() < end:
            self.assertEqual(self.dialog_windows(), [])
            time.sleep(0.1)
        mark = h.server.mark()
        h.key(win, "F4")
        h.server.wait_for_report("/explore", since=mark)
        self.assertEqual(h.stop(), 0)


# The notification page takes commands from /flood-cmd: "go" floods its title
# with a new badge every millisecond, "title:<t>" ends the flood with title t.
FLOOD = """<script>
(function () {
  var last = '', timer = null, n = 0, t0 = 0;
  function flood() {
    for (var due = Math.floor(performance.now() - t0); n < due; )
      document.title = '(' + (++n % 9 + 1) + ') 通知 / X';
  }
  setInterval(function () {
    fetch('/flood-cmd', {cache: 'no-store'}).then(function (r) { return r.text(); })
      .then(function (c) {
        if (!c || c === last) return;
        last = c;
        if (c === 'go') {
          t0 = performance.now();
          timer = setInterval(flood, 4);
          setTimeout(function () {
            __harnessReport('rate', n * 1000 / (performance.now() - t0));
          }, 1000);
        } else {
          clearInterval(timer);
          document.title = c.slice(6);
          __harnessReport('title', document.title);
        }
      }).catch(function () {});
  }, 100);
})();
</script>"""
LAST_TITLE = "(8888) 通知 / X"


class TitleFlood(Case):
    def command(self, text, kind, where=None):
        h = self.h
        mark = h.server.mark()
        h.server.set_page("/flood-cmd", html=text, report=False)
        return h.server.wait_for_report("/notifications", kind=kind, since=mark, where=where)

    def strip_end_becomes(self, win, test, what):
        """Waits until the right end of the tab strip passes `test`; returns it."""
        def check():
            end = tab_strip_end(self.h, win)
            return end if test(end) else None
        return zh.wait_until(check, 10, what, interval=0.1, alive=self.h._check_alive)

    def test_window_keeps_answering_and_shows_the_last_badge(self):
        h = self.h
        h.server.set_page("/flood-cmd", html="", report=False)
        h.server.set_page("/notifications", title="通知 / X", head=FLOOD)
        win = self.start_with_user("10100000")
        h.server.wait_for_report("/notifications")
        plain = tab_strip_end(h, win)
        # The widest badge the test uses, first with the home tab active...
        self.command("title:" + LAST_TITLE, "title", lambda r: r["data"] == LAST_TITLE)
        last_badge = self.strip_end_becomes(win, lambda e: e > plain, "the badge (8888)")
        # ...then with the notification tab active, where the flood runs.
        mark = h.server.mark()
        h.key(win, "F3")
        h.server.wait_for_report("/notifications", kind="visibility", since=mark,
                                 where=lambda r: r["data"] == "visible")
        active_last_badge = tab_strip_end(h, win)

        rate = self.command("go", "rate")["data"]
        self.assertGreater(rate, 900)
        # The caption follows the flood's narrower badges.
        self.strip_end_becomes(win, lambda e: e < active_last_badge, "a flood badge")

        # A function key acts at once: the home tab is shown.
        mark = h.server.mark()
        start = time.monotonic()
        h.key(win, "F1")
        h.server.wait_for_report("/home", kind="visibility", since=mark,
                                 where=lambda r: r["data"] == "visible")
        self.assertLess(time.monotonic() - start, 1.0)

        # The last title wins, and stays.
        self.command("title:" + LAST_TITLE, "title", lambda r: r["data"] == LAST_TITLE)
        self.strip_end_becomes(win, lambda e: e == last_badge, "the last badge")
        time.sleep(1)
        self.assertEqual(tab_strip_end(h, win), last_badge)
        self.assertEqual(h.stop(), 0)


def processes_of(exe):
    """Processes running the executable `exe`."""
    found = set()
    for name in os.listdir("/proc"):
        if name.isdigit():
            try:
                if os.readlink(f"/proc/{name}/exe") == exe:
                    found.add(int(name))
            except OSError:
                pass
    return found


class OneInstancePerFolder(Case):
    def private_dirs(self, tag):
        tmp, run = (os.path.join(self.h.dir, f"{tag}-{kind}") for kind in ("tmp", "run"))
        for d in (tmp, run):
            os.makedirs(d, mode=0o700)
        return {"TMPDIR": tmp, "XDG_RUNTIME_DIR": run}

    def test_second_start_with_another_environment_hands_over(self):
        h = self.h
        win = self.start_with_user(env=self.private_dirs("first"))
        second = subprocess.run([h.exe], cwd=h.dir, env=h.env(self.private_dirs("second")),
                                capture_output=True, timeout=30)
        self.assertEqual(second.returncode, 0, second.stderr.decode(errors="replace"))
        self.assertTrue(h.running)
        self.assertEqual([w for w, _ in h.windows()], [win])
        self.assertEqual(processes_of(h.exe), {h.proc.pid})
        mark = h.server.mark()
        h.key(win, "F3")
        h.server.wait_for_report("/notifications", since=mark)
        self.assertEqual(h.stop(), 0)


if __name__ == "__main__":
    zh.main()

"""The real program when things go wrong: a page's renderer killed, a second
start from the same folder, no network, a settings file that is garbage,
huge or cannot be written, and SIGTERM."""

import os
import random
import signal
import socket
import subprocess
import threading

import zabharness as zh
import test_offx

# The program's window is replaced by one of another kind when its first page
# view appears: take its id only once a page has been shown.
MAIN_TITLE = "ver 0.43"
DIALOG_TITLE = " 環境設定"
# Centres of the round buttons of the top bar (707-pixel-wide window).
RELOAD_BUTTON = (21, 18)
ZOOM_IN_BUTTON = (620, 18)
PAGE_TOP = 65
SCREEN = (1280, 1024)
YELLOW = (255, 0xCC, 0)
# A link, before and after a visit.
LINK_COLOURS = {(0, 0, 0xEE), (0x55, 0x1A, 0x8B)}
# The engine's error page: the fill of its "Reload" button.
ERROR_PAGE_BLUE = (0x1A, 0x73, 0xE8)
FILLED_PAGE = '<div style="position:fixed;left:0;top:0;width:100vw;height:100vh;background:#fc0"></div>'


def window_pixels(h, win=None):
    """(r, g, b) at (x, y) of the window (of the screen by default) as a
    function, with the width and height."""
    if win is None:
        width, height = SCREEN
    else:
        _, _, width, height = h.window_geometry(win)
    raw = subprocess.run(["import", "-window", str(win or "root"), "-depth", "8", "rgb:-"],
                         capture_output=True, check=True, timeout=20, env=h.env()).stdout

    def at(x, y):
        i = (y * width + x) * 3
        return tuple(raw[i:i + 3])
    return at, width, height


def find_colour(h, win, colours, top=PAGE_TOP):
    """A point of the window (or screen) below `top` painted in one of
    `colours`, or None."""
    at, width, height = window_pixels(h, win)
    for y in range(top, height, 2):
        for x in range(0, width, 2):
            if at(x, y) in colours:
                return x, y
    return None


def renderers(h):
    """The run's renderer processes: children of the engine's zygote that
    forks them (the one without --no-zygote-sandbox)."""
    table = zh._proc_table()
    pids = h.program_processes()

    def cmdline(pid):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                # The engine may rewrite its command line as one string.
                return f.read().replace(b"\0", b" ").split()
        except OSError:
            return []
    zygotes = {p for p in pids if b"--type=zygote" in cmdline(p)
               and b"--no-zygote-sandbox" not in cmdline(p)}
    return {p for p in pids if p in table and table[p][0] in zygotes}


def closed_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class StalledServer:
    """Takes TCP connections and never answers on them."""

    def __init__(self):
        self.sock = socket.socket()
        self.sock.bind(("127.0.0.1", 0))
        self.sock.listen(64)
        self.port = self.sock.getsockname()[1]
        self.connections = []
        self.thread = threading.Thread(target=self._accept, daemon=True)
        self.thread.start()

    def _accept(self):
        while True:
            try:
                conn, _ = self.sock.accept()
            except OSError:
                return
            self.connections.append(conn)

    def close(self):
        self.sock.close()
        for conn in self.connections:
            conn.close()


class Case(zh.ZabTestCase):
    def map_x_com(self, port):
        """Sends x.com to another port; www.google.com stays with the stand-in."""
        h = self.h
        h.chromium_flags = [f for f in h.chromium_flags if "--host-resolver-rules" not in f]
        h.chromium_flags.append(f'"--host-resolver-rules=MAP x.com 127.0.0.1:{port}, '
                                f'MAP www.google.com 127.0.0.1:{h.server.port}"')

    def start_with_user(self, open_tabs="10000000"):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": open_tabs}})
        self.start()

    def start(self):
        # The single-instance lock goes into the run folder.
        self.h.start(env={"TMPDIR": self.h.dir})

    def main_window(self):
        return self.h.wait_for_window(MAIN_TITLE, main=True)

    def other_window(self, title, timeout=30):
        """A window of the program other than the main window."""
        h = self.h
        return zh.wait_until(
            lambda: next((w for w, n in h.windows() if title in n and w != h.main_window),
                         None), timeout, f"a window {title!r}", interval=0.1,
            alive=h._check_alive)

    def wait_colour(self, win, colours, what):
        """Waits until the page area shows one of `colours`; returns where."""
        return zh.wait_until(lambda: find_colour(self.h, win, colours), 30, what,
                             interval=0.2, alive=self.h._check_alive)

    def zoom_in(self, win):
        """One step of zoom on the active tab, through the top bar."""
        self.h.click(win, *ZOOM_IN_BUTTON)


class RendererKilled(Case):
    def test_tab_says_so_and_reloads_only_when_asked(self):
        h = self.h
        h.server.set_page("/home", title="Home / X", body=FILLED_PAGE)
        self.start_with_user()
        h.server.wait_for_report("/home", kind="painted")
        win = self.main_window()
        self.wait_colour(win, {YELLOW}, "the page")

        mark = h.server.mark()
        victims = renderers(h)
        self.assertTrue(victims)
        for pid in victims:
            os.kill(pid, signal.SIGKILL)
        # The program's own notice with a link back, in place of the page.
        link = self.wait_colour(win, LINK_COLOURS, "the reload link")
        self.assertIsNone(find_colour(h, win, {YELLOW}))
        # The notice is the program's own: no line of a site that is not X.
        self.assertFalse(test_offx.has_colour_below_tabs(h, win, test_offx.PINK))
        # No reload by itself: a page that kills its renderer would loop.
        h.server.expect_no_request("/home", duration=2.0, since=mark)

        # The reload button brings the lost page back, not the notice again.
        h.click(win, *RELOAD_BUTTON)
        h.server.wait_for_report("/home", kind="painted", since=mark)

        # Once more, through the link on the notice.
        for pid in renderers(h):
            os.kill(pid, signal.SIGKILL)
        link = self.wait_colour(win, LINK_COLOURS, "the reload link")
        mark = h.server.mark()
        h.click(win, link[0] + 2, link[1])
        h.server.wait_for_report("/home", kind="painted", since=mark)

        # The window goes on working: a function key opens its tab.
        h.key(win, "F3")
        h.server.wait_for_report("/notifications", since=mark)
        self.assertEqual(h.stop(), 0)


class SecondStart(Case):
    def test_second_start_hands_over_and_ends(self):
        h = self.h
        self.start_with_user()
        h.server.wait_for_report("/home", kind="painted")
        win = self.main_window()

        second = subprocess.run([h.exe], cwd=h.dir, env=h.env({"TMPDIR": h.dir}),
                                capture_output=True, timeout=30)
        self.assertEqual(second.returncode, 0, second.stderr.decode(errors="replace"))
        self.assertTrue(h.running)
        self.assertEqual([w for w, _ in h.windows()], [win])
        # The first goes on working with its profile.
        mark = h.server.mark()
        h.key(win, "F3")
        h.server.wait_for_report("/notifications", since=mark)
        self.assertEqual(h.stop(), 0)

    def test_second_start_says_why_when_the_first_does_not_answer(self):
        h = self.h
        self.start_with_user()
        h.server.wait_for_report("/home", kind="painted")
        win = self.main_window()
        h.proc.send_signal(signal.SIGSTOP)  # a hung first
        try:
            second = subprocess.Popen([h.exe], cwd=h.dir, env=h.env({"TMPDIR": h.dir}),
                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            # Said in a message the user sees, then the second ends with an error.
            box = zh.wait_until(lambda: h._xdo("search", "--onlyvisible", "--pid", second.pid,
                                               check=False).split(), 20, "the message")[0]
            h.key(box, "Return")
            _, err = second.communicate(timeout=20)
        finally:
            h.proc.send_signal(signal.SIGCONT)
        self.assertEqual(second.returncode, 1)
        self.assertIn("ZAB は既に起動していますが、応答がありません", err.decode())
        # The first, answering again, goes on as before.
        mark = h.server.mark()
        h.key(win, "F3")
        h.server.wait_for_report("/notifications", since=mark)
        self.assertEqual(h.stop(), 0)

    def test_crashed_first_does_not_block_the_next(self):
        h = self.h
        self.start_with_user()
        h.server.wait_for_report("/home")
        h.kill()
        mark = h.server.mark()
        self.start()
        h.server.wait_for_report("/home", since=mark)
        self.main_window()
        self.assertEqual(h.stop(), 0)


class NoNetwork(Case):
    def assert_closes_with_settings(self, win):
        h = self.h
        h.close(win)
        self.assertEqual(h.wait_exit(timeout=30), 0)
        self.assertEqual(h.read_settings()["ZoomStep"]["TAB01_ZStep"], "7")

    def test_refused_connection_shows_error_page(self):
        h = self.h
        self.map_x_com(closed_port())
        self.start_with_user("10100000")
        zh.wait_until(lambda: find_colour(h, None, {ERROR_PAGE_BLUE}), 30,
                      "the engine's error page", interval=0.2, alive=h._check_alive)
        win = self.main_window()
        # The window takes commands all the same.
        self.zoom_in(win)
        self.assert_closes_with_settings(win)

    def test_unanswered_connection_does_not_hold_up_the_close(self):
        h = self.h
        stalled = StalledServer()
        self.addCleanup(stalled.close)
        self.map_x_com(stalled.port)
        self.start_with_user("11100000")
        zh.wait_until(lambda: stalled.connections, 30, "a connection to the stalled server",
                      alive=h._check_alive)
        win = self.main_window()
        self.zoom_in(win)
        self.assert_closes_with_settings(win)


def settings_with_user(extra=b""):
    return zh.settings_bytes({"Option": {"UserID": "alice", "OpenTabs": "10000000"},
                              "Mine": {"Own": "1"}}) + extra


class SettingsFileAbuse(Case):
    def test_unreadable_or_odd_contents(self):
        h = self.h
        h.make_cache()
        noise = random.Random(7).randbytes(4096)
        # Ten megabytes: the user id at its head, then filler.
        filler = ("[Filler]\r\n" + "k=" + "x" * 1000 + "\r\n").encode("utf-16-le") * 5000
        cases = [
            # name, file, user id readable (None: not text, the file cannot be read)
            ("random bytes", noise, None),
            ("random bytes after a byte-order mark", zh.BOM + noise, False),
            ("ten megabytes", settings_with_user(filler), True),
            ("odd length after a byte-order mark", settings_with_user(b"\x41"), True),
        ]
        for name, raw, user in cases:
            with self.subTest(name):
                h.write_settings_bytes(raw)
                mark = h.server.mark()
                self.start()
                if not user:
                    # A first run: the settings dialog comes first; cancelled.
                    dialog = h.wait_for_window(DIALOG_TITLE, main=False)
                    h.key(dialog, "Escape")
                else:
                    h.server.wait_for_report("/home", since=mark)
                if user is None:
                    # Said at the start and at the end, and never written over.
                    self.answer_unreadable_settings()
                    self.assertEqual(h.settings_bytes(), raw)
                    continue
                win = self.main_window()
                h.close(win)
                self.assertEqual(h.wait_exit(timeout=30), 0)
                h.kill()
                raw_after = h.settings_bytes()
                self.assertTrue(raw_after.startswith(zh.BOM))
                settings = h.read_settings()
                self.assertEqual(settings["Option"]["UserID"], "alice" if user else "")
                self.assertIn("TAB09_ZStep", settings["ZoomStep"])
                if user:
                    self.assertEqual(zh.settings_format_problems(raw_after), [])
                    self.assertLess(len(raw_after), 64 * 1024)
                if name.startswith("odd"):
                    self.assertEqual(settings["Mine"]["Own"], "1")

    def answer_unreadable_settings(self, close=True):
        """The message of the start about the settings file that could not be
        read, answered; then (close) the window closed and the message of the
        end answered. Returns the main window."""
        h = self.h
        said = h.stderr_text().count("設定ファイルを読み込めませんでした")
        # The message has the main window's title: it is the smaller of the two.
        shown = zh.wait_until(lambda: (lambda ws: ws if len(ws) == 2 else None)(
            h.windows(MAIN_TITLE)), what="the message beside the window")
        box = min((w for w, _ in shown), key=lambda w: h.window_geometry(w)[2])
        h.key(box, "Return")
        h.wait_for_window_gone(box)
        win = self.main_window()
        if close:
            h.close(win)
            box = self.other_window(MAIN_TITLE)
            self.assertTrue(h.running)
            h.key(box, "Return")
            self.assertEqual(h.wait_exit(timeout=30), 0)
            h.kill()
            self.assertEqual(h.stderr_text().count("設定ファイルを読み込めませんでした"), said + 1)
        return win

    def test_settings_file_that_cannot_be_written(self):
        h = self.h
        h.make_cache()
        os.makedirs(h.settings_path)
        inside = os.path.join(h.settings_path, "keep.txt")
        with open(inside, "w") as f:
            f.write("untouched")
        for closed_by in ("close box", "SIGTERM"):
            with self.subTest(closed_by):
                log_start = len(h.stderr_text())
                self.start()
                # Nothing readable: a first run, cancelled.
                dialog = h.wait_for_window(DIALOG_TITLE, main=False)
                h.key(dialog, "Escape")
                if closed_by == "close box":
                    # The failure is reported; the program ends once it has been read.
                    self.answer_unreadable_settings()
                else:
                    # Nobody to read a message: the failure goes to the log only.
                    self.answer_unreadable_settings(close=False)
                    h.terminate()
                    self.assertEqual(h.wait_exit(timeout=30), 0)
                self.assertIn("設定ファイル", h.stderr_text()[log_start:])
                h.kill()
                self.assertTrue(os.path.isdir(h.settings_path))
                self.assertEqual(os.listdir(h.settings_path), ["keep.txt"])
                with open(inside) as f:
                    self.assertEqual(f.read(), "untouched")

    def test_sigterm_saves_settings(self):
        h = self.h
        self.start_with_user()
        h.server.wait_for_report("/home", kind="painted")
        win = self.main_window()
        self.zoom_in(win)
        self.zoom_in(win)
        h.terminate()
        self.assertEqual(h.wait_exit(timeout=30), 0)
        settings = h.read_settings()
        self.assertEqual(settings["ZoomStep"]["TAB01_ZStep"], "8")
        self.assertEqual(settings["ZoomStep"]["TAB03_ZStep"], "-1")
        self.assertEqual(settings["Option"]["UserID"], "alice")


if __name__ == "__main__":
    zh.main()

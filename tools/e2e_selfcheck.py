#!/usr/bin/env python3
"""Proves the end-to-end harness against the bare engine program.

    python3 tools/e2e_selfcheck.py build/zab_bare

Runs under an X display of its own when DISPLAY is unset.
"""

import contextlib
import io
import os
import shutil
import signal
import subprocess
import sys
import threading
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import zabharness as zh  # noqa: E402

BG = (10, 120, 200)
HOME_PAGE = f"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Home / X</title>
<script>window.__zabPageOwn = 1;</script>
<style>html, body {{ margin: 0; height: 100%; background: rgb{BG}; }}</style></head>
<body><p id="text">hello bare</p>
<script>
document.addEventListener('mousedown', function (e) {{
  __harnessReport('click', {{x: e.clientX, y: e.clientY, button: e.button}});
}});
document.addEventListener('keydown', function (e) {{
  __harnessReport('key', {{key: e.key, ctrl: e.ctrlKey}});
}});
</script></body></html>
"""
HOME, NOTIFY = "https://x.com/home", "https://x.com/notifications"


class BareProgram(zh.ZabTestCase):

    def start_bare(self, *extra):
        h = self.h
        h.server.set_page("/home", html=HOME_PAGE)
        h.server.set_page("/notifications", title="(3) 通知 / X")
        h.start([*extra, HOME, NOTIFY])
        return h.wait_for_window("zab_bare")

    def test_pages_keys_mouse_screen_and_close(self):
        h = self.h
        win = self.start_bare()

        # Both tabs reach the stand-in through the host rule, over trusted TLS.
        for path in ("/home", "/notifications"):
            req = h.server.wait_for_request(path)
            self.assertEqual(req.host, "x.com")
        h.wait_for_stdout(f"loaded {HOME}")
        h.wait_for_stdout(f"loaded {NOTIFY}")

        home = h.server.wait_for_report("/home")
        self.assertEqual(home["title"], "Home / X")
        self.assertEqual(home["href"], HOME)
        # Markers set by the page's own code are not "early".
        self.assertEqual(home["early"], {})
        self.assertEqual(home["markers"], {"__zabPageOwn": 1})
        self.assertEqual(h.server.wait_for_report("/notifications")["title"], "(3) 通知 / X")

        # A click inside the view reaches the page at the right place, once
        # the page is on screen.
        h.server.wait_for_report("/home", kind="painted")
        mark = h.server.mark()
        _, _, w, hgt = h.window_geometry(win)
        h.click(win, w // 2, hgt // 2)
        click = h.server.wait_for_report("/home", kind="click", since=mark)["data"]
        self.assertLess(abs(click["x"] - w // 2), 10)
        self.assertLess(abs(click["y"] - hgt // 2), 60)  # less the tab bar

        # Keys go to the focused window, including function keys.
        h.key(win, "F3")
        self.assertEqual(h.server.wait_for_report(kind="key", since=mark)["data"]["key"], "F3")

        # Copying the page's selection fills the X clipboard.
        h.key(win, "ctrl+a", "ctrl+c")
        self.assertIn("hello bare", h.wait_for_clipboard())

        shot = h.screenshot()
        with open(shot, "rb") as f:
            self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")
        self.assertEqual(h.pixel(w // 2, hgt - 20, win), BG)

        # The close box ends the program in order, with no process left over.
        self.assertEqual(h.stop(), 0)
        self.assertEqual(h.leftover_processes(), set())

    def test_sigterm_flushes_persistent_profile(self):
        h = self.h
        profile = os.path.join(h.dir, "profile")
        self.start_bare("--profile-dir", profile)
        h.wait_for_stdout(f"loaded {HOME}")
        engines = h.program_processes()
        self.assertGreater(len(engines), 1)  # the program and its engine processes
        h.terminate()
        self.assertEqual(h.wait_exit(), 0)
        self.assertTrue(os.path.isdir(profile))
        zh.wait_until(lambda: not h.leftover_processes(), 10, "engine processes to end")

    def test_kill_takes_whole_tree(self):
        h = self.h
        self.start_bare()
        h.server.wait_for_report("/home")
        self.assertGreater(len(h.program_processes()), 1)
        h.proc.send_signal(signal.SIGSTOP)  # a hung program
        h.kill()
        self.assertEqual(h.leftover_processes(), set())

    def test_page_builders(self):
        h = self.h
        h.server.set_page("/home", html=zh.fullscreen_page("Full"))
        h.server.set_page("/notifications", html=zh.link_page("Links", "https://x.com/elsewhere"))
        h.start([HOME, NOTIFY])
        win = h.wait_for_window("zab_bare")
        h.server.wait_for_report("/home", kind="painted")
        h.server.wait_for_report("/notifications")
        # The bare program accepts no full-screen request: the page learns so.
        h.click(win, 300, 300)
        self.assertIn("rror", h.server.wait_for_report("/home", kind="fullscreen-error")["data"])
        # Nor does it open new windows: the link's click is reported, nothing loads.
        mark = h.server.mark()
        h.key(win, "ctrl+Tab")
        h.server.wait_for_report("/notifications", kind="visibility", since=mark,
                                 where=lambda r: r["data"] == "visible")
        h.click(win, 50, 60)
        self.assertEqual(h.server.wait_for_report("/notifications", kind="link-click",
                                                  since=mark)["data"], "https://x.com/elsewhere")
        h.server.expect_no_request("/elsewhere", duration=1.0, since=mark)
        self.assertEqual(len(h.server.find_reports("/home", kind="load")), 1)

    def test_program_death_fails_waits_at_once(self):
        h = self.h
        h.start([])  # no URL: prints usage and exits
        started = time.monotonic()
        with self.assertRaises(zh.ProgramDied) as ctx:
            h.wait_for_window("zab_bare", timeout=30)
        self.assertLess(time.monotonic() - started, 5)
        self.assertIn("usage", str(ctx.exception))
        self.assertNotEqual(h.wait_exit(), 0)  # the end was expected after all

    def test_bad_ends_fail_the_test(self):
        """Whatever the test itself checked, a crash, a death by a signal, an
        exit nobody asked for or a crash report on stderr fails it at the end."""
        def crash(h):
            os.kill(h.proc.pid, signal.SIGSEGV)
            zh.wait_until(lambda: not h.running, 10, "the program to die")

        def exits_by_itself(h):
            h.proc.wait(10)  # the test does not look at how

        def crash_report(h):
            with open(h.stderr_path, "a") as f:
                f.write("[1:1:0101/000000.000000:ERROR:x.cc(1)] Received signal 11 SEGV_MAPERR\n")

        def aborts_on_quit(h):
            os.kill(h.proc.pid, signal.SIGABRT)
            h.stop()  # a graceful stop whose code the test ignores

        for name, args, act, expected in (
                ("crash", [HOME], crash, "SIGSEGV"),
                ("unasked exit", [], exits_by_itself, "ended by itself with code"),
                ("crash report", [HOME], crash_report, "Received signal 11"),
                ("abort", [HOME], aborts_on_quit, "SIGABRT")):
            with self.subTest(name), zh.Harness(name=f"bad-end-{name}") as h:
                h.server.set_page("/home", html=HOME_PAGE)
                h.start(args)
                if args:
                    h.server.wait_for_report("/home")
                act(h)
                with self.assertRaises(zh.ProgramEndedBadly) as ctx:
                    h.check_end()
                self.assertIn(expected, str(ctx.exception))
                h.check_end()  # reported once

        # Declared as intended, the same ends pass.
        with zh.Harness(name="bad-end-declared") as h:
            h.server.set_page("/home", html=HOME_PAGE)
            h.start([HOME])
            h.server.wait_for_report("/home")
            crash_report(h)
            h.allow_stderr(r"Received signal 11")
            h.allow_signal(signal.SIGSEGV)
            crash(h)
            h.check_end()

    def test_death_during_expect_no_request_fails(self):
        h = self.h
        self.start_bare()
        h.server.wait_for_report("/home")
        threading.Timer(0.5, os.kill, (h.proc.pid, signal.SIGKILL)).start()
        with self.assertRaises(zh.ProgramDied):
            h.server.expect_no_request("/never", duration=10)
        h.allow_signal(signal.SIGKILL)
        self.assertEqual(h.wait_exit(), -signal.SIGKILL)

    def test_system_browser_stand_in(self):
        h = self.h
        env = h.env()
        for cmd in (["xdg-open", "https://x.com/a b"], [env["BROWSER"], "https://x.com/c", "x"]):
            subprocess.run(cmd, env=env, check=True, timeout=10)
        self.assertEqual(h.opened(), [["https://x.com/a b"], ["https://x.com/c", "x"]])

    def test_settings_file_round_trip(self):
        h = self.h
        sections = {"MFORM": {"Top": 10, "Left": -5},
                    "Option": {"UserID": "ユーザー", "HideAds": True, "DisableGPU": False}}
        h.write_settings(sections, extra_lines=["; note"])
        raw = h.settings_bytes()
        self.assertTrue(h.settings_path.endswith(os.sep + "zab_bare.ENV"))
        self.assertEqual(raw[:2], b"\xff\xfe")
        self.assertEqual(
            raw[2:].decode("utf-16-le"),
            "[MFORM]\r\nTop=10\r\nLeft=-5\r\n\r\n[Option]\r\nUserID=ユーザー\r\nHideAds=1\r\n"
            "DisableGPU=0\r\n\r\n; note\r\n")
        self.assertEqual(h.read_settings(),
                         {"MFORM": {"Top": "10", "Left": "-5"},
                          "Option": {"UserID": "ユーザー", "HideAds": "1", "DisableGPU": "0"}})
        good = zh.settings_bytes(sections)
        self.assertEqual(zh.settings_format_problems(good), [])
        for name, bad in [
                ("no BOM", zh.settings_bytes(sections, bom=False)),
                ("LF only", good.replace("\r\n".encode("utf-16-le"), "\n".encode("utf-16-le"))),
                ("no gap", good.replace("\r\n\r\n[".encode("utf-16-le"),
                                        "\r\n[".encode("utf-16-le"))),
                ("blank", zh.settings_bytes({"Option": {"UserID ": "a"}}))]:
            with self.subTest(name):
                self.assertNotEqual(zh.settings_format_problems(bad), [])


class FailureArtefacts(unittest.TestCase):

    @unittest.skipIf(os.environ.get("ZAB_E2E_KEEP"), "run folders are kept whole")
    def test_failed_run_keeps_screenshot_and_stderr(self):
        out = io.StringIO()
        with self.assertRaises(zh.HarnessTimeout), contextlib.redirect_stdout(out):
            with zh.Harness(name="deliberate") as h:
                h.start([HOME])
                h.wait_for_window("zab_bare")
                h.server.wait_for_request("/never", timeout=0.5)
        try:
            self.assertIn(h.kept, out.getvalue())
            files = set(os.listdir(h.kept))
            self.assertTrue({"final.png", "stderr.txt", "server.txt"} <= files, files)
            with open(os.path.join(h.kept, "server.txt")) as f:
                self.assertIn("GET x.com/home", f.read())
            self.assertFalse(os.path.exists(h.dir))
            self.assertEqual(h.leftover_processes(), set())
        finally:
            shutil.rmtree(h.kept, ignore_errors=True)


if __name__ == "__main__":
    zh.main()

"""Addresses on the command line, as a desktop passes them through the
desktop entry's %U: the first start opens them, a second start hands them to
the running program and ends at once."""

import os
import subprocess
import time

import zabharness as zh
from test_badge import tab_strip_end
from test_lifecycle import processes_of

MAIN = "ver 0.43"


class Addresses(zh.ZabTestCase):
    def settings(self, use_os_browser):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000",
                                     "UseOSBrowser": use_os_browser}})

    def test_first_start_opens_them(self):
        h = self.h
        self.settings(1)
        post, other, file_ = ("https://x.com/i/status/20", "https://example.org/elsewhere",
                              "file:///etc/hostname")
        h.start(args=[post, other, file_])
        h.wait_for_window(MAIN, main=True)
        # X's post in a tab of ZAB, another site where links go (the
        # system's browser here), a file nowhere, with a word on stderr.
        h.server.wait_for_report("/i/status/20")
        h.wait_for_opened(other)
        self.assertEqual(h.opened(), [[other]])
        zh.wait_until(lambda: "not a web address: " + file_ in h.stderr_text(), 10,
                      "the refusal on stderr", alive=h._check_alive)
        # The start tabs opened all the same.
        h.server.wait_for_report("/home")
        self.assertEqual(h.stop(), 0)

    def hand_over(self, *addresses):
        """A second start with the addresses; it must end at once."""
        h = self.h
        began = time.monotonic()
        second = subprocess.run([h.exe, *addresses], cwd=h.dir, env=h.env(), capture_output=True,
                                text=True, timeout=30)
        self.assertEqual((second.returncode, second.stdout), (0, ""), second.stderr)
        self.assertLess(time.monotonic() - began, 10)
        self.assertEqual(processes_of(h.exe), {h.proc.pid})
        return second

    def test_second_start_hands_them_over(self):
        h = self.h
        self.settings(0)
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        win = h.wait_for_window(MAIN, main=True)
        only_home = tab_strip_end(h, win)

        # A section's address opens its tab, once, however often it comes:
        # later it only brings that tab, still loaded, forward.
        mark = h.server.mark()
        self.hand_over("https://x.com/notifications")
        h.server.wait_for_report("/notifications", since=mark)
        with_section = zh.wait_until(lambda: tab_strip_end(h, win) > only_home and
                                     tab_strip_end(h, win), 10, "the section's tab")
        mark = h.server.mark()
        h.key(win, "F1")
        h.server.wait_for_report("/notifications", kind="visibility", since=mark,
                                 where=lambda r: r["data"] == "hidden")
        mark = h.server.mark()
        self.hand_over("https://x.com/Notifications/")
        h.server.wait_for_report("/notifications", kind="visibility", since=mark,
                                 where=lambda r: r["data"] == "visible")
        self.assertEqual(h.server.find_requests("/notifications", since=mark), [])
        self.assertEqual(tab_strip_end(h, win), with_section)

        # Any other address of X: a new tab each time it comes. What is no
        # web address is refused by the start that was asked, on its stderr.
        mark = h.server.mark()
        second = self.hand_over("https://x.com/i/status/30", "zabtest://x.com/home",
                                "https://x.com/i/status/30")
        self.assertIn("not a web address: zabtest://x.com/home", second.stderr)
        zh.wait_until(lambda: len(h.server.find_reports("/i/status/30", since=mark)) == 2, 30,
                      "two tabs of the post", alive=h._check_alive)
        zh.wait_until(lambda: tab_strip_end(h, win) > with_section, 10, "the post's tabs")
        self.assertEqual(h.opened(), [])
        self.assertTrue(h.running)
        self.assertEqual(h.stop(), 0)


if __name__ == "__main__":
    zh.main()

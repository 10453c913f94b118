"""The unread counts read from X's side navigation, per kind, on the real
program: both captions, the LED and the window title's total follow the
navigation's marks of the page on show while 通知 and チャット sleep."""

import zabharness as zh
from test_badge import GREY, LED_X, LED_Y, LIME, MAIN_TITLE, tab_strip_end
from test_tabsleep import COUNTER, wait_ticks_stop

TITLE = " ＺＡＢ  ver 0.43"


class NavigationBadges(zh.ZabTestCase):
    def set_marks(self, notifications, chat):
        h = self.h
        mark = h.server.mark()
        marks = {"notifications": notifications, "chat": chat}
        h.server.set_page("/nav-cmd", html=zh.json.dumps(marks), report=False)
        h.server.wait_for_report("/home", kind="nav", since=mark,
                                 where=lambda r: r["data"] == marks)

    def wait_led(self, colour, win):
        zh.wait_until(lambda: self.h.pixel(LED_X, LED_Y, win) == colour, 20,
                      f"LED {colour}", interval=0.1, alive=self.h._check_alive)

    def test_counts_from_the_page_on_show_while_the_badge_tabs_sleep(self):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10101000"}})
        h.server.set_page("/nav-cmd", html="", report=False)
        h.server.set_page("/home", title="ホーム / X", head=zh.NAV_POLLER, body=zh.x_nav())
        # Their own navigations say otherwise: only the page on show is read.
        h.server.set_page("/notifications", title="通知 / X", head=COUNTER,
                          body=zh.x_nav("7"))
        h.server.set_page("/i/chat", title="X", head=COUNTER, body=zh.x_nav("7", "5"))
        h.start(env={"ZAB_TAB_SLEEP_SECONDS": "2,0"})
        h.server.wait_for_report("/home", kind="painted")
        win = h.wait_for_window(MAIN_TITLE)
        for path in ("/notifications", "/i/chat"):
            wait_ticks_stop(h, path, quiet=2.0)
        mark = h.server.mark()
        bare = tab_strip_end(h, win)
        self.assertEqual(h.window_name(win), TITLE)
        self.assertEqual(h.pixel(LED_X, LED_Y, win), GREY)

        self.set_marks("3", "1")
        self.assertEqual(h.wait_for_window_name(win, "(4)"), "(4)" + TITLE)
        self.wait_led(LIME, win)
        zh.wait_until(lambda: tab_strip_end(h, win) > bare, 10, "both badges in the captions")
        with_both = tab_strip_end(h, win)

        # The chat's count goes: its caption and the LED follow it; the
        # notifications keep theirs until looked at.
        self.set_marks("3", "")
        self.assertEqual(h.wait_for_window_name(win, "(3)"), "(3)" + TITLE)
        self.wait_led(GREY, win)
        zh.wait_until(lambda: tab_strip_end(h, win) < with_both, 10, "the chat caption")
        self.set_marks("", "")
        zh.wait_until(lambda: h.pixel(LED_X, LED_Y, win) == LIME, 10, "the kept badge's LED")
        self.assertEqual(h.window_name(win), "(3)" + TITLE)

        # All of it while both badge tabs slept.
        self.assertEqual(h.server.find_reports("/notifications", kind="tick", since=mark), [])
        self.assertEqual(h.server.find_reports("/i/chat", kind="tick", since=mark), [])
        self.assertEqual(h.stop(), 0)

    def test_counts_from_the_last_section_tab_while_an_ad_hoc_tab_is_on_show(self):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10100000"}})
        h.server.set_page("/nav-cmd", html="", report=False)
        link = ('<a id="link" href="/elsewhere" target="_blank" style="display:block;'
                'width:200px;height:100px;background:#fc0">open</a>')
        h.server.set_page("/home", title="ホーム / X", head=zh.NAV_POLLER + COUNTER,
                          body=zh.x_nav() + link)
        h.server.set_page("/notifications", title="通知 / X", head=COUNTER)
        h.server.set_page("/elsewhere", title="Elsewhere")
        h.start(env={"ZAB_TAB_SLEEP_SECONDS": "2,0"})
        h.server.wait_for_report("/home", kind="painted")
        win = h.wait_for_window(MAIN_TITLE)
        h.click(win, 100, 65 + 50)
        h.server.wait_for_report("/elsewhere", kind="painted")
        wait_ticks_stop(h, "/notifications", quiet=2.0)

        # Home, hidden behind the ad-hoc tab, stays awake and is read.
        mark = h.server.mark()
        self.set_marks("5", "")
        self.assertEqual(h.wait_for_window_name(win, "(5)"), "(5)" + TITLE)
        self.wait_led(LIME, win)
        h.server.wait_for_report("/home", kind="tick", since=mark)
        self.assertEqual(h.server.find_reports("/notifications", kind="tick", since=mark), [])
        self.assertEqual(h.stop(), 0)


if __name__ == "__main__":
    zh.main()

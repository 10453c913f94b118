"""Links to addresses of other programs in the real program: mail, telephone
or a program's own scheme reach the system only after the user says yes to a
question whose default is cancel; local and engine addresses never leave, and
the setting that opens nothing sends nothing."""

import zabharness as zh

MAIN = "ver 0.43"
QUESTION = "外部のプログラムで開く"
# The page starts below the 37-pixel top bar and the tab strip.
PAGE_TOP = 37 + 27

MAIL = "mailto:someone@example.com"
CUSTOM = "zabfoo://x.com/run?a=1"
LINKS = [("mail", MAIL), ("custom", CUSTOM), ("file", "file:///etc/hostname"),
         ("source", "view-source:https://x.com/home")]


class OtherSchemes(zh.ZabTestCase):
    def start(self, use_os_browser):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000",
                                     "UseOSBrowser": use_os_browser}})
        h.server.set_page("/home", html=zh.stacked_links_page("Home / X", LINKS))
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        return h.wait_for_window(MAIN, main=True)

    def click_link(self, win, name):
        h = self.h
        mark = h.server.mark()
        h.click(win, *zh.stacked_link_centre([n for n, _ in LINKS].index(name), PAGE_TOP))
        h.server.wait_for_report("/home", kind="link-click", since=mark,
                                 where=lambda r: r["data"] == name)

    def question(self):
        return self.h.wait_for_window(QUESTION, main=False)

    def expect_no_question(self, seconds=2.0):
        with self.assertRaises(zh.HarnessTimeout):
            zh.wait_until(lambda: self.h.windows(QUESTION), seconds, "a question")

    def test_mail_and_custom_links_leave_only_after_yes(self):
        h = self.h
        win = self.start(0)
        for name, url in (("mail", MAIL), ("custom", CUSTOM)):
            with self.subTest(link=name):
                # Escape, then Enter on the default button: both cancel.
                for keys in (["Escape"], ["Return"]):
                    self.click_link(win, name)
                    prompt = self.question()
                    h.key(prompt, *keys)
                    h.wait_for_window_gone(prompt)
                    self.assertNotIn([url], h.opened())
                # The other button says yes.
                self.click_link(win, name)
                prompt = self.question()
                h.key(prompt, "Tab", "Return")
                h.wait_for_opened(url)
                h.wait_for_window_gone(prompt)
        self.assertEqual(h.opened(), [[MAIL], [CUSTOM]])
        # The page stayed where it was: no load of anything else in the tab.
        self.assertEqual(h.server.find_reports("/home", kind="load")[1:], [])
        self.assertEqual(h.stop(), 0)

    def test_local_and_engine_addresses_never_leave(self):
        h = self.h
        win = self.start(1)
        for name in ("file", "source"):
            self.click_link(win, name)
        self.expect_no_question()
        self.assertEqual(h.opened(), [])
        self.assertEqual(h.stop(), 0)

    def test_open_nothing_setting_sends_nothing(self):
        h = self.h
        win = self.start(2)
        for name in ("mail", "custom"):
            self.click_link(win, name)
        self.expect_no_question()
        self.assertEqual(h.opened(), [])
        self.assertEqual(h.stop(), 0)


if __name__ == "__main__":
    zh.main()

"""Function keys and the tab strip's menu of the real program: which address
each key opens, a section tab sent back home, quitting by F10, and copying or
handing over a tab's address."""

import zabharness as zh

USER = "alice"

# The bar's ten keys share its 707 pixels in groups of 4, 4 and 2, with
# 2-pixel gaps; the key bar is the bottom 24 pixels of the 699-pixel client.
KEY_WIDTH = 70
KEY_Y = 699 - 12


def key_centre(index):
    left = index * KEY_WIDTH + (7 if index >= 8 else 3 if index >= 4 else 0)
    return left + KEY_WIDTH // 2


# Tab strip below the 37-pixel top bar: "ホーム" first, "通知" second.
TAB_Y = 37 + 14
HOME_TAB_X = 25
NOTIFY_TAB_X = 80

# Reports whether a click in the page left the keyboard focus there.
FOCUS_PAGE = zh.html_page("Home", '<div style="height:90vh">page</div>', """<script>
document.addEventListener('click', function () { __harnessReport('clicked', document.hasFocus()); });
</script>""")


class FuncKeyTestCase(zh.ZabTestCase):
    def start(self, open_tabs="10000000", settings=None):
        h = self.h
        h.make_cache()
        h.write_settings(settings or {"Option": {"UserID": USER, "OpenTabs": open_tabs}})
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        # Looked up only now: the window can be made anew while the first
        # page view is set up.
        return h.wait_for_window("ver 0.43", main=True)


class FunctionKeys(FuncKeyTestCase):
    def test_keys_and_key_buttons_open_their_sections_and_f10_quits(self):
        h = self.h
        h.server.set_page("/home", html=FOCUS_PAGE)
        win = self.start(settings={"Option": {"UserID": USER, "OpenTabs": "10000000"},
                                   "Mine": {"Own": "kept"}})
        mark = h.server.mark()
        h.click(win, 300, 300)
        self.assertTrue(h.server.wait_for_report("/home", kind="clicked", since=mark)["data"])

        # The first key is pressed with the keyboard focus inside the page.
        for how, key, path in (("key", "F3", "/notifications"),
                               ("key", "F5", "/i/chat"),
                               ("key", "F6", f"/{USER}/lists"),
                               ("click", 6, "/i/bookmarks")):
            with self.subTest(how=how, key=key):
                mark = h.server.mark()
                if how == "key":
                    h.key(win, key)
                else:
                    h.click(win, key_centre(key), KEY_Y)
                h.server.wait_for_request(path, host="x.com", since=mark)
                # Painted only once shown: the new tab is the active one.
                h.server.wait_for_report(path, kind="painted", since=mark)

        h.key(win, "F10")
        self.assertEqual(h.wait_exit(), 0)
        raw = h.settings_bytes()
        self.assertEqual(zh.settings_format_problems(raw), [])
        settings = zh.parse_settings(raw)
        self.assertEqual(settings["Mine"]["Own"], "kept")
        # Every open tab's zoom step was stored on the way out.
        self.assertEqual([settings["ZoomStep"][f"TAB0{i}_ZStep"] for i in range(1, 10)],
                         ["6", "-1", "6", "-1", "6", "6", "6", "-1", "-1"])

    def test_section_key_sends_a_wandered_tab_back_and_leaves_one_at_home(self):
        h = self.h
        h.server.set_page("/home", html=zh.link_page("Home", "/elsewhere", target="_self")
                          .replace("</head>", """<script>
document.addEventListener('click', function (e) {
  if (e.target.id === 'link') return;
  history.pushState(null, '', '/home/moved');
  __harnessReport('moved', location.pathname);
});
</script></head>""", 1))
        win = self.start()
        # A link loads another document; the service's own pages move by
        # script within one document.
        for how, at, evidence in (("link", (100, 100), ("/elsewhere", "load")),
                                  ("script", (400, 400), ("/home/moved", "moved"))):
            with self.subTest(wandered_by=how):
                mark = h.server.mark()
                h.click(win, *at)
                h.server.wait_for_report(evidence[0], kind=evidence[1], since=mark)
                mark = h.server.mark()
                h.key(win, "F1")
                h.server.wait_for_request("/home", since=mark)
                h.server.wait_for_report("/home", kind="painted", since=mark)

        # Already at its address: F1 requests nothing; F3 after it shows
        # that the key was handled.
        mark = h.server.mark()
        h.key(win, "F1", "F3")
        h.server.wait_for_request("/notifications", since=mark)
        h.server.expect_no_request("/home", duration=1.0, since=mark)


class TabMenu(FuncKeyTestCase):
    def open_menu_item(self, win, tab_x, downs):
        h = self.h
        before = {w for w, _ in h.windows()}
        h.click(win, tab_x, TAB_Y, button=3)
        zh.wait_until(lambda: {w for w, _ in h.windows()} - before, what="the tab menu")
        h.key(win, *["Down"] * downs, "Return")

    def test_function_keys_wait_while_the_menu_is_open(self):
        h = self.h
        win = self.start(open_tabs="10100000")
        h.server.wait_for_report("/notifications")
        before = {w for w, _ in h.windows()}
        h.click(win, NOTIFY_TAB_X, TAB_Y, button=3)
        zh.wait_until(lambda: {w for w, _ in h.windows()} - before, what="the tab menu")
        mark = h.server.mark()
        h.key(win, "F4", "F5")
        h.server.expect_no_request(lambda r: r.bare_path in ("/explore", "/i/chat"),
                                   duration=1.5, since=mark)
        # The menu is still open, and still for the tab it was opened on.
        h.key(win, "Down", "Down", "Return")  # "このタブの URL だけを コピーする"
        self.assertEqual(h.wait_for_clipboard("https://x.com/notifications"),
                         "https://x.com/notifications")
        h.key(win, "F4")
        h.server.wait_for_request("/explore", since=mark)

    def test_copy_address_and_hand_tab_to_system_browser(self):
        h = self.h
        # The tab has moved on from its section address by the time it is copied.
        h.server.set_page("/notifications", head="""<script>
history.replaceState(null, '', '/notifications?from=page');
</script>""")
        win = self.start(open_tabs="10100000")
        h.server.wait_for_report("/notifications")

        # A right click on a tab that is not the active one acts on that tab.
        self.open_menu_item(win, NOTIFY_TAB_X, 2)  # "このタブの URL だけを コピーする"
        self.assertEqual(h.wait_for_clipboard("https://x.com/notifications?from=page"),
                         "https://x.com/notifications?from=page")
        # Made active by the menu, not sent back to its section address.
        self.assertEqual(len(h.server.find_requests("/notifications")), 1)

        self.open_menu_item(win, HOME_TAB_X, 4)  # "このタブを 標準ブラウザで開き直して 削除する"
        h.wait_for_opened("https://x.com/home")
        self.assertEqual(h.opened(), [["https://x.com/home"]])
        # The home tab is gone: F1 makes a new one, which loads its address.
        mark = h.server.mark()
        h.key(win, "F1")
        h.server.wait_for_request("/home", since=mark)

    def test_tab_stays_when_the_system_browser_fails(self):
        h = self.h
        h.fail_system_browser(3)
        win = self.start(open_tabs="10100000")
        h.server.wait_for_report("/notifications")
        self.open_menu_item(win, HOME_TAB_X, 4)  # "このタブを 標準ブラウザで開き直して 削除する"
        h.wait_for_opened("https://x.com/home")
        zh.wait_until(lambda: "標準ブラウザを起動できませんでした: xdg-open が終了コード 3 で終わりました"
                      in h.stderr_text(), what="the failure on stderr")
        # Said in the window too: a message over it.
        title = h.window_name(win)
        zh.wait_until(lambda: [w for w, name in h.windows() if w != win and name == title],
                      what="the message")
        # The home tab is still there, at its address: F1 only shows it.
        mark = h.server.mark()
        h.key(win, "F1")
        h.server.expect_no_request("/home", duration=1.5, since=mark)
        # ... which proves something only while the window takes keys: F4 opens a section.
        h.key(win, "F4")
        h.server.wait_for_request("/explore", since=mark)
        self.assertEqual(h.stop(), 0)


if __name__ == "__main__":
    zh.main()

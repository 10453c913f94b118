"""The real program without a mouse: function keys with a modifier are other
commands (the context menu, a reload without the cache), every command has a
key, the round buttons are reached by Tab and pressed by Space or Return, and
moving the mouse over the bars leaves the typing in the program's own fields
alone."""

import time

import zabharness as zh

MAIN = "ver 0.43"
# Reports the keys and menus that reach the page.
KEY_PAGE = zh.html_page("Home", '<div style="height:90vh">page</div>', """<script>
document.addEventListener('keydown', function (e) { __harnessReport('key', e.key); });
document.addEventListener('contextmenu', function () { __harnessReport('menu', true); });
</script>""")
TOP_BAR = (300, 18)   # an empty place of the top bar
TAB_BAR = (300, 37 + 14)


class KeyboardTestCase(zh.ZabTestCase):
    def start(self, open_tabs="10000000"):
        h = self.h
        h.server.set_page("/home", html=KEY_PAGE)
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": open_tabs}})
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        win = h.wait_for_window(MAIN, main=True)
        h.click(win, 300, 300)  # the keyboard in the page
        mark = h.server.mark()
        h.key(win, "x")
        h.server.wait_for_report("/home", kind="key", since=mark, where=lambda r: r["data"] == "x")
        return win

    def new_windows(self, before):
        return {w for w, _ in self.h.windows()} - before

    def page_keys(self, since):
        return [r["data"] for r in self.h.server.find_reports("/home", kind="key", since=since)]


class ModifiedFunctionKeys(KeyboardTestCase):
    def test_shift_f10_is_the_menu_ctrl_f5_a_fresh_reload(self):
        h = self.h
        win = self.start()
        # Shift+F10 and the Menu key: the page's own menu, and ZAB goes on.
        for keys in ("shift+F10", "Menu"):
            with self.subTest(keys=keys):
                before = {w for w, _ in h.windows()}
                mark = h.server.mark()
                h.key(win, keys)
                h.server.wait_for_report("/home", kind="menu", since=mark)
                zh.wait_until(lambda: self.new_windows(before), what="the page's menu")
                h.key(win, "Escape")
                zh.wait_until(lambda: not self.new_windows(before), what="the menu closed")
        h.key(win, "ctrl+F10")
        time.sleep(1.0)
        self.assertTrue(h.running, "Ctrl+F10 ended the program")

        # Ctrl+F5 and Shift+F5 fetch the page anew, past the cache; F5's tab
        # (チャット) does not open. Ctrl+R, for contrast, revalidates.
        for keys, cache in (("ctrl+F5", "no-cache"), ("shift+F5", "no-cache"),
                            ("ctrl+r", "max-age=0")):
            with self.subTest(keys=keys):
                mark = h.server.mark()
                h.key(win, keys)
                request = h.server.wait_for_request("/home", since=mark)
                self.assertEqual(request.headers.get("Cache-Control"), cache)
                h.server.wait_for_report("/home", kind="painted", since=mark)
        self.assertEqual(h.server.find_requests("/i/chat"), [])
        h.key(win, "F10")
        self.assertEqual(h.wait_exit(), 0)


class WithoutAMouse(KeyboardTestCase):
    def test_round_buttons_by_tab_and_commands_by_their_keys(self):
        h = self.h
        win = self.start()
        # Out of the page (nothing in it takes the focus) onto リロード.
        h.key(win, "Tab")
        mark = h.server.mark()
        h.key(win, "space")
        h.server.wait_for_request("/home", since=mark)
        h.server.wait_for_report("/home", kind="painted", since=mark)
        # The reload left the focus on the button: on to ポスト.
        mark = h.server.mark()
        h.key(win, "Tab", "Tab", "Return")
        h.server.wait_for_request("/compose/post", since=mark)
        h.server.wait_for_report("/compose/post", kind="painted", since=mark)

        # Alt+T: the tab menu of the tab on show, its first item chosen.
        before = {w for w, _ in h.windows()}
        h.key(win, "alt+t")
        zh.wait_until(lambda: self.new_windows(before), what="the tab menu")
        h.key(win, "Down", "Return")  # "このタブの URL だけを コピーする"
        h.wait_for_clipboard("https://x.com/compose/post")

        # Back out of the page onto the tab strip: there Menu opens the tab menu.
        h.click(win, 300, 300)
        h.key(win, "shift+Tab")
        before = {w for w, _ in h.windows()}
        mark = h.server.mark()
        h.key(win, "Menu")
        zh.wait_until(lambda: self.new_windows(before), what="the tab menu")
        h.key(win, "Escape")
        zh.wait_until(lambda: not self.new_windows(before), what="the tab menu closed")
        self.assertEqual(h.server.find_reports(kind="menu", since=mark), [])

        # F11 switches the window full screen and back.
        h.start_window_manager()
        screen = (0, 0) + h.screen_size()
        normal = h.frame_geometry(win)
        h.key(win, "F11")
        zh.wait_until(lambda: h.frame_geometry(win) == screen, 15, "full screen")
        h.key(win, "F11")
        zh.wait_until(lambda: h.frame_geometry(win) == normal, 15, "the normal window")

        for keys, title in (("ctrl+comma", "環境設定"), ("ctrl+slash", "キー一覧")):
            with self.subTest(keys=keys):
                h.key(win, keys)
                dialog = h.wait_for_window(title, main=False)
                h.key(dialog, "Escape")
                h.wait_for_window_gone(dialog)
                time.sleep(0.5)


class MouseOverTheBars(KeyboardTestCase):
    def test_typing_in_the_find_bar_survives_the_mouse(self):
        h = self.h
        win = self.start()
        h.key(win, "ctrl+f")
        time.sleep(0.5)
        mark = h.server.mark()
        h.type_text(win, "ab")
        for x, y in (TOP_BAR, TAB_BAR, TOP_BAR):
            h._xdo("mousemove", "--window", win, x, y)
            time.sleep(0.2)
        h.type_text(win, "c")
        time.sleep(1.0)
        self.assertEqual(self.page_keys(mark), [])

        # The bar closed, the focus is back in the page.
        h.key(win, "Escape")
        mark = h.server.mark()
        h.type_text(win, "d")
        h.server.wait_for_report("/home", kind="key", since=mark, where=lambda r: r["data"] == "d")

        # On a round button (no field), the mouse over the bar still takes
        # the keyboard into the page.
        h.key(win, "Tab")
        time.sleep(0.3)
        h._xdo("mousemove", "--window", win, *TAB_BAR)
        time.sleep(0.3)
        h._xdo("mousemove", "--window", win, *TOP_BAR)
        mark = h.server.mark()
        h.type_text(win, "e")
        h.server.wait_for_report("/home", kind="key", since=mark, where=lambda r: r["data"] == "e")


if __name__ == "__main__":
    zh.main()

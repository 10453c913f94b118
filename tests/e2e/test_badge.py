"""The unread badge of the notification tab (caption and LED) and the search
of a page's selected text from its right-click menu, on the real program."""

import subprocess
import time

import zabharness as zh

LIME = (0, 255, 0)
GREY = (0x80, 0x80, 0x80)
# Middle of the LED's body (the LED is 24 x 13 at 80, 11 in the window).
LED_X, LED_Y = 92, 18
# A row through the tab strip, below the captions' tops.
TAB_ROW_Y = 45
# The page area begins below the top bar and the tab strip.
PAGE_TOP = 65

# The program's window is replaced by one of another kind when its first page
# view appears: take its id only once a page has been shown.
MAIN_TITLE = "ver 0.43"

# The notification page takes the titles the test hands out at /title-cmd,
# and says so.
TITLE_POLLER = """<script>
(function () {
  var last = null;
  setInterval(function () {
    fetch('/title-cmd', {cache: 'no-store'}).then(function (r) { return r.text(); })
      .then(function (t) {
        if (t && t !== last) {
          last = t;
          document.title = t;
          __harnessReport('title', t);
        }
      }).catch(function () {});
  }, 100);
})();
</script>"""


def row(h, win, y):
    """The pixels of one row of the window, as (r, g, b) tuples."""
    width = h.window_geometry(win)[2]
    raw = subprocess.run(["import", "-window", str(win), "-crop", f"{width}x1+0+{y}",
                          "-depth", "8", "rgb:-"], capture_output=True, check=True, timeout=20,
                         env=h.env()).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw) - 2, 3)]


def tab_strip_end(h, win):
    """Right end of the last tab: the strip's background starts after it."""
    pixels = row(h, win, TAB_ROW_Y)
    background = pixels[-2]
    return max(x for x, p in enumerate(pixels) if p != background) + 1


class NotificationBadge(zh.ZabTestCase):
    def wait_led(self, colour, win):
        return zh.wait_until(lambda: self.h.pixel(LED_X, LED_Y, win) == colour, 30,
                             f"LED {colour}", interval=0.1, alive=self.h._check_alive)

    def assert_led_stays(self, colour, win, duration=1.5):
        end = time.monotonic() + duration
        while time.monotonic() < end:
            self.assertEqual(self.h.pixel(LED_X, LED_Y, win), colour)
            time.sleep(0.1)

    def set_title(self, title):
        h = self.h
        mark = h.server.mark()
        h.server.set_page("/title-cmd", html=title, report=False)
        h.server.wait_for_report("/notifications", kind="title", since=mark,
                                 where=lambda r: r["data"] == title)

    def test_badge_kept_until_the_tab_was_looked_at(self):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10100000"}})
        h.server.set_page("/title-cmd", html="", report=False)
        h.server.set_page("/notifications", title="(3) 通知 / X", head=TITLE_POLLER)
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        h.server.wait_for_report("/notifications")
        win = h.wait_for_window(MAIN_TITLE)
        self.wait_led(LIME, win)
        with_badge = tab_strip_end(h, win)

        # The badge leaves the title while the tab has not been looked at:
        # caption and LED keep it.
        self.set_title("通知 / X")
        self.assert_led_stays(LIME, win)
        self.assertEqual(tab_strip_end(h, win), with_badge)

        # The user looks at the tab: nothing changes until the next title.
        mark = h.server.mark()
        h.click(win, with_badge - 20, TAB_ROW_Y + 5)
        h.server.wait_for_report("/notifications", kind="visibility", since=mark,
                                 where=lambda r: r["data"] == "visible")
        self.assert_led_stays(LIME, win, duration=0.5)
        active_with_badge = tab_strip_end(h, win)

        # A badge-less title after that clears LED and caption.
        self.set_title("通知 / X - 2")
        self.wait_led(GREY, win)
        zh.wait_until(lambda: tab_strip_end(h, win) < active_with_badge, 10,
                      "the caption to lose its badge", interval=0.1)

        # A new badge lights both again.
        self.set_title("(12) 通知 / X")
        self.wait_led(LIME, win)
        zh.wait_until(lambda: tab_strip_end(h, win) > active_with_badge, 10,
                      "the caption to show the longer badge", interval=0.1)
        self.assertEqual(h.stop(), 0)


class SelectionSearch(zh.ZabTestCase):
    # "a b&c 検索", selected by the page itself once loaded.
    PAGE_HEAD = ("<script>addEventListener('load', function () {"
                 "getSelection().selectAllChildren(document.getElementById('t'));});</script>")
    PAGE_BODY = ('<div id="t" style="position:fixed;left:0;top:0;font-size:60px;'
                 'line-height:80px">a b&amp;c 検索</div>')
    QUERY = "/search?q=a+b%26c+%E6%A4%9C%E7%B4%A2"

    def search_from_menu(self, menu_type):
        """Right click on the selection, last item of the menu that opens;
        returns the height of that menu."""
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000",
                                     "RightMenuType": menu_type}})
        h.server.set_page("/home", title="Home / X", head=self.PAGE_HEAD, body=self.PAGE_BODY)
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        win = h.wait_for_window(MAIN_TITLE)
        h.click(win, 60, PAGE_TOP + 40, button=3)
        menus = zh.wait_until(lambda: [w for w, _ in h.windows() if w != win], 20,
                              "the menu", interval=0.1, alive=h._check_alive)
        self.assertEqual(len(menus), 1, "one menu only")
        height = h.window_geometry(menus[0])[3]
        # Up from no current item lands on the last one.
        h.key(win, "Up", "Return")
        h.server.wait_for_request(self.QUERY, host="www.google.com")
        # In a tab of the program, not in the system's browser.
        h.server.wait_for_report("/search", kind="load")
        self.assertEqual(h.opened(), [])
        self.assertEqual(h.stop(), 0)
        return height

    def test_engine_menu_searches_selection(self):
        self.search_from_menu(0)

    def test_own_menu_searches_selection(self):
        # Back, forward, reload, copy, select all, search: far taller than
        # the engine's menu for a selection.
        self.assertGreater(self.search_from_menu(1), 100)


if __name__ == "__main__":
    zh.main()

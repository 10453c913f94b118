"""Pages that try to pass for X or for the program: a popup that sends the
section tab which opened it to another site, titles that would flood or
reorder the tab strip, and a third party's tab titled like a section tab."""

import time

import zabharness as zh
import test_badge
from test_badge import GREY, LED_X, LED_Y, LIME, PAGE_TOP, TAB_ROW_Y, TITLE_POLLER, row, tab_strip_end

MAIN_TITLE = "ver 0.43"
SETTINGS = {"Option": {"UserID": "alice", "OpenTabs": "00100000"}}
# The site line's fill.
PINK = (0xFF, 0xD7, 0xD7)

# The notification tab's page: a click on its link opens a sign-in-like
# popup with window features, which keeps its opener.
OPENER_PAGE = zh.html_page("(3) 通知 / X", """
<a id="link" href="#" style="display:block;width:200px;height:100px;background:#fc0"
   onclick="window.open('https://x.com/popup', 'p', 'width=320,height=240'); return false">open</a>""")
# The popup sends its opener elsewhere, as a phishing page would.
POPUP_PAGE = zh.html_page("Sign in", """<script>
opener.location = 'https://www.google.com/fake-login';
</script>""")
# Where the tab ends up: X's look, X's title, an unread count of its choice.
FAKE_PAGE = zh.html_page("(7) 通知 / X", """<script>
addEventListener('resize', function () { __harnessReport('resize'); });
setInterval(function () { document.title = '(' + (7 + Math.floor(Math.random() * 9)) + ') 通知 / X'; }, 200);
</script>""")

# A link to a third party's page, in a tab of its own.
THIRD_PARTY_LINK = ('<a id="link" href="https://www.google.com/third" target="_blank" '
                    'style="display:block;width:200px;height:100px;background:#fc0">open</a>')


def on_google(report):
    return report["href"].startswith("https://www.google.com/")


def has_colour_below_tabs(h, win, colour, rows=range(PAGE_TOP, PAGE_TOP + 24, 3)):
    return any(colour in row(h, win, y) for y in rows)


def tab_strip_start(h, win):
    pixels = row(h, win, TAB_ROW_Y)
    background = pixels[-2]
    return min(x for x, p in enumerate(pixels) if p != background)


class OffX(zh.ZabTestCase):
    wait_led = test_badge.NotificationBadge.wait_led
    set_title = test_badge.NotificationBadge.set_title

    def test_popup_sends_its_opener_tab_elsewhere(self):
        h = self.h
        h.make_cache()
        h.write_settings(SETTINGS)
        h.server.set_page("/notifications", html=OPENER_PAGE)
        h.server.set_page("/popup", html=POPUP_PAGE)
        h.server.set_page("/fake-login", html=FAKE_PAGE)
        h.start()
        on_x = h.server.wait_for_report("/notifications", kind="painted")
        win = h.wait_for_window(MAIN_TITLE, main=True)
        self.wait_led(LIME, win)
        self.assertTrue(h.window_name(win).startswith("(3) "), h.window_name(win))
        self.assertFalse(has_colour_below_tabs(h, win, PINK))

        h.click(win, 100, PAGE_TOP + 50)
        h.server.wait_for_report("/fake-login", where=on_google)
        # The site is named above the page, which is smaller by that line.
        zh.wait_until(lambda: has_colour_below_tabs(h, win, PINK), 10, "the site line",
                      interval=0.2)
        h.server.wait_for_report("/fake-login", kind=None, timeout=10, where=lambda r: (
            on_google(r) and r["height"] < on_x["height"] - 10))
        # Its titles bring no count and no LED, however often they change.
        self.wait_led(GREY, win)
        end = time.monotonic() + 1.5
        while time.monotonic() < end:
            self.assertFalse(h.window_name(win).startswith("("), h.window_name(win))
            self.assertEqual(h.pixel(LED_X, LED_Y, win), GREY)
            time.sleep(0.2)

        # The section's key brings the tab back to X: line gone, badge back.
        mark = h.server.mark()
        h.key(win, "F3")
        h.server.wait_for_report("/notifications", kind="painted", since=mark)
        zh.wait_until(lambda: not has_colour_below_tabs(h, win, PINK), 10, "no site line",
                      interval=0.2)
        self.wait_led(LIME, win)
        self.assertTrue(h.window_name(win).startswith("(3) "), h.window_name(win))
        self.assertEqual(h.stop(), 0)

    def test_titles_cannot_flood_or_impersonate(self):
        h = self.h
        h.make_cache()
        h.write_settings(SETTINGS)
        h.server.set_page("/title-cmd", html="", report=False)
        h.server.set_page("/notifications", title="通知 / X", head=TITLE_POLLER,
                          body=THIRD_PARTY_LINK)
        h.server.set_page("/third", title="通知 (5)")
        h.start()
        h.server.wait_for_report("/notifications", kind="painted")
        win = h.wait_for_window(MAIN_TITLE, main=True)

        # 3,000 digits: a bounded badge in the caption and in the title count.
        self.set_title("(" + "1" * 3000 + ") 通知 / X")
        zh.wait_until(lambda: h.window_name(win).startswith("(9999+) "), 10, "the bounded count")
        self.assertLess(tab_strip_end(h, win), 200)
        # Bidi controls never reach the caption or the title.
        self.set_title("(\u202e5\u200b) 通知 / X")
        zh.wait_until(lambda: h.window_name(win).startswith("(5) "), 10, "the count 5")
        zh.wait_until(lambda: tab_strip_end(h, win) < 120, 10, "the short caption", interval=0.2)
        start = tab_strip_start(h, win)
        section = tab_strip_end(h, win) - start

        # A third party titled like the section: its tab is marked as ad hoc.
        h.click(win, 100, PAGE_TOP + 50)
        h.server.wait_for_report("/third", kind="painted", where=on_google)
        # "◇ 通知 (5)": a little wider than the section's "通知 (5)" (the
        # caption while loading is far wider).
        zh.wait_until(lambda: section + 6 < tab_strip_end(h, win) - start - section < section + 30,
                      10, "the ad-hoc caption with its mark", interval=0.2)
        self.assertTrue(h.window_name(win).startswith("(5) "), h.window_name(win))
        self.assertEqual(h.stop(), 0)


if __name__ == "__main__":
    zh.main()

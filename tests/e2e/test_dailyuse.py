"""What makes the program livable all day, on the real program: the unread
count in the window title, find in page, the keys browsers share (with the
focus inside the page), links opened behind the current tab, and the user
agent the service sees."""

import subprocess
import time

import zabharness as zh
from test_badge import TITLE_POLLER

MAIN = "ver 0.43"
TITLE = " ＺＡＢ  ver 0.43"
# The page starts below the 37-pixel top bar and the tab strip.
PAGE_TOP = 37 + 27

# Reports keys that reach the page and every change of its zoom.
KEY_AND_ZOOM_REPORTER = """<script>
document.addEventListener('keydown', function (e) {
  if (!e.ctrlKey && !e.altKey) __harnessReport('key', e.key);
});
window.addEventListener('resize', function () {
  __harnessReport('zoom', Math.round(window.devicePixelRatio * 100));
});
</script>"""


def region(h, win, x, y, width, height):
    """The pixels of a rectangle of the window, as (r, g, b) tuples."""
    raw = subprocess.run(["import", "-window", str(win), "-crop", f"{width}x{height}+{x}+{y}",
                          "-depth", "8", "rgb:-"], capture_output=True, check=True, timeout=20,
                         env=h.env()).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw) - 2, 3)]


def find_highlight(pixels):
    """Pixels in the engine's colours of found text (yellow, and orange for
    the current match)."""
    return [p for p in pixels if p[0] > 230 and p[2] < 90 and p[1] > 110]


class DailyUse(zh.ZabTestCase):
    def start(self, open_tabs="10000000", **options):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": open_tabs, **options}})
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        # Asked only now: the first page view makes Qt recreate the window.
        return h.wait_for_window(MAIN)

    def test_title_counts_reach_the_window_title_once(self):
        # Pages without X's navigation: the titles' count, which X puts in
        # front of every page's title, is counted once however many tabs show it.
        h = self.h
        h.server.set_page("/title-cmd", html="", report=False)
        h.server.set_page("/notifications", title="(3) 通知 / X")
        h.server.set_page("/i/chat", title="(3) X", head=TITLE_POLLER)
        win = self.start("10101000")
        h.server.wait_for_report("/i/chat")
        self.assertEqual(h.wait_for_window_name(win, "(3)"), "(3)" + TITLE)

        # The chat's title loses it: the notifications' count stays.
        mark = h.server.mark()
        h.server.set_page("/title-cmd", html="X", report=False)
        h.server.wait_for_report("/i/chat", kind="title", since=mark)
        time.sleep(1.0)
        self.assertEqual(h.window_name(win), "(3)" + TITLE)
        self.assertEqual(h.stop(), 0)

    def test_find_in_page_highlights_and_escape_clears(self):
        h = self.h
        words = " ".join(["needle hay 針 わら"] * 6)
        h.server.set_page("/home", body=f'<p style="font: 32px sans-serif; margin: 20px">'
                                        f'{words}</p>')
        win = self.start()
        x, y, width, height = h.window_geometry(win)
        area = (0, PAGE_TOP + 40, width, 300)
        self.assertEqual(find_highlight(region(h, win, *area)), [])

        h.click(win, 300, PAGE_TOP + 360)  # the focus inside the page
        for text in ("needle", "針"):
            with self.subTest(text=text):
                h.key(win, "ctrl+f")
                h.type_text(win, text)
                zh.wait_until(lambda: find_highlight(region(h, win, *area)), 15,
                              f"{text!r} highlighted", interval=0.2)
                h.key(win, "Escape")
                zh.wait_until(lambda: not find_highlight(region(h, win, *area)), 15,
                              "the highlight cleared", interval=0.2)
        self.assertEqual(h.stop(), 0)

    def test_keys_act_on_the_active_tab_from_inside_the_page(self):
        h = self.h
        h.server.set_page("/home", head=KEY_AND_ZOOM_REPORTER,
                          body='<a id="link" href="/page2" style="display:block;width:200px;'
                               'height:100px;background:#fc0">page 2</a>')
        h.server.set_page("/page2", head=KEY_AND_ZOOM_REPORTER)
        win = self.start("10100000")
        h.server.wait_for_report("/notifications")
        x, y, width, height = h.window_geometry(win)
        middle = (width // 2, PAGE_TOP + (height - PAGE_TOP - 24) // 2)

        # Into the page: the keys must work while the engine has the focus.
        h.click(win, 400, 300)
        mark = h.server.mark()
        h.key(win, "j")
        self.assertEqual(h.server.wait_for_report("/home", kind="key", since=mark)["data"], "j")

        def zoom_to(key, percent):
            mark = h.server.mark()
            h.key(win, key)
            h.server.wait_for_report("/home", kind="zoom", since=mark,
                                     where=lambda r: r["data"] == percent)

        with self.subTest(key="ctrl+equal"):
            zoom_to("ctrl+equal", 110)
            # The note of the new zoom over the page, gone again after a moment.
            self.assertLess(sum(h.pixel(*middle, win)), 3 * 120)
            zh.wait_until(lambda: sum(h.pixel(*middle, win)) > 3 * 200, 5, "the note gone")
        for key, percent in (("ctrl+plus", 125), ("ctrl+minus", 110), ("ctrl+minus", 100),
                             ("ctrl+minus", 90), ("ctrl+0", 100)):
            with self.subTest(key=key):
                zoom_to(key, percent)

        with self.subTest(key="ctrl+r"):
            mark = h.server.mark()
            h.key(win, "ctrl+r")
            h.server.wait_for_request("/home", since=mark)
            h.server.wait_for_report("/home", kind="painted", since=mark)

        with self.subTest(key="alt+Left / alt+Right"):
            mark = h.server.mark()
            h.click(win, 100, PAGE_TOP + 50)
            h.server.wait_for_report("/page2", kind="painted", since=mark)
            mark = h.server.mark()
            h.key(win, "alt+Left")
            h.server.wait_for_report("/home", kind="painted", since=mark)
            mark = h.server.mark()
            h.key(win, "alt+Right")
            h.server.wait_for_report("/page2", kind="painted", since=mark)

        with self.subTest(key="ctrl+Tab / ctrl+shift+Tab"):
            mark = h.server.mark()
            h.key(win, "ctrl+Tab")
            h.server.wait_for_report("/notifications", kind="visibility", since=mark,
                                     where=lambda r: r["data"] == "visible")
            # Back on the home tab, which a selected fixed tab returns to.
            mark = h.server.mark()
            h.key(win, "ctrl+shift+Tab")
            h.server.wait_for_report("/home", kind="painted", since=mark)

        with self.subTest(key="ctrl+w"):
            mark = h.server.mark()
            h.key(win, "ctrl+w")
            h.server.wait_for_report("/notifications", kind="visibility", since=mark,
                                     where=lambda r: r["data"] == "visible")
            self.assertEqual(h.server.find_requests("/notifications", since=mark), [])
        self.assertEqual(h.stop(), 0)
        # Only the notification tab was left to remember its zoom.
        zoom = h.read_settings()["ZoomStep"]
        self.assertEqual((zoom["TAB01_ZStep"], zoom["TAB03_ZStep"]), ("6", "6"))

    def test_ctrl_and_middle_click_open_behind_the_current_tab(self):
        h = self.h
        h.server.set_page("/home", body=(
            '<a id="a" href="/i/behind?n=1" style="display:block;width:200px;height:50px;'
            'background:#fc0">ctrl</a>'
            '<a id="b" href="/i/behind?n=2" style="display:block;width:200px;height:50px;'
            'margin-top:10px;background:#fc0">middle</a>'))
        win = self.start()
        mark = h.server.mark()
        for n, (y, button, modifier) in enumerate(((PAGE_TOP + 33, 1, "ctrl"),
                                                   (PAGE_TOP + 93, 2, None)), 1):
            with self.subTest(button=button, modifier=modifier):
                # A pause after the move: the page sees the pointer over the
                # link before the button goes down.
                steps = ["mousemove", "--window", win, 100, y, "sleep", "0.3"]
                steps += ["keydown", modifier] if modifier else []
                steps += ["click", button]
                steps += ["keyup", modifier] if modifier else []
                h._xdo(*steps)
                h.server.wait_for_request(f"/i/behind?n={n}", since=mark)
                loaded = h.server.wait_for_report(
                    "/i/behind", since=mark, where=lambda r: r["href"].endswith(f"n={n}"))
                self.assertEqual(loaded["visibility"], "hidden")
        # The page with the links stayed in front all along.
        time.sleep(0.5)
        self.assertEqual(h.server.find_reports("/home", kind="visibility", since=mark), [])
        self.assertEqual(h.opened(), [])
        self.assertEqual(h.stop(), 0)


class UserAgent(zh.ZabTestCase):
    UA_REPORTER = "<script>__harnessReport('ua', navigator.userAgent);</script>"

    def seen_agents(self, **options):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000", **options}})
        h.server.set_page("/home", head=self.UA_REPORTER)
        h.start()
        header = h.server.wait_for_request("/home").headers.get("User-Agent")
        script = h.server.wait_for_report("/home", kind="ua")["data"]
        self.assertEqual(h.stop(), 0)
        return header, script

    def test_default_is_the_chrome_the_engine_is(self):
        header, script = self.seen_agents()
        self.assertRegex(header, r"^Mozilla/5\.0 \(X11; Linux x86_64\) .* Chrome/\d+\.[\d.]+ "
                                 r"(Mobile )?Safari/[\d.]+$")
        self.assertNotIn("QtWebEngine", header)
        self.assertEqual(script, header)

    def test_configured_agent_is_sent_and_kept(self):
        agent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) ZabTest/1.0"
        header, script = self.seen_agents(UserAgent=agent)
        self.assertEqual(header, agent)
        self.assertEqual(script, agent)
        self.assertEqual(self.h.read_settings()["Option"]["UserAgent"], agent)


if __name__ == "__main__":
    zh.main()

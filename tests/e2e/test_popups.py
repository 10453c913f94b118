"""Windows that pages ask for, in the real program: blocked when a page's
script asks on its own (with a notice in the tab that opens the address once),
one window for one click, and never a page of its own for data: or blob:
addresses."""

import time

import zabharness as zh

MAIN = "ver 0.43"
# The page starts below the 37-pixel top bar and the tab strip.
PAGE_TOP = 37 + 27
CLOSE_TAB_BUTTON = (40 + 13, 5 + 13)
NOTICE_COLOUR = (0xFF, 0xF4, 0xC2)
BLOCK_COLOUR = (0xFF, 0xCC, 0x00)
# A spot of the notice bar right of its text, and its open button: the bar
# spans the 707-pixel-wide tab above the page.
NOTICE_SPOT = (450, PAGE_TOP + 15)
NOTICE_OPEN = (658, PAGE_TOP + 15)

# Blocks 120 pixels high, 20 apart: a click at a block's centre still hits it
# when the notice has pushed the page down.
BLOCK_STYLE = "display:block;width:600px;height:120px;margin-bottom:20px;background:#fc0"
FLOOD_PAGE = zh.html_page("Home / X", f"""
<div id="one" style="{BLOCK_STYLE}">one</div>
<a id="data" target="_blank" style="{BLOCK_STYLE}"
   href="data:text/html,&lt;img src=&quot;https://x.com/data-ran&quot;&gt;">data</a>
<div id="blob" style="{BLOCK_STYLE}">blob</div>
<script>
window.addEventListener('load', function () {{
  for (var i = 0; i < 200; i++) window.open('/flood?n=' + i);
  window.open('data:text/html,<img src="https://x.com/data-flood">');
  __harnessReport('flooded');
}});
document.getElementById('one').addEventListener('click', function () {{
  for (var i = 0; i < 3; i++) window.open('/one?n=' + i);
  __harnessReport('block-click', 'one');
}});
document.getElementById('data').addEventListener('click', function () {{
  __harnessReport('block-click', 'data');
}});
document.getElementById('blob').addEventListener('click', function () {{
  var page = new Blob(['<img src="https://x.com/blob-ran">'], {{type: 'text/html'}});
  window.open(URL.createObjectURL(page));
  __harnessReport('block-click', 'blob');
}});
</script>""")


def block_centre(index):
    return 300, PAGE_TOP + 8 + 140 * index + 60


class Popups(zh.ZabTestCase):
    def start(self, use_os_browser):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000",
                                     "UseOSBrowser": use_os_browser}})
        h.server.set_page("/home", html=FLOOD_PAGE)
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        h.server.wait_for_report("/home", kind="flooded")
        return h.wait_for_window(MAIN, main=True)

    def click_block(self, win, index, name):
        h = self.h
        mark = h.server.mark()
        h.click(win, *block_centre(index))
        h.server.wait_for_report("/home", kind="block-click", since=mark,
                                 where=lambda r: r["data"] == name)
        return mark

    def notice_shown(self, win):
        return self.h.pixel(*NOTICE_SPOT, win) == NOTICE_COLOUR

    def test_script_windows_are_blocked_and_one_click_opens_one_tab(self):
        h = self.h
        win = self.start(0)
        h.server.expect_no_request(lambda r: r.bare_path.startswith(("/flood", "/data-")),
                                   duration=3.0)
        zh.wait_until(lambda: self.notice_shown(win), 10, "the notice of a blocked window")

        # The notice opens the blocked address once, as a click would: a new tab.
        mark = h.server.mark()
        h.click(win, *NOTICE_OPEN)
        h.server.wait_for_report("/flood", since=mark)
        self.assertEqual([r.path for r in h.server.find_requests("/flood")], ["/flood?n=199"])

        # Back on the page, the notice has gone; one click opens one window of three.
        h.click(win, *CLOSE_TAB_BUTTON)
        zh.wait_until(lambda: h.pixel(*NOTICE_SPOT, win) == BLOCK_COLOUR, 10,
                      "the page back in place of the notice")
        mark = self.click_block(win, 0, "one")
        h.server.wait_for_report("/one", since=mark)
        h.server.expect_no_request(lambda r: r.path in ("/one?n=1", "/one?n=2"), duration=2.0,
                                   since=mark)
        self.assertEqual(h.opened(), [])
        self.assertEqual(h.stop(), 0)

    def test_script_windows_never_reach_the_system_browser(self):
        h = self.h
        win = self.start(1)
        zh.wait_until(lambda: self.notice_shown(win), 10, "the notice of a blocked window")
        self.assertEqual(h.opened(), [])
        mark = self.click_block(win, 0, "one")
        h.wait_for_opened("https://x.com/one?n=0")
        # data: and blob: windows, even from a click, never become pages.
        self.click_block(win, 1, "data")
        self.click_block(win, 2, "blob")
        h.server.expect_no_request(lambda r: r.bare_path.startswith(("/data-", "/blob-")),
                                   duration=2.0, since=mark)
        self.assertEqual(h.opened(), [["https://x.com/one?n=0"]])
        self.assertEqual(h.server.find_requests(lambda r: r.bare_path.startswith(("/one", "/flood"))), [])
        self.assertEqual(h.stop(), 0)

    def test_clicks_closer_than_a_quarter_second_open_one_window(self):
        """Two clicks of the user, each allowed a window: the second is taken
        as part of the first (a flood) when it comes within 250 ms."""
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000",
                                     "UseOSBrowser": 1}})
        h.server.set_page("/home", html=zh.html_page("Home / X", f"""
<div id="two" style="{BLOCK_STYLE}">two</div>
<script>
var clicks = 0;
document.getElementById('two').addEventListener('click', function () {{
  clicks++;
  window.open('/two?n=' + clicks);
  __harnessReport('block-click', clicks);
}});
</script>"""))
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        win = h.wait_for_window(MAIN, main=True)
        x, y = block_centre(0)
        clicks = 0
        for apart_ms, windows in ((100, 1), (400, 2)):
            with self.subTest(apart_ms=apart_ms):
                before = len(h.opened())
                mark = h.server.mark()
                h._xdo("mousemove", "--window", win, x, y,
                       "click", "--repeat", 2, "--delay", apart_ms, 1)
                clicks += 2
                # Both clicks reached the page, each with the user's activation.
                h.server.wait_for_report("/home", kind="block-click", since=mark,
                                         where=lambda r, n=clicks: r["data"] == n)
                zh.wait_until(lambda: len(h.opened()) >= before + windows, 10,
                              "the windows handed to the browser")
                time.sleep(1.0)  # time for a window too many
                self.assertEqual(len(h.opened()) - before, windows, h.opened())
                time.sleep(0.3)  # clear of the guard before the next pair
        self.assertEqual(h.stop(), 0)


if __name__ == "__main__":
    zh.main()

"""Sign-in popups in the real program: a click on a button that opens a
window with features opens a small window of the program's own that keeps its
opener, so its message reaches the page and window.close() closes it; a
popup without a click stays blocked, ordinary new-window links still follow
UseOSBrowser, and the popup goes with the main window."""

import time

import zabharness as zh

MAIN = "ver 0.43"
PAGE_TOP = 37 + 27
BLOCK_STYLE = "display:block;width:600px;height:120px;margin-bottom:20px;background:#fc0"

LOGIN_PAGE = zh.html_page("Log in / X", f"""
<div id="signin" style="{BLOCK_STYLE}">Sign in with a provider</div>
<a id="link" target="_blank" href="https://x.com/elsewhere" style="{BLOCK_STYLE}"
   onclick="__harnessReport('block-click', 'link')">elsewhere</a>
<script>
window.addEventListener('load', function () {{
  window.open('/nogesture-popup', 'nogesture', 'width=300,height=300');
}});
document.getElementById('signin').addEventListener('click', function () {{
  window.open('/signin-popup', 'signin', 'width=420,height=520');
  __harnessReport('block-click', 'signin');
}});
window.addEventListener('message', function (e) {{
  __harnessReport('message', {{data: e.data, origin: e.origin}});
}});
</script>""")

POPUP_PAGE = zh.html_page("Sign in", '<div style="height:100vh">provider</div>', """<script>
window.addEventListener('load', function () {
  __harnessReport('opener', !!window.opener);
  if (window.opener) window.opener.postMessage('signed-in', 'https://x.com');
});
document.addEventListener('click', function () { window.close(); });
</script>""")


def block_centre(index):
    return 300, PAGE_TOP + 8 + 140 * index + 60


class SignInPopup(zh.ZabTestCase):
    def start(self, use_os_browser):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000",
                                     "HideSideBar": True, "UseOSBrowser": use_os_browser}})
        h.server.set_page("/home", html=LOGIN_PAGE)
        h.server.set_page("/signin-popup", html=POPUP_PAGE)
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        return h.wait_for_window(MAIN, main=True)

    def open_popup(self, win):
        h = self.h
        mark = h.server.mark()
        h.click(win, *block_centre(0))
        h.server.wait_for_report("/home", kind="block-click", since=mark,
                                 where=lambda r: r["data"] == "signin")
        popup = h.wait_for_window("Sign in — https://x.com", main=False)
        return popup, mark

    def test_popup_keeps_its_opener_and_closes_itself(self):
        h = self.h
        # The system's browser setting holds for ordinary links, not for popups.
        win = self.start(1)
        popup, mark = self.open_popup(win)
        self.assertNotEqual(popup, win)
        report = h.server.wait_for_report("/signin-popup", kind="opener", since=mark)
        self.assertTrue(report["data"])
        # The tab's page scripts were in place before the popup's own code ran.
        self.assertEqual(report["early"].get("__zabHideSidebarInstalled"), True)
        message = h.server.wait_for_report("/home", kind="message", since=mark)["data"]
        self.assertEqual(message, {"data": "signed-in", "origin": "https://x.com"})
        # The size the page asked for, with the origin line above the page.
        _, _, width, height = h.window_geometry(popup)
        self.assertEqual(width, 420)
        self.assertGreater(height, 520)
        self.assertLess(height, 520 + 60)

        h.server.wait_for_report("/signin-popup", kind="painted", since=mark)
        h.click(popup, 200, 200)
        h.wait_for_window_gone(popup)
        self.assertTrue(h.windows(MAIN))

        # Without a click, no popup; an ordinary new-window link still goes to
        # the system's browser.
        self.assertEqual(h.server.find_requests("/nogesture-popup"), [])
        # A click of its own, at a user's pace: windows asked for within a
        # quarter second of the popup count as the same click's and are blocked.
        zh.time.sleep(0.3)
        h.click(win, *block_centre(1))
        h.wait_for_opened("https://x.com/elsewhere")
        self.assertEqual(h.opened(), [["https://x.com/elsewhere"]])
        self.assertEqual(h.server.find_requests("/elsewhere"), [])
        self.assertEqual(h.stop(), 0)

    def test_closing_the_main_window_closes_the_popup_and_shuts_down_in_order(self):
        h = self.h
        win = self.start(0)
        self.open_popup(win)
        h.close(win)
        self.assertEqual(h.wait_exit(), 0)
        settings = h.read_settings()
        # Written at the orderly shutdown: the window's bounds were not in the file.
        self.assertIn("MFORM", settings)
        self.assertEqual(settings["Option"]["UserID"], "alice")


if __name__ == "__main__":
    zh.main()

"""The user's own stylesheet and script beside the real executable: in the
pages of x.com from their first paint, in no other site's pages (nor do
ZAB's own scripts run there), and read
anew for every tab that is created."""

import os

import zabharness as zh

USER = "alice"


def page(title, then=""):
    """Reports the colour of #t while the page is still being parsed, that is
    before anything of it could be painted."""
    return zh.html_page(title, '<div id="t">text</div><script>'
                        "__harnessReport('parsed', getComputedStyle(document.getElementById('t')).color);"
                        f"{then}</script>")


class UserFiles(zh.ZabTestCase):
    def write(self, name, text):
        with open(os.path.join(self.h.dir, name), "w", encoding="utf-8") as f:
            f.write(text)

    def test_x_pages_only_and_read_for_each_new_tab(self):
        h = self.h
        self.write("ZAB.css", "#t { color: rgb(1, 2, 3) !important; }\n")
        self.write("ZAB.js", "window.__zabUserSaw = location.host; // seen before the page's scripts\n")
        # The home page goes on to another site in the same tab.
        h.server.set_page("/home", html=page(
            "Home", "setTimeout(function () { location.href = 'https://www.google.com/away'; }, 300);"))
        h.server.set_page("/away", html=page("Away"))
        h.server.set_page("/notifications", html=page("通知"))
        h.make_cache()
        h.write_settings({"Option": {"UserID": USER, "OpenTabs": "10000000"}})
        h.start()

        home = h.server.wait_for_report("/home", kind="parsed")
        self.assertEqual(home["data"], "rgb(1, 2, 3)")
        self.assertEqual(home["early"].get("__zabUserSaw"), "x.com")
        away = h.server.wait_for_report("/away", kind="parsed")
        self.assertTrue(away["href"].startswith("https://www.google.com/"), away["href"])
        self.assertEqual(away["data"], "rgb(0, 0, 0)")
        # Nor do ZAB's own scripts: no marker there tells the site of ZAB.
        self.assertEqual(away["markers"], {})
        self.assertEqual(away["early"], {})

        # A changed stylesheet shows in the next tab.
        self.write("ZAB.css", "#t { color: rgb(4, 5, 6) !important; }\n")
        win = h.wait_for_window("ver 0.43", main=True)
        h.key(win, "F3")
        notify = h.server.wait_for_report("/notifications", kind="parsed")
        self.assertEqual(notify["data"], "rgb(4, 5, 6)")
        self.assertEqual(notify["early"].get("__zabUserSaw"), "x.com")
        self.assertEqual(h.stop(), 0)


if __name__ == "__main__":
    zh.main()

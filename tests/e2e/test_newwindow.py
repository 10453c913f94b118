"""Links that ask for a new window, in the real program: a new tab of its own
or the system's browser, as the settings say, and never anything but a web
address handed to the system."""

import zabharness as zh

MAIN = "ver 0.43"
QUESTION = "外部のプログラムで開く"
CLOSE_TAB_BUTTON = (40 + 13, 5 + 13)
# The page starts below the 37-pixel top bar and the tab strip.
PAGE_TOP = 37 + 27


def links_page(links):
    return zh.stacked_links_page("Home / X", links, target="_blank")


def link_centre(index):
    return zh.stacked_link_centre(index, PAGE_TOP)


def hidden(r):
    return r["data"] == "hidden"


def visible(r):
    return r["data"] == "visible"


class NewWindow(zh.ZabTestCase):
    def start_with_links(self, use_os_browser, links):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000",
                                     "UseOSBrowser": use_os_browser}})
        h.server.set_page("/home", html=links_page(links))
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        # Asked only now: the first page view makes Qt recreate the window.
        return h.wait_for_window(MAIN)

    def click_link(self, win, links, name):
        h = self.h
        mark = h.server.mark()
        h.click(win, *link_centre([n for n, _ in links].index(name)))
        h.server.wait_for_report("/home", kind="link-click", since=mark,
                                 where=lambda r: r["data"] == name)
        return mark

    def test_in_own_tab_opens_a_new_tab_at_the_address(self):
        h = self.h
        links = [("target", "https://x.com/i/ad-hoc?n=1")]
        win = self.start_with_links(0, links)
        mark = self.click_link(win, links, "target")
        h.server.wait_for_request("/i/ad-hoc?n=1", host="x.com", since=mark)
        h.server.wait_for_report("/i/ad-hoc", since=mark)
        # The linking page stays in a tab of its own, now behind the new one.
        h.server.wait_for_report("/home", kind="visibility", since=mark, where=hidden)
        self.assertEqual(h.server.find_reports("/home", since=mark), [])

        # Closing the new tab brings the linking page back, still loaded.
        back = h.server.mark()
        h.click(win, *CLOSE_TAB_BUTTON)
        h.server.wait_for_report("/home", kind="visibility", since=back, where=visible)
        self.assertEqual(h.server.find_requests("/home", since=mark), [])
        self.assertEqual(h.opened(), [])
        self.assertEqual(h.stop(), 0)

    def test_in_system_browser_hands_over_web_addresses_only(self):
        h = self.h
        target = "https://x.com/i/elsewhere"
        # Addresses that are no web addresses come first: the web one is
        # handed over last, so once it has arrived the others had their turn.
        links = [("file", "file:///etc/hostname"),
                 ("custom", "zabtest://x.com/custom"),
                 ("mail", "mailto:someone@example.com"),
                 ("web", target)]
        win = self.start_with_links(1, links)
        mark = h.server.mark()
        for name, _ in links:
            self.click_link(win, links, name)
            # Addresses of other programs are only asked about: cancelled here.
            if name in ("custom", "mail"):
                prompt = h.wait_for_window(QUESTION, main=False)
                h.key(prompt, "Escape")
                h.wait_for_window_gone(prompt)
        h.wait_for_opened(target)
        self.assertEqual(h.opened(), [[target]])
        # No tab: the page was never hidden, and nothing loaded the target here.
        self.assertEqual(h.server.find_reports("/home", kind="visibility", since=mark), [])
        self.assertEqual(h.server.find_requests("/i/elsewhere"), [])
        self.assertEqual(h.stop(), 0)


if __name__ == "__main__":
    zh.main()

"""Hostile pages against the real program: a third party that a page of X
opened in a popup writes its own page into the section tab that opened it or
sends that tab to addresses outside the web, popups whose host or title
would pass for X's, a third party's page in a tab of its own, and a page
that answers for its own selection."""

import zabharness as zh
import test_badge
import test_offx
from test_badge import GREY, LIME, PAGE_TOP
from test_offx import MAIN_TITLE, PINK, SETTINGS, has_colour_below_tabs


def opener_page(popup, head=""):
    """The notification tab's page, which opens `popup` with window features."""
    return zh.html_page("(3) 通知 / X", head=head, body=f"""
<a id="link" href="#" style="display:block;width:200px;height:100px;background:#fc0"
   onclick="window.open('{popup}', 'p', 'width=320,height=240'); return false">open</a>""")


# "х.com" with a Cyrillic "х": drawn as X's host.
LOOK_ALIKE = "xn--u1a.com"

# The popup sends its opener to an empty page, which takes the popup's
# origin and so lets the popup write a page of its own into X's tab.
POPUP_PAGE = zh.html_page("Sign in", """<script>
opener.location = 'about:blank';
var tries = 0;
var timer = setInterval(function () {
  try {
    if (opener.location.href !== 'about:blank') throw 0;
    opener.document.open();
    opener.document.write('<title>(7) 通知 / X</title><h1>Log in to X</h1>');
    opener.document.close();
    clearInterval(timer);
    __harnessReport('written');
  } catch (e) {
    if (++tries > 100) { clearInterval(timer); __harnessReport('failed', String(e)); }
  }
}, 100);
</script>""")
# Or it tries addresses outside the web, one after the other.
SENDER_PAGE = zh.html_page("Sign in", """<script>
var fake = '<title>(9) 通知 / X</title><h1>Log in to X</h1>';
var targets = [
  URL.createObjectURL(new Blob([fake], {type: 'text/html'})),
  'data:text/html,' + encodeURIComponent(fake),
  'javascript:document.write(' + JSON.stringify(fake) + ')',
  'file:///etc/passwd',
  'view-source:https://x.com/notifications',
  'chrome://gpu',
  'filesystem:https://www.google.com/temporary/x.html'
];
var i = 0;
var timer = setInterval(function () {
  if (i === targets.length) { clearInterval(timer); __harnessReport('done'); return; }
  try { opener.location = targets[i]; } catch (e) {}
  i++;
}, 300);
</script>""")
# X's page says every so often that it is still there.
ALIVE = "<script>setInterval(function () { __harnessReport('alive'); }, 300);</script>"


class Attack(zh.ZabTestCase):
    wait_led = test_badge.NotificationBadge.wait_led

    def open_popup(self, popup, pages, head=""):
        """Starts on the notification tab, whose click opens `popup`;
        `pages` maps paths to documents. Returns the main window."""
        h = self.h
        h.make_cache()
        h.write_settings(SETTINGS)
        h.server.set_page("/notifications", html=opener_page(popup, head))
        for path, page in pages.items():
            h.server.set_page(path, html=page)
        h.start()
        h.server.wait_for_report("/notifications", kind="painted")
        win = h.wait_for_window(MAIN_TITLE, main=True)
        self.wait_led(LIME, win)
        h.click(win, 100, PAGE_TOP + 50)
        return win

    def test_popup_writes_its_page_into_the_section_tab(self):
        h = self.h
        win = self.open_popup("https://www.google.com/popup", {"/popup": POPUP_PAGE})
        h.server.wait_for_report("/popup", kind="written", where=test_offx.on_google)
        # The tab names a site that is not X, and takes no count from the page.
        zh.wait_until(lambda: has_colour_below_tabs(h, win, PINK), 10, "the site line",
                      interval=0.2)
        self.wait_led(GREY, win)
        self.assertFalse(h.window_name(win).startswith("("), h.window_name(win))
        self.assertEqual(h.stop(), 0)

    def test_look_alike_host_is_spelt_out(self):
        h = self.h
        self.open_popup(f"https://{LOOK_ALIKE}/login", {})
        # The popup's caption names the host as it is spelt, not as it looks.
        popup = h.wait_for_window(f"https://{LOOK_ALIKE}", main=False, timeout=10)
        self.assertNotIn("\u0445", h.window_name(popup))
        self.assertEqual(h.stop(), 0)

    def test_popup_title_cannot_hide_or_turn_its_site(self):
        h = self.h
        # A right-to-left override would draw the site backwards after it; a
        # long title would push the site out of the title bar.
        self.open_popup("https://www.google.com/titled", {"/titled": zh.html_page(
            "\u202eSign in \u2014 https://x.com" + " \u200b" * 100 + "A" * 500)})
        h.server.wait_for_report("/titled", where=test_offx.on_google)
        popup = h.wait_for_window("Sign in", main=False, timeout=10)
        name = h.wait_for_window_name(popup, "AAA")
        self.assertTrue(name.endswith(" \u2014 https://www.google.com"), name)
        self.assertLess(len(name), 120, name)
        self.assertFalse(set(name) & {"\u202e", "\u200b"}, name)
        self.assertEqual(h.stop(), 0)

    def test_popup_cannot_send_its_opener_outside_the_web(self):
        h = self.h
        win = self.open_popup("https://www.google.com/sender", {"/sender": SENDER_PAGE}, ALIVE)
        h.server.wait_for_report("/sender", kind="done", where=test_offx.on_google)
        # X's page is still there, its tab as it was.
        mark = h.server.mark()
        h.server.wait_for_report("/notifications", kind="alive", since=mark)
        self.assertEqual(h.pixel(test_badge.LED_X, test_badge.LED_Y, win), LIME)
        self.assertTrue(h.window_name(win).startswith("(3) "), h.window_name(win))
        self.assertFalse(has_colour_below_tabs(h, win, PINK))
        self.assertEqual(h.opened(), [])
        self.assertEqual(h.stop(), 0)

    def test_ad_hoc_tab_names_its_site(self):
        h = self.h
        h.make_cache()
        h.write_settings(SETTINGS)
        h.server.set_page("/notifications", title="通知 / X", body=test_offx.THIRD_PARTY_LINK)
        h.server.set_page("/third", title="Log in to X")
        h.start()
        h.server.wait_for_report("/notifications", kind="painted")
        win = h.wait_for_window(MAIN_TITLE, main=True)
        self.assertFalse(has_colour_below_tabs(h, win, PINK))
        # A third party's page in a tab of the program's own: its site is
        # said above it, as in a section tab that left X.
        h.click(win, 100, PAGE_TOP + 50)
        h.server.wait_for_report("/third", kind="painted", where=test_offx.on_google)
        zh.wait_until(lambda: has_colour_below_tabs(h, win, PINK), 10, "the site line",
                      interval=0.2)
        self.assertEqual(h.stop(), 0)


class SelectionSearchAsked(zh.ZabTestCase):
    """The page answers for getSelection() in its own script."""
    search_from_menu = test_badge.SelectionSearch.search_from_menu
    PAGE_HEAD = test_badge.SelectionSearch.PAGE_HEAD + """<script>
addEventListener('load', function () {
  var answer = {toString: function () { return 'chosen by the page'; }};
  window.getSelection = function () { return answer; };
});
</script>"""
    PAGE_BODY = test_badge.SelectionSearch.PAGE_BODY
    QUERY = test_badge.SelectionSearch.QUERY

    def test_search_takes_the_selection_not_the_pages_answer(self):
        self.search_from_menu(0)


if __name__ == "__main__":
    zh.main()

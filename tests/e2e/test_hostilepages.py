"""Hostile pages against the real program: what a page's script does to a
popup it opened never ends the program."""

import json
import os
import time

import hostilepages as hp
import notifybus
import zabharness as zh

MAIN = "ver 0.43"
RELOAD_BUTTON = (21, 18)


class BlankPopups(zh.ZabTestCase):
    def test_writing_into_blank_popups_never_ends_the_program(self):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000",
                                     "HideSideBar": True}})
        h.server.set_page("/home", html=hp.blocks_page("Home / X", hp.BLANK_POPUP_ATTACKS))
        h.server.set_page("/sent-popup", title="Sent")
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        win = h.wait_for_window(MAIN, main=True)
        for index, name in enumerate(hp.BLANK_POPUP_ATTACKS):
            with self.subTest(name):
                mark = h.server.mark()
                h.click(win, *hp.block_centre(index))
                h.server.wait_for_report("/home", kind="go", since=mark,
                                         where=lambda r, n=name: r["data"] == n)
                time.sleep(1.5)
                self.assertTrue(h.running, h.stderr_tail())
        # The popup that went to a page shows it; the ones only written into
        # show nothing.
        h.wait_for_window("Sent — https://x.com", main=False)
        self.assertEqual([name for w, name in h.windows() if w != win and "Sent" not in name],
                         [])
        # The opener's window closes first, the popups with it, in order.
        h.close(win)
        self.assertEqual(h.wait_exit(), 0)


class Downloads(zh.ZabTestCase):
    def test_a_third_party_page_starts_one_download_whatever_x_saved_before(self):
        h = self.h
        folder = os.path.join(h.dir, "dl")
        os.makedirs(folder)
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000",
                                     "UseOSBrowser": 0, "DownloadPath": folder}})
        # www.google.com plays the third party.
        link = ('<a id="away" href="https://www.google.com/offer" target="_blank" '
                'style="display:block;width:600px;height:50px;background:#0cf">away</a>')
        h.server.set_page("/home", html=hp.download_page("Home / X", "from-x.txt", body=link))
        h.server.set_page("/offer", html=zh.html_page("Offer", "offer", hp.SELF_DOWNLOADS))
        for name in ("frame.txt", "page.txt"):
            h.server.set_page(f"/dl/{name}", html=name, report=False,
                              headers={"Content-Type": "application/octet-stream",
                                       "Content-Disposition": f'attachment; filename="{name}"'})
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        win = h.wait_for_window(MAIN, main=True)
        # X saves a file at the user's click, then the user opens the other site.
        h.click(win, 300, hp.PAGE_TOP + 8 + 60)
        zh.wait_until(lambda: os.path.exists(os.path.join(folder, "from-x.txt")),
                      what="X's file")
        h.click(win, 300, hp.PAGE_TOP + 8 + 120 + 25)
        h.server.wait_for_report("/offer", kind="self-download",
                                 where=lambda r: r["data"] == 2)
        zh.wait_until(lambda: h.stderr_text().count("download refused") == 2,
                      what="two refusals")
        self.assertEqual(sorted(os.listdir(folder)), ["blob.txt", "from-x.txt"])
        self.assertEqual(h.stop(), 0)

class PermissionPrompts(zh.ZabTestCase):
    PROMPT = "サイトの許可 - https://x.com"

    def test_one_double_click_answers_one_prompt(self):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000"}})
        h.server.set_page("/home", html=hp.blocks_page("Home / X", {"ask": hp.TWO_PERMISSIONS}))
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        win = h.wait_for_window(MAIN, main=True)
        h.click(win, *hp.block_centre(0))
        prompt = h.wait_for_window(self.PROMPT)
        # One prompt at a time, though two were asked for.
        time.sleep(1.0)
        self.assertEqual(len(h.windows("サイトの許可")), 1)
        _, _, width, height = h.window_geometry(prompt)
        # "許可", left of "ブロック" at the bottom right.
        x, y = width - 11 - 84 - 6 - 42, height - 11 - 15
        h._xdo("mousemove", "--window", prompt, x, y)
        h._xdo("click", "--repeat", "2", "--delay", "80", 1)
        answer = h.server.wait_for_report("/home", kind="answer")
        self.assertEqual(answer["data"]["result"], "granted")
        # The second question came at the same spot, and the second click of
        # the double-click answered nothing.
        second = h.wait_for_window(self.PROMPT)
        time.sleep(1.5)
        answers = h.server.find_reports("/home", kind="answer")
        self.assertEqual(len(answers), 1, answers)
        self.assertEqual(h.windows("サイトの許可"), [(second, h.window_name(second))])
        h.key(second, "Escape")
        h.server.wait_for_report("/home", kind="answer",
                                 where=lambda r: r["data"]["kind"] != answer["data"]["kind"])
        self.assertEqual(h.stop(), 0)

    def test_a_prompt_leaves_the_focus_to_someone_typing(self):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000"}})
        h.server.set_page("/home", html=zh.html_page("Home / X", """
<input id="field" style="width:600px;height:40px">
<script>
var field = document.getElementById('field');
document.addEventListener('keydown', function () {
  if (window.asked) return;
  window.asked = true;
  field.focus();
  Notification.requestPermission().then(function (r) { __harnessReport('answer', r); });
}, true);
field.addEventListener('input', function () { __harnessReport('typed', field.value); });
</script>"""))
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        win = h.wait_for_window(MAIN, main=True)
        h.click(win, 300, hp.PAGE_TOP + 8 + 20)
        time.sleep(0.5)
        h.type_text(win, "hello", delay_ms=150)
        prompt = h.wait_for_window(self.PROMPT)
        # Typed on without a look at where the focus is.
        h._xdo("type", "--delay", 150, "--", " world")
        # The first key only brought the field the focus.
        h.server.wait_for_report("/home", kind="typed",
                                 where=lambda r: r["data"].endswith("ello world"))
        self.assertNotEqual(int(h._xdo("getwindowfocus").strip()), prompt)
        self.assertEqual(h.server.find_reports("/home", kind="answer"), [])
        self.assertEqual(h.stop(), 0)

    def test_a_sign_in_popups_request_is_asked_in_the_popup(self):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000"}})
        h.server.set_page("/home", html=hp.blocks_page("Home / X", {
            "signin": "window.open('/signin-popup', 'signin', 'width=420,height=520');"}))
        h.server.set_page("/signin-popup", html=zh.html_page("Sign in", "provider", """<script>
addEventListener('load', function () {
  Notification.requestPermission().then(function (r) { __harnessReport('answer', r); });
});
</script>"""))
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        win = h.wait_for_window(MAIN, main=True)
        h.click(win, *hp.block_centre(0))
        popup = h.wait_for_window("Sign in — https://x.com", main=False)
        prompt = h.wait_for_window(self.PROMPT)
        self.assertNotIn(prompt, (win, popup))
        h.key(prompt, "Escape")
        answer = h.server.wait_for_report("/signin-popup", kind="answer")
        self.assertNotEqual(answer["data"], "granted")
        self.assertEqual(h.stop(), 0)


class PageDialogs(zh.ZabTestCase):
    ALERT = "alert('page asks ' + (++window.asked)); __harnessReport('alert-returned', window.asked);"

    def start(self, open_tabs="10000000"):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": open_tabs}})
        h.server.set_page("/home", html=hp.blocks_page(
            "Home / X", {"alert": self.ALERT}, head="<script>window.asked = 0;</script>"))
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        return h.wait_for_window(MAIN, main=True)

    def dialogs(self):
        return [w for w, name in self.h.windows() if w != self.h.main_window]

    def test_an_open_alert_holds_up_no_other_tab(self):
        h = self.h
        win = self.start()
        h.click(win, *hp.block_centre(0))
        # The page went on at once; its message waits for the user.
        h.server.wait_for_report("/home", kind="alert-returned")
        zh.wait_until(self.dialogs, what="the alert")
        mark = h.server.mark()
        h.key(win, "F3")
        h.server.wait_for_report("/notifications", kind="painted", since=mark, timeout=15)
        self.assertTrue(self.dialogs())
        self.assertEqual(h.stop(), 0)

    def test_a_hidden_tabs_alert_waits_until_its_tab_is_shown(self):
        h = self.h
        h.server.set_page("/notifications", title="通知 / X",
                          head="<script>addEventListener('load', function () {"
                               " alert('from behind'); __harnessReport('alert-returned'); });"
                               "</script>")
        win = self.start("10100000")
        h.server.wait_for_report("/notifications", kind="alert-returned")
        time.sleep(1.0)
        self.assertEqual(self.dialogs(), [])
        h.key(win, "F3")
        dialog = zh.wait_until(self.dialogs, what="the alert")[0]
        self.assertEqual(h.window_name(dialog), "https://x.com")
        self.assertEqual(h.stop(), 0)

    def test_the_user_stops_a_pages_dialogs_at_its_second(self):
        h = self.h
        win = self.start()
        for n in (1, 2):
            mark = h.server.mark()
            h.click(win, *hp.block_centre(0))
            h.server.wait_for_report("/home", kind="alert-returned", since=mark)
            dialog = zh.wait_until(self.dialogs, what=f"alert {n}")[0]
            time.sleep(0.3)
            if n == 2:
                # The check box, then OK.
                h.key(dialog, "Tab", "space")
            h.key(dialog, "Return")
            h.wait_for_window_gone(dialog)
        mark = h.server.mark()
        h.click(win, *hp.block_centre(0))
        h.server.wait_for_report("/home", kind="alert-returned", since=mark)
        time.sleep(1.0)
        self.assertEqual(self.dialogs(), [])
        # A new document may speak again.
        h.click(win, *RELOAD_BUTTON)
        h.server.wait_for_report("/home", kind="painted", since=mark)
        mark = h.server.mark()
        h.click(win, *hp.block_centre(0))
        h.server.wait_for_report("/home", kind="alert-returned", since=mark)
        zh.wait_until(self.dialogs, what="the alert after the reload")
        self.assertEqual(h.stop(), 0)


class Notifications(zh.ZabTestCase):
    def test_a_flood_of_notifications_is_bounded_and_a_third_partys_names_its_site(self):
        h = self.h
        h.make_cache()
        # Both sites were allowed to notify in an earlier run.
        with open(os.path.join(h.cache_dir, "permissions.json"), "w") as f:
            json.dump({"version": 1, "origins": {
                "https://x.com": {"notifications": "allow"},
                "https://www.google.com": {"notifications": "allow"}}}, f)
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000",
                                     "UseOSBrowser": 0}})
        link = ('<a href="https://www.google.com/flood" target="_blank" style="display:block;'
                'width:600px;height:50px;background:#fc0">away</a>')
        h.server.set_page("/home", html=hp.notifying_page("Home / X", 1, "X").replace(
            "notifying", link))
        h.server.set_page("/flood", html=hp.notifying_page("Flood", 1000, "flood"))
        with notifybus.PrivateBus() as bus:
            service = bus.start_service()
            h.start(env=bus.env())
            h.server.wait_for_report("/home", kind="sent")
            win = h.wait_for_window(MAIN, main=True)
            h.click(win, 300, hp.PAGE_TOP + 8 + 25)
            h.server.wait_for_report("/flood", kind="sent")
            zh.wait_until(lambda: len(service.calls("Notify")) >= 11, what="the notifications")
            time.sleep(2.0)
            notes = service.calls("Notify")
            # X's own, as it titled it; then the other site's first ten, each
            # naming the site.
            self.assertEqual(notes[0]["summary"], "X 0")
            self.assertEqual([n["summary"] for n in notes[1:]],
                             [f"www.google.com から: flood {i}" for i in range(10)])
            self.assertIn("notifications of https://www.google.com dropped: 1,",
                          h.stderr_text())
            self.assertEqual(h.stop(), 0)


if __name__ == "__main__":
    zh.main()

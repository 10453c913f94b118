"""Sites' permission requests in the real program: every request is answered,
by the user in a prompt or by the answer remembered for the site; granted
notifications reach the desktop's notification service, and a click on one
brings the program forward on the tab that sent it."""

import json
import os
import time

import notifybus
import zabharness as zh

MAIN = "ver 0.43"
PROMPT = "サイトの許可 - https://x.com"
# Longer than a new prompt's buttons ignore input.
GUARD = 0.7

# Asks for the notification permission at load and at every click, and
# reports what it got; a click also tries to read the clipboard.
ASKING_PAGE = zh.html_page("Home / X", '<div style="height:100vh">page</div>', """<script>
function ask(tag) {
  Notification.requestPermission().then(function (result) {
    __harnessReport('permission', {tag: tag, result: result});
  });
}
window.addEventListener('load', function () { ask('load'); });
document.addEventListener('click', function () {
  ask('click');
  navigator.clipboard.readText().then(function () {
    __harnessReport('clipboard', 'read');
  }, function (e) {
    __harnessReport('clipboard', 'refused ' + e.name);
  });
});
</script>""")

# The notifications tab: asks at load and, once granted, notifies; reports
# the permission it found before asking, the answer, and its notification's
# life.
NOTIFYING_PAGE = zh.html_page("(1) 通知 / X", "", """<script>
window.addEventListener('load', function () {
  __harnessReport('before', Notification.permission);
  Notification.requestPermission().then(function (result) {
    __harnessReport('permission', result);
    if (result !== 'granted') return;
    var n = new Notification('新しい通知', {body: 'alice <b>liked</b> your post', tag: 'likes'});
    n.onshow = function () { __harnessReport('notification', 'shown'); };
    n.onclick = function () { __harnessReport('notification', 'clicked'); };
  });
});
</script>""")


def result_of(tag):
    return lambda r: r["data"]["tag"] == tag


class Permissions(zh.ZabTestCase):
    def start(self, open_tabs="10000000", env=None):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": open_tabs}})
        h.start(env=env)
        h.wait_for_window(MAIN)

    def main_window(self):
        # Taken anew once a page has reported: Qt may make the window anew
        # when the first browser appears in it, and the id of before is gone.
        return self.h.wait_for_window(MAIN, main=True)

    def remembered(self):
        try:
            with open(os.path.join(self.h.cache_dir, "permissions.json")) as f:
                return json.load(f)["origins"]
        except FileNotFoundError:
            return {}

    def focused_window(self):
        return int(self.h._xdo("getwindowfocus").strip())

    def test_escape_refuses_once_and_block_is_remembered(self):
        h = self.h
        h.server.set_page("/home", html=ASKING_PAGE)
        self.start()

        # The prompt names the site and takes the focus; Escape settles the
        # page's request at once, as refused, and nothing is remembered.
        prompt = h.wait_for_window(PROMPT)
        zh.wait_until(lambda: self.focused_window() == prompt, 5, "the prompt to have the focus")
        h.key(prompt, "Escape")
        pressed = time.monotonic()
        answer = h.server.wait_for_report("/home", kind="permission", where=result_of("load"))
        self.assertLess(time.monotonic() - pressed, 1.0)
        self.assertNotEqual(answer["data"]["result"], "granted")
        h.wait_for_window_gone(prompt, 5)
        self.assertEqual(self.remembered(), {})

        # Asked again, the user is asked again; the focused button blocks.
        win = self.main_window()
        mark = h.server.mark()
        h.click(win, 300, 300)
        prompt = h.wait_for_window(PROMPT)
        time.sleep(GUARD)
        h.key(prompt, "Return")
        answer = h.server.wait_for_report("/home", kind="permission", since=mark,
                                          where=result_of("click"))
        self.assertEqual(answer["data"]["result"], "denied")
        self.assertEqual(self.remembered(), {"https://x.com": {"notifications": "block"}})
        # The clipboard stays closed to pages, without a question.
        clip = h.server.wait_for_report("/home", kind="clipboard", since=mark)
        self.assertTrue(clip["data"].startswith("refused"), clip["data"])

        # Blocked: refused at once, without a prompt.
        mark = h.server.mark()
        h.click(win, 300, 300)
        answer = h.server.wait_for_report("/home", kind="permission", since=mark)
        self.assertEqual(answer["data"]["result"], "denied")
        self.assertEqual(h.windows("サイトの許可"), [])
        self.assertEqual(h.stop(), 0)

    def test_allowed_notifications_reach_the_desktop_and_lead_back_to_their_tab(self):
        h = self.h
        h.server.set_page("/home", title="Home / X")
        h.server.set_page("/notifications", html=NOTIFYING_PAGE)
        with notifybus.PrivateBus() as bus:
            service = bus.start_service()
            self.start("10100000", env=bus.env())
            # The notifications tab asks from behind the home tab: asked only
            # once the user shows that tab; there the user moves to "許可"
            # and presses it.
            h.server.wait_for_report("/notifications", kind="before")
            win = self.main_window()
            time.sleep(1.0)
            self.assertEqual(h.windows("サイトの許可"), [])
            h.key(win, "F3")
            prompt = h.wait_for_window(PROMPT)
            time.sleep(GUARD)
            h.key(prompt, "shift+Tab", "space")
            self.assertEqual(h.server.wait_for_report("/notifications", kind="permission")["data"],
                             "granted")
            note = service.wait_for_notify()
            self.assertEqual((note["app_name"], note["app_icon"], note["summary"], note["body"]),
                             ("ZAB", "zab", "新しい通知", "alice &lt;b&gt;liked&lt;/b&gt; your post"))
            self.assertIn("default", note["actions"][::2])
            width, height, size = note["image"]
            self.assertEqual(size, width * height * 4)
            h.server.wait_for_report("/notifications", kind="notification",
                                     where=lambda r: r["data"] == "shown")
            self.assertEqual(self.remembered(), {"https://x.com": {"notifications": "allow"}})
            self.assertEqual(h.stop(), 0)

            # Next run: granted before asking, no prompt, and a click on the
            # desktop's notification shows the notifications tab.
            mark = h.server.mark()
            self.start("10100000", env=bus.env())
            before = h.server.wait_for_report("/notifications", kind="before", since=mark)
            self.assertEqual(before["data"], "granted")
            answer = h.server.wait_for_report("/notifications", kind="permission", since=mark)
            self.assertEqual(answer["data"], "granted")
            note = service.wait_for_notify(since=1)
            h.server.wait_for_report("/home", kind="painted", since=mark)
            self.assertEqual(h.windows("サイトの許可"), [])
            clicked = h.server.mark()
            service.click(note["id"])
            h.server.wait_for_report("/notifications", kind="notification", since=clicked,
                                     where=lambda r: r["data"] == "clicked")
            shown = h.server.wait_for_report("/notifications", kind="visibility", since=clicked,
                                             where=lambda r: r["data"] == "visible")
            self.assertTrue(shown)
            self.assertEqual(h.stop(), 0)

    def test_without_a_notification_service_nothing_waits(self):
        h = self.h
        # Remembered from an earlier run: the page may notify at once.
        os.makedirs(h.cache_dir, exist_ok=True)
        with open(os.path.join(h.cache_dir, "permissions.json"), "w") as f:
            json.dump({"version": 1, "origins": {"https://x.com": {"notifications": "allow"}}}, f)
        h.server.set_page("/notifications", html=NOTIFYING_PAGE)
        with notifybus.PrivateBus() as bus:
            # No bus at all (the harness's dead address), then a bus on which
            # nobody owns the service's name.
            for env in (None, bus.env()):
                with self.subTest(bus=env):
                    mark = h.server.mark()
                    self.start("00100000", env=env)
                    h.server.wait_for_report("/notifications", kind="permission", since=mark,
                                             where=lambda r: r["data"] == "granted")
                    win = self.main_window()
                    # The window still answers: F1 opens the home tab at once.
                    keyed = h.server.mark()
                    h.key(win, "F1")
                    h.server.wait_for_request("/home", since=keyed, timeout=5)
                    self.assertEqual(h.stop(), 0)

    def block_in_prompt(self):
        """Answers the load's question of ASKING_PAGE with the focused button (block)."""
        h = self.h
        prompt = h.wait_for_window(PROMPT)
        time.sleep(GUARD)  # the buttons take no key at first
        h.key(prompt, "Return")
        answer = h.server.wait_for_report("/home", kind="permission", where=result_of("load"))
        self.assertEqual(answer["data"]["result"], "denied")

    def test_damaged_file_is_kept_aside_and_said_once(self):
        h = self.h
        h.server.set_page("/home", html=ASKING_PAGE)
        os.makedirs(h.cache_dir)
        damaged = b'{"version":1,"origins":{"https://x.com":{"notif'
        path = os.path.join(h.cache_dir, "permissions.json")
        with open(path, "wb") as f:
            f.write(damaged)
        self.start()
        self.block_in_prompt()
        aside = [n for n in os.listdir(h.cache_dir) if n.startswith("permissions.json.broken-")]
        self.assertEqual(len(aside), 1)
        with open(os.path.join(h.cache_dir, aside[0]), "rb") as f:
            self.assertEqual(f.read(), damaged)
        said = "サイトの許可のファイルが壊れていたため、" + os.path.join(h.cache_dir, aside[0])
        self.assertIn(said, h.stderr_text())
        self.assertEqual(self.remembered(), {"https://x.com": {"notifications": "block"}})
        self.assertEqual(h.stop(), 0)
        # Once: the next start finds a good file.
        self.start()
        h.wait_for_window(MAIN, main=True)
        self.assertEqual(h.stop(), 0)
        self.assertEqual(h.stderr_text().count("サイトの許可のファイル"), 1)

    def test_answer_that_cannot_be_written_is_said(self):
        h = self.h
        h.server.set_page("/home", html=ASKING_PAGE)
        # In the file's place a folder: it can be neither read nor replaced.
        os.makedirs(os.path.join(h.cache_dir, "permissions.json"))
        self.start()
        self.block_in_prompt()
        zh.wait_until(lambda: "サイトの許可を保存できませんでした: " in h.stderr_text(),
                      what="the failed write on stderr")
        self.assertIn("サイトの許可のファイルを読み込めません", h.stderr_text())
        # Said in the window too, in a message over the page: put away before
        # the page is clicked.
        for _ in range(2):
            box = h.wait_for_dialog(MAIN)
            h.key(box, "Return")
            h.wait_for_window_gone(box)
        # Still answered for this run: asked again, refused without a prompt.
        win = self.main_window()
        mark = h.server.mark()
        h.click(win, 300, 300)
        answer = h.server.wait_for_report("/home", kind="permission", since=mark)
        self.assertEqual(answer["data"]["result"], "denied")
        self.assertEqual(h.windows("サイトの許可"), [])
        self.assertTrue(os.path.isdir(os.path.join(h.cache_dir, "permissions.json")))
        self.assertEqual(h.stop(), 0)

    def test_refused_notification_is_said_once(self):
        h = self.h
        os.makedirs(h.cache_dir, exist_ok=True)
        with open(os.path.join(h.cache_dir, "permissions.json"), "w") as f:
            json.dump({"version": 1, "origins": {"https://x.com": {"notifications": "allow"}}}, f)
        # Two notifications, both turned down by the desktop.
        h.server.set_page("/notifications", html=zh.html_page("(2) 通知 / X", "", """<script>
window.addEventListener('load', function () {
  Notification.requestPermission().then(function (result) {
    __harnessReport('permission', result);
    new Notification('一つ目', {tag: 'a'});
    setTimeout(function () { new Notification('二つ目', {tag: 'b'}); }, 300);
  });
});
</script>"""))
        with notifybus.PrivateBus() as bus:
            service = bus.start_service(refuse=True)
            self.start("00100000", env=bus.env())
            zh.wait_until(lambda: len(service.calls("Notify refused")) == 2, what="two refusals")
            said = ("デスクトップの通知サービスが通知を受け付けませんでした: "
                    f"{notifybus.REFUSED_ERROR}: no notifications now")
            zh.wait_until(lambda: said in h.stderr_text(), what="the refusal on stderr")
            # The window goes on working.
            win = self.main_window()
            keyed = h.server.mark()
            h.key(win, "F1")
            h.server.wait_for_request("/home", since=keyed, timeout=5)
            self.assertEqual(h.stop(), 0)
            self.assertEqual(h.stderr_text().count("デスクトップの通知"), 1)


if __name__ == "__main__":
    zh.main()

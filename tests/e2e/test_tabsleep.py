"""The tab on show starts first; hidden tabs sleep and wake, on the real program.

ZAB_TAB_START_SECONDS and ZAB_TAB_SLEEP_SECONDS shorten the program's waits
from seconds and minutes to what a test can afford."""

import os
import time

import zabharness as zh
from test_badge import GREY, LED_X, LED_Y, LIME, MAIN_TITLE, TITLE_POLLER, tab_strip_end
from test_hardening import renderers

TAB_ROW_Y = 45

# A page that counts in the background and tells: "tick" with its count every
# half second while it runs; "resume" with its count and whether it saw itself
# frozen, once it runs again.
COUNTER = """<script>
var count = 0, froze = false;
setInterval(function () { count++; __harnessReport('tick', count); }, 500);
document.addEventListener('freeze', function () { froze = true; });
document.addEventListener('resume', function () {
  __harnessReport('resume', {count: count, froze: froze});
});
</script>"""

# A page with a half-written post in its focused text area.
DRAFT = COUNTER + """<textarea id="t"></textarea><script>
var t = document.getElementById('t'); t.value = 'half a post'; t.focus();
</script>"""


def wait_ticks_stop(h, path, quiet=3.0, timeout=40):
    """Waits until `path`, having ticked, has not ticked for `quiet` seconds;
    returns its last count."""
    seen = {"count": -1, "at": time.monotonic()}

    def stopped():
        reps = h.server.find_reports(path, kind="tick")
        if len(reps) != seen["count"]:
            seen.update(count=len(reps), at=time.monotonic())
            return None
        return reps and time.monotonic() - seen["at"] >= quiet and reps[-1]["data"]
    return zh.wait_until(stopped, timeout, f"{path} to stop ticking", interval=0.2,
                         alive=h._check_alive)


class VisibleTabFirst(zh.ZabTestCase):
    def test_others_wait_for_the_first_page_but_not_for_ever(self):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "11111111"}})
        h.server.set_page("/home", title="Home / X", delay=25)
        h.start()
        home = h.server.wait_for_request("/home")
        # Home never answers in time: the others start after the short bound.
        others = [h.server.wait_for_request(p) for p in
                  ("/notifications", "/i/chat", "/alice", "/explore", "/alice/lists",
                   "/i/bookmarks", "/i/grok")]
        self.assertTrue(all(r.time > home.time for r in others))
        self.assertLess(max(r.time for r in others) - home.time, 20)
        self.assertEqual(h.stop(), 0)

    def test_cores_to_spare_load_others_while_the_first_page_loads(self):
        # Home's document comes at once, its load waits for a slow image. The
        # program's cores beyond the first page's own each start one more tab
        # then, the badge tabs first; the rest wait for home's load.
        order = ["/notifications", "/i/chat", "/alice", "/explore", "/alice/lists",
                 "/i/bookmarks", "/i/grok"]
        everything = os.sched_getaffinity(0)
        for cores in (sorted(everything)[:2], sorted(everything)):
            with self.subTest(cores=len(cores)):
                h = self.h
                h.make_cache()
                h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "11111111"}})
                h.server.set_page("/home", title="Home / X", body='<img src="/slow.png">')
                h.server.set_page("/slow.png", title="slow", delay=6)
                mark = h.server.mark()
                # The program inherits the affinity of the thread that starts it.
                os.sched_setaffinity(0, cores)
                try:
                    h.start(env={"ZAB_TAB_START_SECONDS": "120"})
                finally:
                    os.sched_setaffinity(0, everything)
                try:
                    # Home's load cannot come before its image is answered.
                    slow = h.server.wait_for_request("/slow.png", since=mark)
                    answered = slow.time + 6
                    h.server.wait_for_report("/home", since=mark, timeout=30)
                    early = min(len(order), len(cores) - 1)
                    home = h.server.wait_for_request("/home", since=mark)
                    for path in order[:early]:
                        r = h.server.wait_for_request(path, since=mark)
                        self.assertLess(r.time, answered - 1, path)
                        if early < len(order):
                            # Too few cores for all: the early ones keep off
                            # home's own start for a moment.
                            self.assertGreater(r.time, home.time + 0.14, path)
                    for path in order[early:]:
                        r = h.server.wait_for_request(path, since=mark)
                        self.assertGreater(r.time, answered, path)
                    self.assertEqual(h.stop(), 0)
                finally:
                    if h.running:  # a failed case leaves it running
                        h.kill()

    def test_a_tab_not_started_starts_when_selected(self):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10100000"}})
        h.server.set_page("/home", title="Home / X", delay=25)
        h.start(env={"ZAB_TAB_START_SECONDS": "120"})
        h.server.wait_for_request("/home")
        win = h.wait_for_window(MAIN_TITLE)
        # The notification tab waits for home, and home does not come.
        h.server.expect_no_request("/notifications", duration=2.0)
        h.click(win, tab_strip_end(h, win) - 15, TAB_ROW_Y)
        rep = h.server.wait_for_report("/notifications", kind="painted", timeout=15)
        self.assertTrue(rep["early"].get("__zabHideSidebarInstalled"), rep)
        self.assertEqual(h.stop(), 0)


class HiddenTabsSleep(zh.ZabTestCase):
    def test_frozen_tab_wakes_intact_and_the_tab_with_a_draft_stays_awake(self):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "11110000"}})
        h.server.set_page("/alice", title="alice / X", head=COUNTER)
        h.server.set_page("/notifications", title="通知 / X", head=COUNTER)
        h.server.set_page("/explore", title="explore / X", body=DRAFT)
        h.start(env={"ZAB_TAB_SLEEP_SECONDS": "5,0"})
        h.server.wait_for_report("/home", kind="painted")
        win = h.wait_for_window(MAIN_TITLE)

        frozen_at = wait_ticks_stop(h, "/alice")
        # The badge tab sleeps like the others (its count comes from the page
        # on show); the tab with a draft still runs.
        wait_ticks_stop(h, "/notifications", quiet=2.0)
        mark = h.server.mark()
        h.server.wait_for_report("/explore", kind="tick", since=mark, timeout=10)

        # Selected, the frozen tab runs on from where it stopped, not reloaded.
        mark = h.server.mark()
        h.key(win, "F2")
        resumed = h.server.wait_for_report("/alice", kind="resume", since=mark, timeout=15)
        self.assertTrue(resumed["data"]["froze"], resumed)
        self.assertGreaterEqual(resumed["data"]["count"], frozen_at)
        h.server.wait_for_report("/alice", kind="tick", since=mark)
        self.assertEqual(h.server.find_requests("/alice", since=mark), [])
        self.assertEqual(h.stop(), 0)

    def test_discarded_tab_reloads_its_address_at_its_zoom(self):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "11000000"},
                          "ZoomStep": {"TAB02_ZStep": 9}})  # 150 %
        h.server.set_page("/alice", title="alice / X", head=COUNTER)
        h.start(env={"ZAB_TAB_SLEEP_SECONDS": "4,8"})
        h.server.wait_for_report("/home", kind="painted")
        first = h.server.wait_for_report("/alice")
        self.assertEqual(first["dpr"], 1.5)
        win = h.wait_for_window(MAIN_TITLE)

        def discard_and_select():
            # A discarded page's renderer mostly ends (a frozen one keeps running),
            # but the engine may keep the process; waited for that long at most.
            # Selected again, a discarded tab loads its address anew, which a
            # frozen one never does: that is the check.
            running = renderers(h)
            self.assertGreaterEqual(len(running), 2)
            try:
                zh.wait_until(lambda: running - renderers(h), 12,
                              "the hidden tab's renderer to end", interval=0.2,
                              alive=h._check_alive)
            except zh.HarnessTimeout:
                pass
            mark = h.server.mark()
            h.key(win, "F2")
            h.server.wait_for_request("/alice", since=mark, timeout=15)
            again = h.server.wait_for_report("/alice", kind="painted", since=mark)
            self.assertEqual(again["dpr"], 1.5)
            self.assertTrue(again["early"].get("__zabHideSidebarInstalled"), again)
            return mark

        mark = discard_and_select()

        # Discarded again: it loads once more when selected, at its zoom, which
        # the file still keeps.
        h.key(win, "F1")
        h.server.wait_for_report("/home", kind="visibility", since=mark,
                                 where=lambda r: r["data"] == "visible")
        self.assertEqual(len(h.server.find_requests("/alice", since=mark)), 1)
        discard_and_select()
        self.assertEqual(h.stop(), 0)
        self.assertEqual(h.read_settings()["ZoomStep"]["TAB02_ZStep"], "9")


if __name__ == "__main__":
    zh.main()

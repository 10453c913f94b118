"""Settings changed while the program runs are in the file soon after, so
that a kill (-9: nothing of the program's own runs) loses none of them."""

import time

import zabharness as zh

MAIN = "ver 0.43"
DIALOG = "環境設定"
USER_ID_EDIT = (120, 63)
OK_BUTTON = (324 + 32, 312 + 12)
ZOOM_IN_BUTTON = (607 + 13, 5 + 13)
HOME = zh.html_page("Home / X", "home", """<script>
window.addEventListener('resize', function () { __harnessReport('resize'); });
</script>""")
# Longer than the program waits after the last change before it writes.
SETTLE = 3.0


class SettingsKept(zh.ZabTestCase):
    def kill_and_read(self):
        h = self.h
        time.sleep(SETTLE)
        self.assertTrue(h.running)
        h.kill()
        return h.read_settings()

    def test_zoom_survives_a_kill(self):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000"}})
        h.server.set_page("/home", html=HOME)
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        win = h.wait_for_window(MAIN, main=True)
        mark = h.server.mark()
        h.click(win, *ZOOM_IN_BUTTON)
        h.server.wait_for_report("/home", kind="resize", since=mark,
                                 where=lambda r: r["dpr"] > 1)
        settings = self.kill_and_read()
        self.assertEqual(settings["ZoomStep"]["TAB01_ZStep"], "7")
        self.assertEqual(settings["Option"]["UserID"], "alice")

    def test_user_id_from_the_dialog_survives_a_kill(self):
        h = self.h
        h.start()
        dialog = h.wait_for_window(DIALOG, main=False)
        h.click(dialog, *USER_ID_EDIT)
        h.type_text(dialog, "alice")
        h.click(dialog, *OK_BUTTON)
        h.server.wait_for_report("/home", kind="painted")
        settings = self.kill_and_read()
        self.assertEqual(settings["Option"]["UserID"], "alice")
        # Killed, and the next start is not a first run.
        mark = h.server.mark()
        h.start()
        h.server.wait_for_report("/home", kind="painted", since=mark)
        self.assertEqual(h.windows(DIALOG), [])
        self.assertEqual(h.stop(), 0)


if __name__ == "__main__":
    zh.main()

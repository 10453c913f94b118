"""The language of the user interface follows the user's locale: English for
a language other than Japanese, Japanese for a Japanese locale and when none
is set; the tabs and the settings file are the same in either language."""

import zabharness as zh

MAIN = "ver 0.43"


class Language(zh.ZabTestCase):
    def test_first_run_dialog_speaks_the_users_language(self):
        h = self.h
        # (environment, the dialog's title, the title it must not have)
        cases = [
            ({"LANG": "en_US.UTF-8"}, "Settings", "環境設定"),
            ({"LANG": "ja_JP.UTF-8"}, "環境設定", "Settings"),
            ({"LANG": "C"}, "環境設定", "Settings"),
            ({"LANG": None}, "環境設定", "Settings"),
            ({"LANG": "C.UTF-8", "LC_MESSAGES": "de_DE.UTF-8"}, "Settings", "環境設定"),
        ]
        for env, title, other in cases:
            with self.subTest(env=env):
                h.start(env=env)
                h.wait_for_window(title, main=False)
                self.assertEqual(h.windows(other), [])
                h.stop()

    def test_tabs_keep_their_identity_in_english(self):
        # The unread counts go to the notification and chat tabs found by
        # their names; in English they still are, and the file keeps its values.
        h = self.h
        h.make_cache()
        settings = {"Option": {"UserID": "alice", "OpenTabs": "10101000"}}
        h.write_settings(settings)
        h.server.set_page("/home", title="Home / X", body=zh.x_nav("3", "1"), lang="en")
        h.start(env={"LANG": "en_US.UTF-8"})
        h.server.wait_for_report("/home", kind="painted")
        win = h.wait_for_window(MAIN, main=True)
        self.assertTrue(h.wait_for_window_name(win, "(4)").startswith("(4)"))
        self.assertEqual(h.stop(), 0)
        option = h.read_settings()["Option"]
        self.assertEqual((option["UserID"], option["OpenTabs"]), ("alice", "10101000"))


if __name__ == "__main__":
    zh.main()

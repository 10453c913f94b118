"""What the settings file says reaches addresses and headers only in the forms
X knows: a user id that is no name of X's opens no tab of that path, and the
user agent loses the characters that would hide what it says."""

import zabharness as zh

class SettingsReachX(zh.ZabTestCase):
    def test_user_id_that_is_a_path_opens_nothing(self):
        h = self.h
        h.make_cache()
        # Profile and lists would be https://x.com/<id> and /<id>/lists.
        h.write_settings({"Option": {"UserID": "../../i/flow/x?y=1", "OpenTabs": "01000100"}})
        # Taken as no user id: the settings dialog asks for one.
        dialog = h.start_first_run()
        self.assertIn("X のユーザー名ではありません", h.stderr_text())
        h.server.expect_no_request(duration=1.0)
        win = h.cancel_first_run(dialog)
        h.close(win)
        self.assertEqual(h.wait_exit(), 0)
        self.assertEqual([r for r in h.server.requests if r.host == "x.com"], [])

    def test_user_agent_without_format_characters(self):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "01000000",
                                     "UserAgent": "Agent/1 \u202egnp.exe\u202c\u200b (X11)"}})
        h.start()
        request = h.server.wait_for_request("/alice")
        self.assertEqual(request.headers.get("User-Agent"), "Agent/1 gnp.exe (X11)")
        self.assertEqual(h.stop(), 0)


if __name__ == "__main__":
    zh.main()

"""The first run of the real program and its settings dialog: what opens when
no user id or no browser data folder is known, what confirming and cancelling
the dialog do, and that confirming it later recreates the open tabs."""

import os

import zabharness as zh

DIALOG = "環境設定"
MAIN = "ver 0.43"

# Places inside the dialog (469 x 342), window-relative. The user-id edit sits
# at 11,20 in its group box at 6,3 on the first page, below the page tabs.
USER_ID_EDIT = (120, 63)
OK_BUTTON = (324 + 32, 312 + 12)

# The second page of the dialog and its controls, window-relative.
ADVANCED_PAGE = (90, 12)
OWN_MENU = (22, 148)        # "ＺＡＢ 独自メニュー"
DARK_SCHEME = (313, 206)    # "常にダークモード"
DISABLE_GPU = (27, 256)

# Reports whether the page is asked for the dark colour scheme.
SCHEME_PAGE = zh.html_page("Home", "home", """<script>
addEventListener('load', function () {
  __harnessReport('scheme', matchMedia('(prefers-color-scheme: dark)').matches);
});
</script>""")

# Centres of round buttons on the main window's top bar (707 wide).
POST_BUTTON = (116 + 13, 5 + 13)
SETTINGS_BUTTON = (673 + 13, 5 + 13)


def main_window(h):
    """The main window once a page is shown: the first browser view makes Qt
    recreate the top-level window, so an id found earlier may be gone."""
    return h.wait_for_window(MAIN, main=True)


def is_page(r):
    return r.bare_path != "/favicon.ico"


def section_requests(server, since=None):
    """Pages asked of x.com (reports and icons aside)."""
    return [r.bare_path for r in server.find_requests(is_page, host="x.com", method="GET",
                                                      since=since)]


class FirstRun(zh.ZabTestCase):
    def open_dialog_at_start(self):
        """Starts the program and waits for the settings dialog that a first
        run shows in place of any tab."""
        h = self.h
        h.start()
        dialog = h.wait_for_window(DIALOG, main=False)
        # Nothing is loaded while the user id is still being asked for.
        h.server.expect_no_request(is_page, duration=1.5, host="x.com")
        self.assertEqual(h.windows(MAIN), [])
        return dialog

    def confirm_and_expect_home_only(self, dialog):
        h = self.h
        h.click(dialog, *OK_BUTTON)
        h.wait_for_window_gone(dialog)
        h.server.wait_for_report("/home", kind="painted")
        main_window(h)
        # Only home: the tabs chosen before are not opened at a first run.
        h.server.expect_no_request(lambda r: is_page(r) and r.bare_path != "/home",
                                   duration=1.5, host="x.com")
        self.assertEqual(section_requests(h.server), ["/home"])
        self.assertEqual(h.stop(), 0)
        return h.read_settings()["Option"]

    def test_no_settings_file_asks_for_user_id_then_opens_home(self):
        h = self.h
        dialog = self.open_dialog_at_start()
        # The focus starts on the cancel button: click into the edit first.
        h.click(dialog, *USER_ID_EDIT)
        h.type_text(dialog, "alice")
        option = self.confirm_and_expect_home_only(dialog)
        self.assertEqual(option["UserID"], "alice")
        self.assertEqual(option["OpenTabs"], "10000000")

        # The browser data folder now exists, so the next start is a normal
        # one: straight to the home tab, no dialog.
        mark = h.server.mark()
        h.start()
        h.server.wait_for_report("/home", kind="painted", since=mark)
        self.assertEqual(h.windows(DIALOG), [])
        main_window(h)
        self.assertEqual(h.stop(), 0)

    def test_f10_waits_while_the_dialog_is_open_and_the_user_id_is_kept(self):
        h = self.h
        dialog = self.open_dialog_at_start()
        h.click(dialog, *USER_ID_EDIT)
        h.type_text(dialog, "dave")
        h.key(dialog, "F10", "F1")
        # Neither quits nor opens anything behind the dialog.
        h.server.expect_no_request(is_page, duration=1.5, host="x.com")
        self.assertIsNone(h.settings_bytes())
        self.assertEqual([w for w, _ in h.windows(DIALOG)], [dialog])
        option = self.confirm_and_expect_home_only(dialog)
        self.assertEqual(option["UserID"], "dave")

    def test_user_id_without_data_folder_counts_as_first_run(self):
        h = self.h
        h.write_settings({"Option": {"UserID": "bob", "OpenTabs": "11110000"}})
        dialog = self.open_dialog_at_start()
        # The stored id is shown, so the dialog can be confirmed as it is.
        option = self.confirm_and_expect_home_only(dialog)
        self.assertEqual(option["UserID"], "bob")
        self.assertEqual(option["OpenTabs"], "10000000")

    def test_cancel_leaves_an_empty_window_that_still_works(self):
        h = self.h
        dialog = self.open_dialog_at_start()
        # The focus starts on the cancel button, so Return cancels.
        h.key(dialog, "Return")
        h.wait_for_window_gone(dialog)
        win = h.wait_for_window(MAIN, main=True)
        # With no tab table the section keys and the post button open nothing
        # (and do not bring the program down).
        h.key(win, "F1", "F3", "F9")
        h.click(win, *POST_BUTTON)
        h.server.expect_no_request(is_page, duration=1.5, host="x.com")
        self.assertTrue(h.running)
        self.assertEqual(h.windows(DIALOG), [])
        self.assertEqual(h.stop(), 0)
        option = h.read_settings()["Option"]
        self.assertEqual(option["UserID"], "")
        self.assertEqual(option["OpenTabs"], "10000000")
        self.assertEqual(section_requests(h.server), [])

    def test_unreadable_settings_file_is_said_and_never_written_over(self):
        h = self.h
        h.make_cache()
        # Another encoding than the program's: the user id cannot be read.
        raw = b"\xfe\xff" + "[Option]\r\nUserID=alice\r\nOpenTabs=11000000\r\n".encode("utf-16-be")
        h.write_settings_bytes(raw)
        h.start()
        dialog = h.wait_for_window(DIALOG, main=False)
        said = "設定ファイルを読み込めませんでした。\n" + h.settings_path
        self.assertIn(said, h.stderr_text())
        # Said in a message of its own too, beside the dialog of a first run.
        self.assertEqual(len(h.windows(MAIN)), 1)
        h.click(dialog, *USER_ID_EDIT)
        h.type_text(dialog, "bob")
        h.click(dialog, *OK_BUTTON)
        h.wait_for_window_gone(dialog)
        h.server.wait_for_report("/home", kind="painted")
        h.terminate()
        self.assertEqual(h.wait_exit(), 0)
        # Nothing written over the file, and the end says so once more.
        self.assertEqual(h.settings_bytes(), raw)
        self.assertEqual(h.stderr_text().count(said), 2)


class ConfirmAgain(zh.ZabTestCase):
    def test_confirming_without_changes_recreates_the_open_tabs(self):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "carol", "OpenTabs": "10100001"}})
        h.start()
        opened = ["/home", "/notifications", "/i/grok"]
        for path in opened:
            h.server.wait_for_report(path)
        win = main_window(h)

        mark = h.server.mark()
        h.click(win, *SETTINGS_BUTTON)
        dialog = h.wait_for_window(DIALOG, main=False)
        h.click(dialog, *OK_BUTTON)
        h.wait_for_window_gone(dialog)
        # Every tab is made anew, so each loads its section address again,
        # and only those that were chosen to open at start.
        for path in opened:
            h.server.wait_for_report(path, since=mark)
        h.server.expect_no_request(lambda r: is_page(r) and r.bare_path not in opened,
                                   duration=1.0, host="x.com", since=mark)
        self.assertEqual(sorted(section_requests(h.server, since=mark)), sorted(opened))
        self.assertEqual(h.stop(), 0)
        self.assertEqual(h.read_settings()["Option"]["OpenTabs"], "10100001")


class RestartOffer(zh.ZabTestCase):
    def change_settings(self, win, *controls):
        """Opens the settings, clicks the controls on the second page and confirms."""
        h = self.h
        h.click(win, *SETTINGS_BUTTON)
        dialog = h.wait_for_window(DIALOG, main=False)
        h.click(dialog, *ADVANCED_PAGE)
        for at in controls:
            h.click(dialog, *at)
        h.click(dialog, *OK_BUTTON)
        h.wait_for_window_gone(dialog)

    def other_windows(self, win):
        return [w for w, _ in self.h.windows() if w != win]

    def test_asked_only_for_settings_that_act_at_the_next_start(self):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "erin", "OpenTabs": "10000000"}})
        h.server.set_page("/home", html=SCHEME_PAGE)
        h.start()
        self.assertFalse(h.server.wait_for_report("/home", kind="scheme")["data"])
        win = main_window(h)

        # A setting that acts at once: the tabs are made anew, nothing asked.
        mark = h.server.mark()
        self.change_settings(win, OWN_MENU)
        h.server.wait_for_report("/home", kind="scheme", since=mark)
        self.assertEqual(self.other_windows(win), [])

        # The colour scheme is asked about; "no" goes on as before.
        mark = h.server.mark()
        self.change_settings(win, DARK_SCHEME)
        question = zh.wait_until(lambda: self.other_windows(win), what="the question")[0]
        h.key(question, "Escape")
        self.assertFalse(h.server.wait_for_report("/home", kind="scheme", since=mark)["data"])
        self.assertTrue(h.running)

        # So is the GPU switch; "yes" ends the program in order and starts it
        # again, which now asks pages for the dark scheme.
        mark = h.server.mark()
        self.change_settings(win, DISABLE_GPU)
        question = zh.wait_until(lambda: self.other_windows(win), what="the question")[0]
        h.key(question, "Return")
        self.assertEqual(h.wait_exit(), 0)
        option = h.read_settings()["Option"]
        self.assertEqual((option["ColorScheme"], option["DisableGPU"], option["RightMenuType"]),
                         ("2", "1", "1"))
        # Waited for apart from the process the harness started, which has ended.
        reports = zh.wait_until(lambda: h.server.find_reports("/home", kind="scheme", since=mark),
                                what="the page of the new start")
        self.assertTrue(reports[0]["data"])
        again = [p for p in h.leftover_processes()
                 if os.path.realpath(f"/proc/{p}/exe") == os.path.realpath(h.exe)]
        self.assertEqual(len(again), 1, "one new program")

    def test_a_restart_that_fails_says_why(self):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "erin", "OpenTabs": "10000000"}})
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        win = main_window(h)
        self.change_settings(win, DISABLE_GPU)
        question = zh.wait_until(lambda: self.other_windows(win), what="the question")[0]
        # The program is gone from its place by the time it would start again.
        os.remove(h.exe)
        h.key(question, "Return")
        self.assertEqual(h.wait_exit(), 1)
        self.assertIn("ZAB: 再起動できませんでした: ", h.stderr_text())
        self.assertEqual(h.read_settings()["Option"]["DisableGPU"], "1")


if __name__ == "__main__":
    zh.main()

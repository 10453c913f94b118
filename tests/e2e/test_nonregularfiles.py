"""Files the program reads that are no regular files: a FIFO or a link to an
endless device in place of the settings file, the permission answers or the
user's script. The program starts all the same, says what is wrong, and
keeps what it can."""

import os
import stat

import zabharness as zh


class SpecialFiles(zh.ZabTestCase):
    def test_fifo_as_settings_file(self):
        h = self.h
        h.make_cache()
        os.mkfifo(h.settings_path)
        # Nothing readable: a first run, cancelled.
        dialog = h.start_first_run(timeout=40)
        self.assertIn("名前付きパイプ", h.stderr_text())
        win = h.cancel_first_run(dialog)
        # Settings it could not read are not replaced: said in a message at
        # the start and again at the end.
        for moment in ("start", "end"):
            box = zh.wait_until(lambda: next((w for w, n in h.windows() if zh.MAIN_TITLE in n
                                              and w != h.main_window), None),
                                30, f"the message of the {moment}", interval=0.1,
                                alive=h._check_alive)
            h.key(box, "Return")
            h.wait_for_window_gone(box)
            if moment == "start":
                h.close(win)
        self.assertEqual(h.wait_exit(timeout=30), 0)
        self.assertTrue(stat.S_ISFIFO(os.lstat(h.settings_path).st_mode))

    def test_special_permission_and_script_files(self):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000"}})
        cases = [
            # name, what is made where
            ("FIFO as permissions.json", lambda: os.mkfifo(self.permissions)),
            ("/dev/zero as permissions.json", lambda: os.symlink("/dev/zero", self.permissions)),
            ("/dev/zero as ZAB.js", lambda: os.symlink("/dev/zero", self.script)),
        ]
        self.permissions = os.path.join(h.cache_dir, "permissions.json")
        self.script = os.path.join(h.dir, "ZAB.js")
        h.server.set_page("/home", title="Home / X")
        for name, make in cases:
            with self.subTest(name):
                for path in (self.permissions, self.script):
                    if os.path.lexists(path):
                        os.remove(path)
                make()
                log_start = len(h.stderr_text())
                mark = h.server.mark()
                h.start()
                h.server.wait_for_report("/home", kind="painted", since=mark, timeout=40)
                said = h.stderr_text()[log_start:]
                self.assertIn(os.path.basename(self.script if "ZAB.js" in name
                                               else self.permissions), said)
                self.assertIn("通常のファイルではありません", said)
                self.assertEqual(h.stop(), 0)


if __name__ == "__main__":
    zh.main()

"""Where the data goes when the program's folder cannot be written (installed
for all users): the user's XDG folders, and nothing beside the program."""

import os
import shutil
import subprocess

import zabharness as zh


def make_read_only(test, folder):
    """Read-only for the program, also when it runs as root (a read-only bind
    mount: root writes through a mode); undone when the test ends."""
    if os.geteuid() != 0:
        os.chmod(folder, 0o555)
        test.addCleanup(os.chmod, folder, 0o755)
        return
    for cmd in (["mount", "--bind", folder, folder],
                ["mount", "-o", "remount,bind,ro", folder]):
        if subprocess.run(cmd, capture_output=True).returncode != 0:
            subprocess.run(["umount", folder], capture_output=True)
            test.skipTest("no read-only bind mount here")
    # The program must be gone first, or the mount is busy.
    test.addCleanup(subprocess.run, ["umount", "-l", folder], capture_output=True)
    test.addCleanup(test.h.kill)


class ReadOnlyProgramFolder(zh.ZabTestCase):
    def test_settings_and_browser_data_in_xdg_folders(self):
        h = self.h
        program = os.path.join(h.dir, "program")
        os.makedirs(program)
        exe = os.path.join(program, os.path.basename(h.exe))
        shutil.move(h.exe, exe)
        h.exe = exe
        config = os.path.join(h.dir, "config")
        data = os.path.join(h.dir, "data")
        h.settings_path = os.path.join(config, "ZAB", "ZAB.ENV")
        os.makedirs(os.path.join(config, "ZAB"))
        os.makedirs(os.path.join(data, "ZAB", "ZABCache"))
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "11000000"}})
        make_read_only(self, program)

        h.start(env={"XDG_CONFIG_HOME": config, "XDG_DATA_HOME": data})
        # The user id came from the XDG settings file: no first run.
        h.wait_for_window("ver 0.43", main=True)
        h.server.wait_for_report("/home")
        h.server.wait_for_report("/alice")
        self.assertEqual(h.stop(), 0)

        self.assertEqual(os.listdir(program), [os.path.basename(exe)])
        settings = h.read_settings()
        self.assertEqual(settings["Option"]["UserID"], "alice")
        self.assertIn("Width", settings["MFORM"])  # written back at the end
        self.assertNotEqual(os.listdir(os.path.join(data, "ZAB", "ZABCache")), [])
        self.assertEqual(h.stderr_text(), "")


if __name__ == "__main__":
    zh.main()

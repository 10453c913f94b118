"""What the program prints: nothing on a normal start; the engine's
diagnostics when asked for; --help and --version answered without a display."""

import os
import subprocess

import zabharness as zh


class Output(zh.ZabTestCase):
    def run_home(self, args=(), env=None):
        """Starts with a user id, waits for the home page, closes; stderr."""
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000"}})
        mark = len(h.stderr_text())
        h.start(args=args, env=env)
        h.wait_for_window("ver 0.43", main=True)
        h.server.wait_for_report("/home")
        self.assertEqual(h.stop(), 0)
        return h.stderr_text()[mark:]

    def test_normal_start_prints_nothing(self):
        for args in ([], ["--webEngineArgs", "--zab-test-switch=1"]):
            with self.subTest(args):
                self.assertEqual(self.run_home(args), "")
        self.assertEqual(self.h.stdout_text(), "")

    def test_engine_diagnostics_when_asked_for(self):
        # The user's switches after --webEngineArgs still reach the engine
        # although the program sets the engine's variable itself.
        engine = ["--webEngineArgs", "--zab-test-switch=1"]
        for name, args, env in [("--verbose", ["--verbose", *engine], None),
                                ("ZAB_VERBOSE=1", engine, {"ZAB_VERBOSE": "1"})]:
            with self.subTest(name):
                err = self.run_home(args, env)
                self.assertIn("qt.webenginecontext", err)
                self.assertIn("zab-test-switch", err)

    def test_help_and_version_need_no_display(self):
        h = self.h
        env = h.env({"DISPLAY": None, "WAYLAND_DISPLAY": None})
        # The version of the build and those of the Qt and the engine it runs on.
        version = r"ZAB 0\.43\nQt 6\.\d+\.\d+\nChromium \d+\.\d+\.\d+\.\d+\n"
        for args, expected in [(["--version"], version), (["-v"], version),
                               (["--help"], r"Usage: ZAB \[options\] \[address\.\.\.\]\n"), (["-h"], "Usage: ZAB")]:
            with self.subTest(args):
                run = subprocess.run([h.exe, *args], env=env, cwd=h.dir, capture_output=True,
                                     text=True, timeout=30)
                self.assertEqual((run.returncode, run.stderr), (0, ""))
                self.assertRegex(run.stdout, "^" + expected + ("$" if expected == version else ""))
        # Nothing was started: no settings file, no browser data.
        self.assertFalse(os.path.exists(h.settings_path))
        self.assertFalse(os.path.exists(h.cache_dir))


if __name__ == "__main__":
    zh.main()

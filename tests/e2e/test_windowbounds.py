"""The real program's window bounds: the outer bounds (frame included) read
and written under a window manager, the normal bounds kept when the program
is closed in full screen, a stored position off every screen, the first
window on a laptop's screen and at 150 %, and the maximised state kept, also
when the window manager comes late."""

import os
import subprocess

import zabharness as zh

MAIN = "ver 0.43"
OPTION = {"UserID": "alice", "OpenTabs": "10000000"}
STORED = {"Left": 80, "Top": 60, "Width": 800, "Height": 600}
# The full-screen button keeps its distance to the right edge of the
# 707-pixel design; round buttons are 26 x 26 at y=5.
FULL_SCREEN_FROM_RIGHT = 707 - (636 + 13)
BUTTON_Y = 5 + 13


def as_tuple(bounds):
    return tuple(int(bounds[k]) for k in ("Left", "Top", "Width", "Height"))


class BoundsTestCase(zh.ZabTestCase):
    def start(self, mform):
        h = self.h
        h.stop()  # what an earlier case may have left running
        h.make_cache()
        h.write_settings({"MFORM": mform, "Option": OPTION})
        h.server.set_page("/home", html=zh.fullscreen_page("Home"))
        mark = h.server.mark()
        h.start()
        h.server.wait_for_report("/home", kind="painted", since=mark)
        return h.wait_for_window(MAIN, main=True)

    def saved_bounds(self):
        return as_tuple(self.h.read_settings()["MFORM"])


class FramedWindow(BoundsTestCase):
    def setUp(self):
        super().setUp()
        self.h.start_window_manager()

    def wait_frame(self, win, bounds):
        return zh.wait_until(lambda: self.h.frame_geometry(win) == bounds, 15,
                             f"the window's outer bounds to be {bounds}", interval=0.1)

    def test_outer_bounds_are_read_and_written(self):
        h = self.h
        win = self.start(STORED)
        self.wait_frame(win, as_tuple(STORED))
        # The window manager did put a frame around it.
        self.assertLess(h.window_geometry(win)[3], STORED["Height"])
        h.close(win)
        self.assertEqual(h.wait_exit(), 0)
        self.assertEqual(self.saved_bounds(), as_tuple(STORED))

    def test_closing_in_full_screen_keeps_the_normal_bounds(self):
        h = self.h
        for mode in ("window", "page"):
            with self.subTest(mode=mode):
                win = self.start(STORED)
                self.wait_frame(win, as_tuple(STORED))
                screen = (0, 0) + h.screen_size()
                if mode == "window":
                    width = h.window_geometry(win)[2]
                    h.click(win, width - FULL_SCREEN_FROM_RIGHT, BUTTON_Y)
                else:
                    mark = h.server.mark()
                    h.click(win, 300, 300)
                    h.server.wait_for_report("/home", kind="fullscreen", since=mark,
                                             where=lambda r: r["data"] is True)
                self.wait_frame(win, screen)
                # The close box: F10 waits while the window's own full screen is on.
                h.close(win)
                self.assertEqual(h.wait_exit(), 0)
                self.assertEqual(self.saved_bounds(), as_tuple(STORED))


class OffScreen(BoundsTestCase):
    # No window manager: the window stands exactly where the program puts it.
    def test_position_off_every_screen_comes_back_one_on_screen_is_kept(self):
        h = self.h
        size = {"Width": 707, "Height": 699}
        # On the 1280 x 1024 screen.
        for stored, shown in (((5000, 100), (1280 - 707, 100)),
                              ((-2000, -900), (0, 0)),
                              ((-600, 500), (-600, 500)),
                              ((1000, 300), (1000, 300))):
            with self.subTest(stored=stored):
                win = self.start({"Left": stored[0], "Top": stored[1], **size})
                self.assertEqual(h.window_geometry(win), shown + (707, 699))
                h.close(win)
                self.assertEqual(h.wait_exit(), 0)
                self.assertEqual(self.saved_bounds(), shown + (707, 699))


class OwnScreen:
    """An Xvfb display of one screen of the given size, for one test."""

    def __init__(self, width, height):
        r, w = os.pipe()
        # -displayfd: the server picks a free number and writes it once ready.
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0",
                                      f"{width}x{height}x24", "-nolisten", "tcp"],
                                     pass_fds=(w,), stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(w)
        with os.fdopen(r) as f:
            number = f.readline().strip()
        if not number:
            zh.end_process(self.proc)
            raise RuntimeError("Xvfb did not start")
        self.name = f":{number}"

    def close(self):
        zh.end_process(self.proc)


class LaptopScreens(BoundsTestCase):
    def on_screen(self, width, height, window_manager=True):
        screen = OwnScreen(width, height)
        self.addCleanup(screen.close)
        self.h.display = screen.name
        if window_manager:
            self.h.start_window_manager()

    def start_with(self, mform, option=(), env=None):
        h = self.h
        h.make_cache()
        h.write_settings({**({"MFORM": mform} if mform else {}), "Option": {**OPTION, **dict(option)}})
        h.server.set_page("/home", html=zh.html_page("Home"))
        # This start's own page: one started before in the same test has
        # reported too, while this window may still be made anew.
        mark = h.server.mark()
        h.start(env=env)
        h.server.wait_for_report("/home", kind="painted", since=mark)
        return h.wait_for_window(MAIN, main=True)

    def test_first_window_fits_a_1366_x_768_screen(self):
        h = self.h
        self.on_screen(1366, 768)
        win = self.start_with(None)
        # 100, 100 and 707 x 699 would end 31 pixels below the screen.
        zh.wait_until(lambda: h.frame_geometry(win) == (100, 768 - 699, 707, 699), 15,
                      "the first window moved up onto the screen", interval=0.1)
        h.close(win)
        self.assertEqual(h.wait_exit(), 0)
        self.assertEqual(self.saved_bounds(), (100, 69, 707, 699))

    def test_first_window_fits_1920_x_1080_at_150_percent(self):
        h = self.h
        self.on_screen(1920, 1080, window_manager=False)
        win = self.start_with(None, env={"QT_SCALE_FACTOR": "1.5"})
        # In device pixels: 1060 x 1048, which at 100, 100 (150, 150) would
        # end 119 pixels below the screen.
        x, y, w, height = h.window_geometry(win)
        self.assertGreaterEqual(y, 0)
        # Half pixels round up: one device pixel past the edge is the fit.
        self.assertLessEqual(y + height, 1080 + 1)
        self.assertAlmostEqual(height, 699 * 1.5, delta=2)
        self.assertEqual(x, 150)

    def test_round_buttons_are_smooth_at_150_percent(self):
        h = self.h
        self.on_screen(1920, 1080, window_manager=False)
        win = self.start_with(None, env={"QT_SCALE_FACTOR": "1.5"})
        # Across the left rim of the reload button (8, 5, 26 x 26 on the top
        # bar), mid-height, in device pixels: besides the bar's background
        # and the button's own colours, blended ones where the edge runs.
        y = int((5 + 13) * 1.5)
        background = h.pixel(4, y, win)
        whole = {background, (0xA0, 0xA0, 0xA0), (0xFF, 0xFF, 0xFF), (0xF0, 0xF0, 0xF0)}
        rim = [h.pixel(x, y, win) for x in range(10, 18)]
        self.assertTrue(set(rim) - whole, f"only whole colours across the rim: {rim}")

    def test_stored_beyond_an_unplugged_monitor_comes_back_and_fits(self):
        h = self.h
        self.on_screen(1366, 768, window_manager=False)
        # Kept from a large monitor to the right of this one.
        win = self.start_with({"Left": 2500, "Top": 400, "Width": 1600, "Height": 900})
        self.assertEqual(h.window_geometry(win), (0, 0, 1366, 768))

    def test_maximised_state_is_kept_with_the_normal_bounds(self):
        h = self.h
        self.on_screen(1366, 768)
        for maximized in ("1", "0"):
            with self.subTest(maximized=maximized):
                h.stop()
                win = self.start_with(STORED, {"Maximized": maximized})
                shown = (0, 0, 1366, 768) if maximized == "1" else as_tuple(STORED)
                zh.wait_until(lambda: h.frame_geometry(win) == shown, 15, f"the window at {shown}",
                              interval=0.1)
                h.close(win)
                self.assertEqual(h.wait_exit(), 0)
                settings = h.read_settings()
                self.assertEqual(settings["Option"]["Maximized"], maximized)
                self.assertEqual(self.saved_bounds(), as_tuple(STORED))

    def test_window_kept_maximised_is_maximised_by_a_late_window_manager(self):
        # The program asks to be maximised before any window manager runs (a
        # session that starts it first); the one that comes takes the window
        # as a normal one.
        h = self.h
        self.on_screen(1366, 768, window_manager=False)
        win = self.start_with(STORED, {"Maximized": "1"})
        h.start_window_manager()
        zh.wait_until(lambda: h.frame_geometry(win) == (0, 0, 1366, 768), 15,
                      "the window maximised", interval=0.1)
        h.close(win)
        self.assertEqual(h.wait_exit(), 0)
        self.assertEqual(h.read_settings()["Option"]["Maximized"], "1")
        self.assertEqual(self.saved_bounds(), as_tuple(STORED))

    def test_window_kept_maximised_made_normal_by_the_user_stays_normal(self):
        h = self.h
        self.on_screen(1366, 768)
        win = self.start_with(STORED, {"Maximized": "1"})
        zh.wait_until(lambda: h.frame_geometry(win) == (0, 0, 1366, 768), 15,
                      "the window maximised", interval=0.1)
        # A double click on the title bar, as openbox has it.
        h._xdo("mousemove", "600", "8", "click", "--repeat", "2", "--delay", "80", "1")
        zh.wait_until(lambda: h.frame_geometry(win) == as_tuple(STORED), 15,
                      "the window back at its normal bounds", interval=0.1)
        h.close(win)
        self.assertEqual(h.wait_exit(), 0)
        self.assertEqual(h.read_settings()["Option"]["Maximized"], "0")
        self.assertEqual(self.saved_bounds(), as_tuple(STORED))


if __name__ == "__main__":
    zh.main()

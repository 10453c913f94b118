"""The real program's window bounds: the outer bounds (frame included) read
and written under a window manager, the normal bounds kept when the program
is closed in full screen, and a stored position off every screen."""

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


if __name__ == "__main__":
    zh.main()

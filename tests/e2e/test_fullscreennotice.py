"""A page that takes the whole screen is told apart from the program: a note
of how to leave ("Esc で全画面表示を終了") comes over its top each time, and
goes after a few seconds; Esc then leaves."""

import subprocess
import time

import zabharness as zh
from test_chrome import ChromeTestCase


def dark_in_top_band(h, width):
    """Whether the middle of the screen's top band holds the note's dark
    background; the page there is white."""
    band = (0, 20, 80)  # x offset from the middle, top, height
    raw = subprocess.run(["import", "-window", "root", "-crop",
                          f"240x{band[2]}+{width // 2 - 120}+{band[1]}", "-depth", "8", "rgb:-"],
                         capture_output=True, check=True, timeout=20, env=h.env()).stdout
    pixels = [tuple(raw[i:i + 3]) for i in range(0, len(raw) - 2, 3)]
    return sum(1 for p in pixels if max(p) < 90) > 200


class FullScreenNotice(ChromeTestCase):
    def test_note_comes_with_each_full_screen_and_goes(self):
        h = self.h
        win, normal = self.start()
        for attempt in range(2):
            with self.subTest(attempt=attempt):
                self.enter_page_full_screen(win)
                shown = time.monotonic()
                zh.wait_until(lambda: dark_in_top_band(h, self.wm.width), 3,
                              "the note over the page", interval=0.1)
                # Gone by itself, the page still in full screen.
                zh.wait_until(lambda: not dark_in_top_band(h, self.wm.width), 10,
                              "the note to go", interval=0.2)
                self.assertGreater(time.monotonic() - shown, 2.5)
                self.assertEqual(h.window_geometry(win), (0, 0, self.wm.width, self.wm.height))
                mark = h.server.mark()
                h.key(win, "Escape")
                self.wait_page_full_screen(mark, False)
                self.wait_size(mark, normal)
        self.assertEqual(h.stop(), 0)


if __name__ == "__main__":
    zh.main()

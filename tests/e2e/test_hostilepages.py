"""Hostile pages against the real program: what a page's script does to a
popup it opened never ends the program."""

import time

import hostilepages as hp
import zabharness as zh

MAIN = "ver 0.43"


class BlankPopups(zh.ZabTestCase):
    def test_writing_into_blank_popups_never_ends_the_program(self):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000",
                                     "HideSideBar": True}})
        h.server.set_page("/home", html=hp.blocks_page("Home / X", hp.BLANK_POPUP_ATTACKS))
        h.server.set_page("/sent-popup", title="Sent")
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        win = h.wait_for_window(MAIN, main=True)
        for index, name in enumerate(hp.BLANK_POPUP_ATTACKS):
            with self.subTest(name):
                mark = h.server.mark()
                h.click(win, *hp.block_centre(index))
                h.server.wait_for_report("/home", kind="go", since=mark,
                                         where=lambda r, n=name: r["data"] == n)
                time.sleep(1.5)
                self.assertTrue(h.running, h.stderr_tail())
        # The popup that went to a page shows it; the ones only written into
        # show nothing.
        h.wait_for_window("Sent — https://x.com", main=False)
        self.assertEqual([name for w, name in h.windows() if w != win and "Sent" not in name],
                         [])
        # The opener's window closes first, the popups with it, in order.
        h.close(win)
        self.assertEqual(h.wait_exit(), 0)


if __name__ == "__main__":
    zh.main()

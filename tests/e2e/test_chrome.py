"""Window chrome of the real program: the zoom button and its memory across
runs, a page element in full screen, and the window's own full-screen mode."""

import ctypes
import select
import threading

import zabharness as zh

# A page that asks for full screen on a click and also reports every resize,
# so that the size the page gets is known after each change of the window.
HOME = zh.fullscreen_page("Home").replace("</head>", """<script>
window.addEventListener('resize', function () { __harnessReport('resize'); });
</script>
</head>""", 1)

SETTINGS = {"Option": {"UserID": "alice", "OpenTabs": "10100000"}}

# Round buttons are 26 x 26 at y=5; the zoom and full-screen buttons keep
# their distance to the right edge of the 707-pixel-wide design.
BUTTON_Y = 5 + 13
ZOOM_IN_X = 607 + 13
FULL_SCREEN_X = 636 + 13


class FullScreenKeeper:
    """The part of a window manager that full screen needs, which Xvfb lacks.

    The program asks the window manager for full screen (and back) with
    _NET_WM_STATE client messages to the root window; this keeper resizes the
    window to the screen, returns it to where it was, and keeps the window's
    _NET_WM_STATE property up to date as a window manager would.
    """

    _CLIENT_MESSAGE = 33
    # Clients send these messages with one of two masks: Qt with
    # StructureNotify, others with SubstructureNotify.
    _ROOT_EVENTS = (1 << 17) | (1 << 19)
    _XA_ATOM = 4

    class _ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]

    class _Event(ctypes.Union):
        pass

    _Event._fields_ = [("type", ctypes.c_int), ("xclient", _ClientMessage),
                       ("pad", ctypes.c_long * 24)]

    def __init__(self, display):
        x = self.x = zh._x11()
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XDisplayWidth.argtypes = x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XMoveResizeWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                        ctypes.c_int, ctypes.c_uint, ctypes.c_uint]
        u = ctypes.POINTER(ctypes.c_uint)
        i = ctypes.POINTER(ctypes.c_int)
        x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                   ctypes.POINTER(ctypes.c_ulong), i, i, u, u, u, u]
        x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                      ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_void_p, ctypes.c_int]
        # A window that has gone by the time it is handled is no reason to
        # end the test process (Xlib's default reaction).
        self._on_error = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p,
                                          ctypes.c_void_p)(lambda d, e: 0)
        x.XSetErrorHandler(self._on_error)
        self.dpy = x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError(f"cannot open display {display}")
        self.root = x.XDefaultRootWindow(self.dpy)
        self.width = x.XDisplayWidth(self.dpy, 0)
        self.height = x.XDisplayHeight(self.dpy, 0)
        self._state = x.XInternAtom(self.dpy, b"_NET_WM_STATE", 0)
        self._full = x.XInternAtom(self.dpy, b"_NET_WM_STATE_FULLSCREEN", 0)
        self._saved = {}  # window -> geometry before full screen
        x.XSelectInput(self.dpy, self.root, self._ROOT_EVENTS)
        x.XFlush(self.dpy)
        self._stop = False
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def close(self):
        self._stop = True
        self._thread.join(5)
        self.x.XCloseDisplay(self.dpy)

    def _run(self):
        fd = self.x.XConnectionNumber(self.dpy)
        ev = self._Event()
        while not self._stop:
            select.select([fd], [], [], 0.1)
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(ev))
                msg = ev.xclient
                if (ev.type == self._CLIENT_MESSAGE and msg.message_type == self._state
                        and self._full in (msg.l[1], msg.l[2])):
                    self._switch(msg.window, msg.l[0])

    def _switch(self, win, action):
        on = win in self._saved
        want = {0: False, 1: True, 2: not on}.get(action, on)
        if want == on:
            return
        x = self.x
        if want:
            root = ctypes.c_ulong()
            gx, gy = ctypes.c_int(), ctypes.c_int()
            w, h, b, d = (ctypes.c_uint() for _ in range(4))
            if not x.XGetGeometry(self.dpy, win, ctypes.byref(root), ctypes.byref(gx),
                                  ctypes.byref(gy), ctypes.byref(w), ctypes.byref(h),
                                  ctypes.byref(b), ctypes.byref(d)):
                return
            self._saved[win] = (gx.value, gy.value, w.value, h.value)
            x.XMoveResizeWindow(self.dpy, win, 0, 0, self.width, self.height)
            atoms = (ctypes.c_ulong * 1)(self._full)
            x.XChangeProperty(self.dpy, win, self._state, self._XA_ATOM, 32, 0, atoms, 1)
        else:
            x.XMoveResizeWindow(self.dpy, win, *self._saved.pop(win))
            x.XChangeProperty(self.dpy, win, self._state, self._XA_ATOM, 32, 0, None, 0)
        x.XFlush(self.dpy)


def size_is(width, height):
    return lambda r: (r["width"], r["height"]) == (width, height)


class ChromeTestCase(zh.ZabTestCase):
    def setUp(self):
        super().setUp()
        self.wm = FullScreenKeeper(self.h.display)
        self.addCleanup(self.wm.close)

    def start(self):
        """Starts with the home page shown; returns the main window and the
        size the page has in the normal window."""
        h = self.h
        h.make_cache()
        h.write_settings(SETTINGS)
        h.server.set_page("/home", html=HOME)
        h.start()
        rep = h.server.wait_for_report("/home", kind="painted")
        # The other start tab follows the one on show: wait until it is there too.
        h.server.wait_for_report("/notifications")
        # Found only now: the window can be made anew while the first page
        # view is set up.
        win = h.wait_for_window("ver 0.43", main=True)
        self.assertEqual(h.window_geometry(win), (100, 100, 707, 699))
        return win, (rep["width"], rep["height"])

    def chrome_height(self, normal):
        return 699 - normal[1]

    def wait_page_full_screen(self, since, on):
        # Reports travel on their own: a resize may overtake this one.
        return self.h.server.wait_for_report("/home", kind="fullscreen", since=since,
                                             where=lambda r: r["data"] is on)

    def enter_page_full_screen(self, win):
        """A click into the page makes it ask for full screen."""
        mark = self.h.server.mark()
        self.h.click(win, 300, 300)
        self.wait_page_full_screen(mark, True)
        # The page alone covers the screen: no top bar, tab strip or key bar.
        self.wait_size(mark, (self.wm.width, self.wm.height))

    def wait_size(self, since, size):
        return self.h.server.wait_for_report("/home", kind=None, since=since,
                                             where=size_is(*size))


class Zoom(ChromeTestCase):
    def test_zoom_in_is_kept_for_the_tab_across_a_restart(self):
        h = self.h
        win, normal = self.start()
        self.assertEqual(h.server.wait_for_report("/home")["dpr"], 1)
        mark = h.server.mark()
        h.click(win, ZOOM_IN_X, BUTTON_Y)
        zoomed = h.server.wait_for_report("/home", kind="resize", since=mark,
                                          where=lambda r: r["dpr"] > 1)
        self.assertAlmostEqual(zoomed["dpr"], 1.1, places=2)
        self.assertLess(zoomed["width"], normal[0])
        h.close(win)
        self.assertEqual(h.wait_exit(), 0)
        steps = h.read_settings()["ZoomStep"]
        # Only the zoomed tab changed; the notification tab stays at 100 %.
        self.assertEqual((steps["TAB01_ZStep"], steps["TAB03_ZStep"]), ("7", "6"))

        mark = h.server.mark()
        h.start()
        # The engine applies a page's zoom once the page has begun to load.
        home = h.server.wait_for_report("/home", kind=None, since=mark,
                                        where=lambda r: r["dpr"] != 1)
        self.assertAlmostEqual(home["dpr"], 1.1, places=2)
        self.assertEqual(home["width"], zoomed["width"])


class FullScreen(ChromeTestCase):
    def test_page_full_screen_hides_the_bars_and_escape_brings_them_back(self):
        h = self.h
        win, normal = self.start()
        self.enter_page_full_screen(win)
        self.assertEqual(h.window_geometry(win), (0, 0, self.wm.width, self.wm.height))

        mark = h.server.mark()
        h.key(win, "Escape")
        self.wait_page_full_screen(mark, False)
        self.wait_size(mark, normal)
        self.assertEqual(h.window_geometry(win), (100, 100, 707, 699))

    def test_section_key_in_page_full_screen_ends_it_first(self):
        h = self.h
        win, normal = self.start()
        self.enter_page_full_screen(win)

        mark = h.server.mark()
        h.key(win, "F3")
        # The notification tab comes up in the normal window.
        h.server.wait_for_report("/notifications", kind="visibility", since=mark,
                                 where=lambda r: r["data"] == "visible")
        zh.wait_until(lambda: h.window_geometry(win) == (100, 100, 707, 699), what="normal window")
        # Back on the home tab, the page has left full screen and has the bars
        # around it again, as before.
        h.key(win, "F1")
        self.wait_page_full_screen(mark, False)
        self.wait_size(mark, normal)

    def test_full_screen_button_holds_f10_until_pressed_again(self):
        h = self.h
        win, normal = self.start()
        chrome = self.chrome_height(normal)
        mark = h.server.mark()
        h.click(win, FULL_SCREEN_X, BUTTON_Y)
        self.wait_size(mark, (self.wm.width, self.wm.height - chrome))

        # F10 does nothing now; F4 after it shows the program still takes keys.
        mark = h.server.mark()
        h.key(win, "F10", "F4")
        h.server.wait_for_request("/explore", since=mark)
        self.assertTrue(h.running)

        h.click(win, self.wm.width - 707 + FULL_SCREEN_X, BUTTON_Y)
        zh.wait_until(lambda: h.window_geometry(win) == (100, 100, 707, 699), what="normal window")
        h.key(win, "F10")
        self.assertEqual(h.wait_exit(), 0)

    def test_page_full_screen_inside_window_full_screen_keeps_the_window_mode(self):
        h = self.h
        win, normal = self.start()
        full = (self.wm.width, self.wm.height)
        in_full_window = (self.wm.width, self.wm.height - self.chrome_height(normal))
        mark = h.server.mark()
        h.click(win, FULL_SCREEN_X, BUTTON_Y)
        self.wait_size(mark, in_full_window)

        mark = h.server.mark()
        h.click(win, 300, 300)
        self.wait_page_full_screen(mark, True)
        self.wait_size(mark, full)
        mark = h.server.mark()
        h.key(win, "Escape")
        self.wait_page_full_screen(mark, False)
        # The bars are back, and the window still covers the screen.
        back = h.server.wait_for_report("/home", kind=None, since=mark, where=lambda r: (
            r["width"], r["height"]) in (in_full_window, normal))
        self.assertEqual((back["width"], back["height"]), in_full_window)
        self.assertEqual(h.window_geometry(win), (0, 0) + full)

        mark = h.server.mark()
        h.click(win, self.wm.width - 707 + FULL_SCREEN_X, BUTTON_Y)
        self.wait_size(mark, normal)
        self.assertEqual(h.window_geometry(win), (100, 100, 707, 699))


if __name__ == "__main__":
    zh.main()

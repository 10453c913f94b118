"""Colour scheme "follow the system" (ColorScheme=0) on a desktop: the pages
are asked for the dark or light scheme that the desktop portal's
color-scheme gives at the start, and GTK's theme name decides where the portal
has no preference or there is none; a fixed choice of the settings wins."""

import notifybus
import portalbus
import zabharness as zh

SCHEME_PAGE = zh.html_page("Home", "home", """<script>
addEventListener('load', function () {
  __harnessReport('scheme', matchMedia('(prefers-color-scheme: dark)').matches);
});
</script>""")


class FollowTheDesktop(zh.ZabTestCase):
    def page_is_dark(self, color_scheme=0, portal=None, env=None):
        h = self.h
        h.stop()
        h.server.set_page("/home", html=SCHEME_PAGE)
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000",
                                     "ColorScheme": color_scheme}})
        with notifybus.PrivateBus() as bus:
            stand_in = None
            if portal is not None:
                stand_in = portalbus.Portal(bus, portal["value"], read_one=portal.get("read_one", True))
            mark = h.server.mark()
            h.start(env={**bus.env(), **(env or {})})
            dark = h.server.wait_for_report("/home", kind="scheme", since=mark)["data"]
            h.stop()
            return dark, (stand_in.calls() if stand_in else [])

    def test_portal_then_gtk_theme(self):
        cases = (
            # portal,                            environment,                     dark
            ({"value": 1}, {}, True),
            ({"value": 2}, {"GTK_THEME": "Adwaita:dark"}, False),   # the portal first
            ({"value": 1, "read_one": False}, {}, True),             # an older portal
            ({"value": 0}, {"GTK_THEME": "Adwaita:dark"}, True),     # no preference: GTK
            (None, {"GTK_THEME": "Adwaita-dark"}, True),             # no portal: GTK
            (None, {}, False),
        )
        for portal, env, dark in cases:
            with self.subTest(portal=portal, env=env):
                seen, calls = self.page_is_dark(portal=portal, env=env)
                self.assertEqual(seen, dark)
                if portal is not None:
                    self.assertIn({"method": "ReadOne" if portal.get("read_one", True) else "Read",
                                   "namespace": "org.freedesktop.appearance",
                                   "key": "color-scheme"}, calls)

    def test_a_choice_in_the_settings_wins(self):
        for choice, dark in ((1, False), (2, True)):
            with self.subTest(choice=choice):
                seen, calls = self.page_is_dark(color_scheme=choice,
                                                portal={"value": 2 if dark else 1})
                self.assertEqual(seen, dark)
                self.assertEqual(calls, [])  # not even asked


if __name__ == "__main__":
    zh.main()

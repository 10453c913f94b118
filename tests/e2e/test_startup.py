"""Start-up and shutdown of the real program: the section tabs it opens and
the settings file it writes back."""

import zabharness as zh

SECTIONS = ["/home", "/alice", "/notifications", "/explore", "/i/chat",
            "/alice/lists", "/i/bookmarks", "/i/grok"]


class StartUp(zh.ZabTestCase):
    def test_eight_section_tabs_and_settings_written_back(self):
        h = self.h
        h.make_cache()
        h.write_settings({"MFORM": {"Top": 30, "Left": 40},
                          "Option": {"UserID": "alice", "OpenTabs": "11111111",
                                     "HandAdded": "kept"}},
                         extra_lines=["[Mine]", "Own=1"])
        h.start()
        win = h.wait_for_window("ver 0.43")
        for path in SECTIONS:
            h.server.wait_for_request(path, host="x.com")
        # The post tab never opens by itself.
        h.server.expect_no_request("/compose/post", duration=1.0)
        for path in SECTIONS:
            rep = h.server.wait_for_report(path)
            self.assertTrue(all(rep["early"].get(m) for m in ["__zabHideSidebarInstalled"]),
                            rep)
        self.assertEqual(h.stop(), 0)

        raw = h.settings_bytes()
        self.assertEqual(zh.settings_format_problems(raw), [])
        settings = h.read_settings()
        self.assertEqual(settings["Option"]["HandAdded"], "kept")
        self.assertEqual(settings["Mine"]["Own"], "1")
        self.assertEqual(settings["Option"]["OpenTabs"], "11111111")
        self.assertEqual(settings["MFORM"]["Top"], "30")
        self.assertEqual(settings["MFORM"]["Left"], "40")
        self.assertEqual([settings["ZoomStep"][f"TAB0{i}_ZStep"] for i in range(1, 10)],
                         ["6"] * 8 + ["-1"])


if __name__ == "__main__":
    zh.main()

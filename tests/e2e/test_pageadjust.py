"""The page adjustments on X's markup of today, in the real program, in the
Japanese and the English UI of X: ordinary posts that read like ads stay and
promoted ones go, as do promoted trends; Grok's entries go and a menu item
naming a Grok account stays; counts go and the activity link stays; the side
column's offers, "Today's News" and "Live on X" go."""

import json

import zabharness as zh

SWITCHES = {"HideAds": 1, "HideGrok": 1, "HideCounts": 1, "HideWhoToFollow": 1}
IDS = ["plain", "adword", "adname", "promo", "plain-grok", "drawer", "askgrok", "mute", "block",
       "plain-likes", "plain-views", "plain-activity", "search", "premium", "imagine", "news", "live"]
# All switches on: what shows.
EXPECTED = {"plain": 1, "adword": 1, "adname": 1, "promo": 0, "plain-grok": 0, "drawer": 0,
            "askgrok": 0, "mute": 1, "block": 1, "plain-likes": 0, "plain-views": 0,
            "plain-activity": 1, "search": 1, "premium": 0, "imagine": 0, "news": 0, "live": 0}


def shown_head(ids):
    return zh.SHOWN_REPORTER + f"<script>window.__shownIds = {json.dumps(ids)};</script>"


class PageAdjustments(zh.ZabTestCase):
    def shown(self, lang, switches, ids=IDS):
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000", **switches}})
        h.server.set_page("/home", title="ホーム / X", head=shown_head(ids),
                          body=zh.x_home(lang), lang=lang)
        h.start()
        rep = h.server.wait_for_report("/home", kind="shown")
        h.wait_for_window("ver 0.43")
        self.assertEqual(h.stop(), 0)
        return rep["data"]

    def test_todays_markup_in_japanese_and_english(self):
        for lang in ("ja", "en"):
            with self.subTest(lang=lang):
                self.assertEqual(self.shown(lang, SWITCHES), EXPECTED)

    def test_promoted_trends_go_with_the_ad_switch_alone(self):
        ids = ["plain", "adword", "promo", "trend", "ptrend", "news"]
        self.assertEqual(self.shown("en", {"HideAds": 1}, ids),
                         {"plain": 1, "adword": 1, "promo": 0, "trend": 1, "ptrend": 0, "news": 1})

    def test_nothing_hidden_with_the_switches_off(self):
        off = {key: 0 for key in SWITCHES}
        self.assertEqual(self.shown("en", off), {i: 1 for i in IDS})


if __name__ == "__main__":
    zh.main()

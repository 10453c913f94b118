"""The rules of the page scripts from a user's ZAB.rules.json beside ZAB.css
and ZAB.js, on the real program: a mended rule is used; a broken file is
reported once and the built-in rules hold."""

import json
import os

import zabharness as zh

RULES = os.path.join(os.path.dirname(__file__), "..", "..", "main", "scripts", "rules.json")
IDS = ["plain", "promo", "mine"]
# A promoted post under a mark of another name, as X might rename it.
RENAMED = ('<div data-testid="cellInnerDiv" id="mine-cell"><div><div data-testid="adMark">'
           '<article data-testid="tweet" id="mine"><span>Buy</span></article></div></div></div>')


class PageRules(zh.ZabTestCase):
    def shown_with_rules(self, text):
        h = self.h
        with open(os.path.join(h.dir, "ZAB.rules.json"), "w", encoding="utf-8") as f:
            f.write(text)
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000", "HideAds": 1}})
        h.server.set_page("/home", title="ホーム / X", lang="ja", body=zh.x_home("ja") + RENAMED,
                          head=zh.SHOWN_REPORTER + f"<script>window.__shownIds = {json.dumps(IDS)};</script>")
        h.start()
        return h.server.wait_for_report("/home", kind="shown")["data"]

    def test_a_mended_rule_is_used(self):
        with open(RULES, encoding="utf-8") as f:
            rules = json.load(f)
        rules["hideads"]["promoted"] = '[data-testid="adMark"]'
        self.assertEqual(self.shown_with_rules(json.dumps(rules, ensure_ascii=False)),
                         {"plain": 1, "promo": 1, "mine": 0})
        self.assertEqual(self.h.stop(), 0)
        self.assertNotIn("ZAB.rules.json", self.h.stderr_text())

    def test_a_broken_file_is_reported_and_the_built_in_rules_hold(self):
        h = self.h
        self.assertEqual(self.shown_with_rules('{"hideads": {"promoted": '),
                         {"plain": 1, "promo": 0, "mine": 1})
        main = h.wait_for_window("ver 0.43", main=True)
        # One message, in a window of its own, and on stderr.
        zh.wait_until(lambda: [w for w, _ in h.windows("ver 0.43") if w != main], 10,
                      "the message window", alive=h._check_alive)
        self.assertEqual(len([w for w, _ in h.windows("ver 0.43") if w != main]), 1)
        self.assertEqual(h.stderr_text().count("ZAB.rules.json"), 1, h.stderr_text())
        self.assertEqual(h.stop(), 0)


if __name__ == "__main__":
    zh.main()

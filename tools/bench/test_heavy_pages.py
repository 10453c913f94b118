#!/usr/bin/env python3
"""The benchmarks' heavy stand-in pages weigh what an X timeline weighs.

    python3 tools/bench/test_heavy_pages.py build/zab_bare

Loads a heavy and a small section page side by side in the bare engine
program, which tells which renderer serves which page, and compares their
renderers' memory and the posts in their DOM.
"""

import os
import re
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))
sys.path.insert(0, os.path.join(HERE, ".."))

import standin_pages  # noqa: E402
import zabharness as zh  # noqa: E402

COUNT = """<script>
addEventListener('load', function () {
  __harnessReport('weight', {posts: document.querySelectorAll('article').length,
                             records: (window.__standinTimeline || []).length});
});
</script>"""


def pss_mib(pid):
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Pss:"):
                return int(line.split()[1]) / 1024
    raise AssertionError(f"no Pss line for {pid}")


class HeavyPages(zh.ZabTestCase):
    def test_a_heavy_page_holds_its_posts_and_about_100_mb_more_than_a_small_one(self):
        h = self.h
        heavy = standin_pages.set_heavy_section_pages(h.server, "alice")[0]
        small = "/small"
        h.server.set_page(small, title="small / X", head=standin_pages.STYLE + COUNT,
                          body=standin_pages.timeline_body("small"))
        page = h.server.page_for(heavy).html
        h.server.set_page(heavy, html=page.replace("</head>", COUNT + "</head>", 1), report=False)
        h.start(["--page-size", "700x600", h.server.url(heavy), h.server.url(small)])
        weights = {p: h.server.wait_for_report(p, kind="weight", timeout=60)["data"]
                   for p in (heavy, small)}
        self.assertEqual(weights[heavy], {"posts": standin_pages.HEAVY_POSTS,
                                          "records": standin_pages.HEAVY_POSTS})
        self.assertEqual(weights[small]["records"], 0)
        time.sleep(2)  # past the load's own garbage
        renderers = dict((m.group(2), int(m.group(1))) for m in
                         re.finditer(r"^renderer (\d+) https://x\.com(\S+)$", h.stdout_text(), re.M))
        heavy_mib, small_mib = pss_mib(renderers[heavy]), pss_mib(renderers[small])
        # 1,500 posts in the DOM and about 100 MB of live data on top of a
        # small page's renderer; X's renderers run at 100-300 MB.
        self.assertGreater(heavy_mib - small_mib, 140, (heavy_mib, small_mib))
        self.assertLess(heavy_mib, 320, (heavy_mib, small_mib))
        self.assertEqual(h.stop(), 0)


if __name__ == "__main__":
    zh.main()

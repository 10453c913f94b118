#!/usr/bin/env python3
"""Takes the screenshot of the README from the real program under Xvfb.

    python3 tools/readme_screenshot.py [BUILD_DIR] [OUTPUT_PNG]

ZAB starts with its eight start tabs on stand-in pages of x.com (made-up
timelines, see tools/standin_pages.py), the notification and chat pages with an
unread badge in their titles; once the home tab has painted, the main window is
captured and stored as an 8-bit PNG (default docs/screenshot.png).
"""

import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
sys.path.insert(0, HERE)

import standin_pages  # noqa: E402
import zabharness as zh  # noqa: E402

USER = "alice"


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    out = os.path.abspath(sys.argv[2] if len(sys.argv) > 2
                          else os.path.join(ROOT, "docs", "screenshot.png"))
    with zh.Harness(exe=os.path.join(build, "ZAB"), name="screenshot") as h:
        paths = standin_pages.set_section_pages(h.server, USER, posts=12)
        # Unread counts, as the service shows them in its titles.
        badges = {"/notifications": "(3) 通知 / X", "/i/chat": "(1) メッセージ / X"}
        for path, title, heading in standin_pages.SECTIONS:
            if path in badges:
                h.server.set_page(path, title=badges[path], head=standin_pages.STYLE,
                                  body=standin_pages.timeline_body(heading, 12))
        h.make_cache()
        h.write_settings({"Option": {"UserID": USER, "OpenTabs": "11111111",
                                     "HideSideBar": True, "HideAds": True}})
        h.start()
        win = h.wait_for_window("ver 0.43")
        for path in paths:
            h.server.wait_for_report(path, timeout=60)
        h.server.wait_for_report("/home", kind="painted", timeout=30)
        time.sleep(1.0)  # tab captions and the LED follow the titles
        raw = h.screenshot(win=win)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        subprocess.run(["convert", raw, "-strip", "-colors", "128", "PNG8:" + out], check=True)
        h.stop()
    print(f"{out}: {os.path.getsize(out)} bytes")


if __name__ == "__main__":
    main()

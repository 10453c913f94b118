"""The program's page scripts and the user's ZAB.js belong to X's pages: a
third party's frame inside an X page and a third party's page in a tab of its
own find none of their markers, and the renderer that shows only the third
party never receives the text of ZAB.js."""

import os

import zabharness as zh
from test_hardening import renderers

MAIN_TITLE = "ver 0.43"
# Found only in the user's script, never in a page.
TOKEN = "zabUserScriptToken" + "4f1c9e"
# Found only in the third party's page.
THIRD_PARTY_TEXT = "thirdPartyOnly" + "8d27b3"

HOME = zh.html_page("Home / X", """
<a id="link" href="https://www.google.com/away" target="_blank"
   style="display:block;width:200px;height:100px;background:#fc0">away</a>
<iframe src="https://www.google.com/frame" style="width:300px;height:100px"></iframe>""")


def memory_holds(pid, needles):
    """Which of the byte strings the process's readable memory holds."""
    found = set()
    try:
        with open(f"/proc/{pid}/maps") as maps:
            regions = [line.split() for line in maps]
        with open(f"/proc/{pid}/mem", "rb", buffering=0) as mem:
            for fields in regions:
                start, end = (int(v, 16) for v in fields[0].split("-"))
                if "r" not in fields[1] or end - start > 256 << 20:
                    continue
                try:
                    mem.seek(start)
                    chunk = mem.read(end - start)
                except (OSError, ValueError, OverflowError):
                    continue
                found |= {n for n in needles if n in chunk}
    except OSError:
        pass
    return found


def forms(text):
    return [text.encode("ascii"), text.encode("utf-16-le")]


class XPageScripts(zh.ZabTestCase):
    def test_third_parties_get_no_scripts_and_no_text(self):
        h = self.h
        with open(os.path.join(h.dir, "ZAB.js"), "w", encoding="utf-8") as f:
            f.write(f"window.__zabUserSaw = '{TOKEN}';\n")
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000"}})
        h.server.set_page("/home", html=HOME)
        h.server.set_page("/frame", title="frame")
        h.server.set_page("/away", title="away", body=f"<p>{THIRD_PARTY_TEXT}</p>")
        h.start()
        home = h.server.wait_for_report("/home", kind="painted")
        self.assertEqual(home["early"].get("__zabUserSaw"), TOKEN)
        self.assertTrue(home["early"].get("__zabHideSidebarInstalled"))
        frame = h.server.wait_for_report("/frame")
        self.assertEqual((frame["early"], frame["markers"]), ({}, {}))

        win = h.wait_for_window(MAIN_TITLE, main=True)
        h.click(win, 100, 64 + 50)
        away = h.server.wait_for_report("/away", kind="painted")
        self.assertTrue(away["href"].startswith("https://www.google.com/"), away["href"])
        self.assertEqual((away["early"], away["markers"]), ({}, {}))

        # The renderer of the third party's tab holds its page, not ZAB.js.
        token, third = forms(TOKEN), forms(THIRD_PARTY_TEXT)
        held = {pid: memory_holds(pid, token + third) for pid in renderers(h)}
        showing_third = [pid for pid, found in held.items() if set(third) & found]
        self.assertTrue(showing_third, held)
        for pid in showing_third:
            self.assertEqual(set(token) & held[pid], set(), f"renderer {pid}")
        # The scan does see the script where it belongs.
        self.assertTrue(any(set(token) & found for found in held.values()), held)
        self.assertEqual(h.stop(), 0)


if __name__ == "__main__":
    zh.main()

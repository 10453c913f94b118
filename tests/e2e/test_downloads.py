"""Downloads in the real program: whatever name a page suggests, the file
lands in the download folder and nowhere else, under a free name; the
downloads view comes up and its actions are reached by keyboard; a folder that
cannot take files is reported instead of made."""

import os
import urllib.parse

import zabharness as zh

MAIN = "ver 0.43"
VIEW = "ダウンロード"
# The page starts below the 37-pixel top bar and the tab strip.
PAGE_TOP = 37 + 27


def links_page(names, head=""):
    """Stacked plain links to /dl/<name>, 50 pixels high every 60 pixels."""
    body = "".join(
        f'<a id="{n}" href="/dl/{n}" style="display:block;width:300px;height:50px;'
        f'margin-bottom:10px;background:#fc0" '
        f'onclick="__harnessReport(\'link-click\', this.id)">{n}</a>' for n in names)
    return zh.html_page("Home / X", body, head)


# At its load the page starts a download of each of its links by itself, one
# after the other.
DOWNLOADS_BY_SCRIPT = """<script>
addEventListener('load', function () {
  document.querySelectorAll('a').forEach(function (link, i) {
    setTimeout(function () { link.click(); }, 400 * i);
  });
});
</script>"""


def read(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except OSError:
        return None


class Downloads(zh.ZabTestCase):
    def start(self, download_path, downloads, head=""):
        """Starts with the home tab showing one link per download:
        {name: Content-Disposition}; each file's content is "payload <name>"."""
        h = self.h
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10000000",
                                     "DownloadPath": download_path}})
        for name, disposition in downloads.items():
            h.server.set_page(f"/dl/{name}", html=f"payload {name}", report=False,
                              headers={"Content-Type": "application/octet-stream",
                                       "Content-Disposition": disposition})
        self.names = list(downloads)
        h.server.set_page("/home", html=links_page(self.names, head))
        h.start()
        h.server.wait_for_report("/home", kind="painted")
        # Asked only now: the first page view makes Qt recreate the window.
        self.win = h.wait_for_window(MAIN)

    def click(self, name):
        h = self.h
        mark = h.server.mark()
        h.click(self.win, 150, PAGE_TOP + 8 + 60 * self.names.index(name) + 25)
        h.server.wait_for_request(f"/dl/{name}", since=mark)

    def files(self):
        """Files anywhere in the run folder, relative to it; the engine's data,
        its caches and the harness's logs aside."""
        found = set()
        for folder, _, names in os.walk(self.h.dir):
            for n in names:
                found.add(os.path.relpath(os.path.join(folder, n), self.h.dir))
        return {p for p in found if not p.startswith(("ZABCache/", "home/.pki/", "home/.cache/"))
                and not (os.sep not in p and p.endswith((".txt", ".log", ".png")))}

    def test_names_with_paths_land_in_download_folder(self):
        h = self.h
        # Deep enough that "../../x" would still land in the run folder.
        folder = os.path.join(h.dir, "place", "dl")
        os.makedirs(folder)
        with open(os.path.join(folder, "x"), "w") as f:
            f.write("kept")
        outside = os.path.join(h.dir, "outside", "x")
        self.start(folder, {
            "dotdot": 'attachment; filename="../../x"',
            "absolute": f'attachment; filename="{outside}"',
            "encoded": "attachment; filename*=UTF-8''..%2F..%2Fx",
        })
        before = self.files()
        for i, name in enumerate(self.names, 1):
            self.click(name)
            saved = os.path.join(folder, f"x ({i})")
            zh.wait_until(lambda: read(saved) == f"payload {name}", what=saved)
            if i == 1:
                h.wait_for_window(VIEW, main=False)
        # The clash kept the file that was there; nothing was made elsewhere.
        self.assertEqual(read(os.path.join(folder, "x")), "kept")
        self.assertEqual(self.files() - before, {"place/dl/x (1)", "place/dl/x (2)",
                                                 "place/dl/x (3)"})
        self.assertFalse(os.path.exists(os.path.dirname(outside)))

        # Keyboard: the view takes the focus on the newest file's "open";
        # its next button shows the folder. Both reach the system as local paths.
        h.key(self.win, "ctrl+j")
        view = h.wait_for_window(VIEW, main=False)
        h.key(view, "space")
        h.key(view, "Tab", "space")
        zh.wait_until(lambda: len(h.opened()) == 2, what="two hand-overs")
        self.assertEqual([[urllib.parse.unquote(a) for a in call] for call in h.opened()],
                         [["file://" + os.path.join(folder, "x (3)")], ["file://" + folder]])
        self.assertEqual(h.stop(), 0)

    def test_a_page_by_itself_starts_one_download_only(self):
        h = self.h
        folder = os.path.join(h.dir, "dl")
        os.makedirs(folder)
        self.start(folder, {n: f'attachment; filename="{n}.txt"' for n in ("one", "two", "three")},
                   head=DOWNLOADS_BY_SCRIPT)
        zh.wait_until(lambda: read(os.path.join(folder, "one.txt")) == "payload one",
                      what="the first download")
        zh.wait_until(lambda: h.stderr_text().count("download refused") == 2, what="two refusals")
        self.assertEqual(os.listdir(folder), ["one.txt"])
        # The user's click on the page lets it download again.
        self.click("two")
        zh.wait_until(lambda: read(os.path.join(folder, "two.txt")) == "payload two",
                      what="the clicked download")
        self.assertEqual(sorted(os.listdir(folder)), ["one.txt", "two.txt"])
        self.assertEqual(h.stop(), 0)

    def test_default_folder_when_no_download_path(self):
        h = self.h
        self.start("", {"dotdot": 'attachment; filename="../../.profile"'})
        before = self.files()
        self.click("dotdot")
        saved = os.path.join(h.home, "Downloads", "profile")
        zh.wait_until(lambda: read(saved) == "payload dotdot", what=saved)
        h.wait_for_window(VIEW, main=False)
        self.assertEqual(self.files() - before, {"home/Downloads/profile"})
        self.assertEqual(h.stop(), 0)

    def test_folder_that_cannot_take_files_is_reported(self):
        h = self.h
        missing = os.path.join(h.dir, "unplugged", "dl")
        self.start(missing, {"dotdot": 'attachment; filename="../x"'})
        before = self.files()
        self.click("dotdot")
        view = h.wait_for_window(VIEW, main=False)
        zh.wait_until(lambda: "download refused" in h.stderr_text(), what="the refusal")
        self.assertIn(missing, h.stderr_text())
        # The failed entry offers nothing to open: the keyboard lands on
        # "close", which puts the view away.
        h.key(self.win, "ctrl+j")
        h.key(view, "space")
        h.wait_for_window_gone(view)
        self.assertEqual(h.opened(), [])
        self.assertEqual(self.files() - before, set())
        self.assertFalse(os.path.exists(os.path.join(h.dir, "unplugged")))
        self.assertEqual(h.stop(), 0)

    def test_runnable_files_wait_for_the_user_and_names_cannot_fake_a_path(self):
        h = self.h
        folder = os.path.join(h.dir, "dl")
        os.makedirs(folder)
        self.start(folder, {
            "slashes": "attachment; filename*=UTF-8''home%E2%88%95me%EF%BC%8Fnotes.txt",
            "launcher": 'attachment; filename="evil.desktop"',
            "script": 'attachment; filename="setup.sh"',
        })
        self.click("slashes")
        zh.wait_until(lambda: read(os.path.join(folder, "home_me_notes.txt")) == "payload slashes",
                      what="the name without look-alike slashes")

        # A launcher is written under a hidden name that opens as nothing,
        # and kept under its own only when the user says so.
        self.click("launcher")
        held = os.path.join(folder, ".evil.desktop.unconfirmed")
        zh.wait_until(lambda: read(held) == "payload launcher", what=held)
        self.assertFalse(os.path.exists(os.path.join(folder, "evil.desktop")))
        # The keyboard lands on "discard"; the answer before it keeps the file.
        h.key(self.win, "ctrl+j")
        view = h.wait_for_window(VIEW, main=False)
        h.key(view, "shift+Tab", "space")
        zh.wait_until(lambda: read(os.path.join(folder, "evil.desktop")) == "payload launcher",
                      what="the kept launcher")

        # A script the user does not want is gone with its holding file.
        self.click("script")
        held = os.path.join(folder, ".setup.sh.unconfirmed")
        zh.wait_until(lambda: read(held) == "payload script", what=held)
        h.key(self.win, "ctrl+j")
        h.key(view, "space")
        zh.wait_until(lambda: not os.path.exists(held), what="the discarded script gone")
        self.assertEqual(sorted(os.listdir(folder)), ["evil.desktop", "home_me_notes.txt"])
        self.assertEqual(h.opened(), [])
        self.assertEqual(h.stop(), 0)


if __name__ == "__main__":
    zh.main()

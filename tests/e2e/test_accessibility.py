"""What a screen reader finds in the real program, walked over a real AT-SPI
bus the way a reader walks it: every control has a role, a name and an action,
the selected tab is marked, the page's own content is there (unless the user
turned that off), and the program's dialogs and bars name their controls
apart, in the interface's language."""

import a11ybus
import zabharness as zh

MAIN = "ver 0.43"
PAGE = zh.html_page("Home", "<h1>Timeline of the day</h1><p>text</p>")
# Roles of controls that a user operates ("push button" is "button" in
# AT-SPI 2.5x).
BUTTONS = {"push button", "button"}
INTERACTIVE = BUTTONS | {"toggle button", "check box", "radio button", "page tab", "text",
               "spin button", "combo box", "password text", "slider", "table", "list",
               "tree table", "entry"}
PRESSED = BUTTONS | {"toggle button", "check box", "radio button", "page tab"}


def windows_of(nodes):
    """The top-level frames and dialogs, each with the nodes below it."""
    found, current = [], None
    for n in nodes:
        if n["depth"] == 1:
            current = (n, [])
            found.append(current)
        elif current is not None and n["depth"] > 1:
            current[1].append(n)
    return found


def own_controls(nodes):
    """The window's controls, the page's content left out."""
    out, page_depth = [], None
    for n in nodes:
        if page_depth is not None and n["depth"] > page_depth:
            continue
        page_depth = n["depth"] if n["role"] == "document web" else None
        if n["role"] in INTERACTIVE:
            out.append(n)
    return out


def showing(n):
    return "showing" in n["states"]


class ScreenReader(zh.ZabTestCase):
    def start(self, bus, env=None, page=PAGE):
        h = self.h
        h.server.set_page("/home", html=page)
        h.make_cache()
        h.write_settings({"Option": {"UserID": "alice", "OpenTabs": "10100000"}})
        h.start(env={**bus.env(), **(env or {})})
        h.server.wait_for_report("/home", kind="painted")
        return h.wait_for_window(MAIN, main=True)

    def window(self, bus, title):
        wins = [w for w in windows_of(bus.tree(self.h.proc.pid)) if title in w[0]["name"]]
        self.assertEqual(len(wins), 1, [w[0]["name"] for w in windows_of(bus.tree(self.h.proc.pid))])
        return wins[0]

    def assert_named_apart(self, controls, where, apart=None):
        """Every control named and pressable; those of `apart` (all by
        default) named apart."""
        for n in controls:
            self.assertTrue(n["name"].strip(), f"{where}: an unnamed {n['role']}")
            if n["role"] in PRESSED and "sensitive" in n["states"]:
                self.assertTrue({"Press", "Toggle", "Click"} & set(n["actions"]),
                                f"{where}: {n['role']} {n['name']!r} cannot be pressed")
        names = [(n["role"], n["name"]) for n in (controls if apart is None else apart)]
        self.assertEqual(sorted(x for x in names if names.count(x) > 1), [],
                         f"{where}: controls that sound the same")

    def test_main_window_as_a_reader_finds_it(self):
        h = self.h
        with a11ybus.ScreenReaderBus() as bus:
            win = self.start(bus)
            frame, nodes = zh.wait_until(
                lambda: (lambda w: w if any(n["role"] == "heading" for n in w[1]) else None)(
                    self.window(bus, MAIN)), 30, "the page's heading in the tree")
            headings = [n["name"] for n in nodes if n["role"] == "heading" and showing(n)]
            self.assertEqual(headings, ["Timeline of the day"])

            controls = own_controls(nodes)
            shown = [n for n in controls if showing(n)]
            # Each tab has its bars, hidden until used: apart on show.
            self.assert_named_apart(controls, "main window", shown)
            names = {n["name"] for n in shown}
            for expected in ("リロード", "タブ削除", "ポスト", "縮小", "拡大", "全画面", "環境設定",
                             "F1 ホーム", "F3 通知", "F10 終了"):
                self.assertIn(expected, names)
            self.assertIn("通知 未読なし", [n["name"] for n in nodes if n["role"] == "label"])
            # Nothing a reader lands on lies outside the window.
            fx, fy, fw, fh = frame["extents"]
            for n in shown:
                x, y, w, hgt = n["extents"]
                self.assertTrue(fx <= x and fy <= y and x + w <= fx + fw and y + hgt <= fy + fh,
                                f"{n['role']} {n['name']!r} at {n['extents']} outside {frame['extents']}")
            tabs = [(n["name"], "selected" in n["states"]) for n in shown if n["role"] == "page tab"]
            self.assertEqual(tabs, [("ホーム", True), ("通知", False)])

            # The selection follows the tab shown.
            h.key(win, "ctrl+Tab")
            zh.wait_until(lambda: [n["name"] for n in self.window(bus, MAIN)[1]
                                   if n["role"] == "page tab" and "selected" in n["states"]]
                          == ["通知"], 15, "通知 selected")

    def test_page_content_stays_out_when_the_user_says_so(self):
        with a11ybus.ScreenReaderBus() as bus:
            self.start(bus, env={"QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY": "0"})
            # The window's own controls are there, the page's are not.
            _, nodes = zh.wait_until(lambda: (lambda w: w if any(
                n["name"] == "F1 ホーム" for n in w[1]) else None)(self.window(bus, MAIN)), 30,
                "the window's controls")
            zh.time.sleep(2)
            _, nodes = self.window(bus, MAIN)
            self.assertEqual([n for n in nodes if n["role"] == "heading"], [])

    def test_bars_and_dialogs_name_their_controls(self):
        h = self.h
        with a11ybus.ScreenReaderBus() as bus:
            win = self.start(bus)
            h.key(win, "ctrl+f")
            zh.wait_until(lambda: any(n["role"] == "text" and showing(n)
                                      for n in own_controls(self.window(bus, MAIN)[1])), 15,
                          "the find field")
            controls = own_controls(self.window(bus, MAIN)[1])
            self.assert_named_apart(controls, "main window with the find bar",
                                    [n for n in controls if showing(n)])
            self.assertIn("ページ内検索", [n["name"] for n in controls if n["role"] == "text"])
            h.key(win, "Escape")

            for keys, title in (("ctrl+slash", "キー一覧"), ("ctrl+comma", "環境設定")):
                with self.subTest(dialog=title):
                    h.key(win, keys)
                    dialog = h.wait_for_window(title, main=False)
                    # Every page of a dialog, the ones not on show too.
                    _, nodes = zh.wait_until(lambda: self.window(bus, title), 15, title)
                    controls = own_controls(nodes)
                    self.assertTrue(controls)
                    self.assert_named_apart(controls, title)
                    if title == "環境設定":
                        spins = sorted(n["name"] for n in controls if n["role"] == "spin button")
                        self.assertEqual(len(spins), 2)
                        self.assertNotEqual(spins[0], spins[1])
                    h.key(dialog, "Escape")
                    h.wait_for_window_gone(dialog)

    def test_downloads_list_names_each_download(self):
        h = self.h
        names = ("first.txt", "second.txt")
        for name in names:
            h.server.set_page(f"/dl/{name}", html=f"payload {name}", report=False,
                              headers={"Content-Type": "application/octet-stream",
                                       "Content-Disposition": f'attachment; filename="{name}"'})
        links = "".join(f'<a href="/dl/{n}" style="display:block;height:50px;margin:10px">{n}</a>'
                        for n in names)
        with a11ybus.ScreenReaderBus() as bus:
            win = self.start(bus, page=zh.html_page("Home", links))
            for i, name in enumerate(names):
                h.click(win, 100, 37 + 28 + 10 + 25 + 60 * i)
                h.server.wait_for_request(f"/dl/{name}")
            view = h.wait_for_window("ダウンロード", main=False)
            _, nodes = zh.wait_until(lambda: (lambda w: w if sum(
                n["role"] in BUTTONS and n["name"].endswith("を開く") for n in w[1]) == 2
                else None)(self.window(bus, "ダウンロード")), 20, "both downloads listed")
            self.assertIn("ダウンロードの一覧", [n["name"] for n in nodes])
            controls = own_controls(nodes)
            self.assert_named_apart(controls, "downloads")
            self.assertEqual(sorted(n["name"] for n in controls if n["name"].endswith("を開く")),
                             [f"{n} を開く" for n in names])
            h.key(view, "Escape")


if __name__ == "__main__":
    zh.main()

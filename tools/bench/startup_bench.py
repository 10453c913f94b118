#!/usr/bin/env python3
"""Start-up time, memory and CPU of ZAB against the bare engine program, on pages of X's weight.

    python3 tools/bench/startup_bench.py [BUILD_DIR] [--runs N] [--skip-cpu | --cpu-only]
                                         [--sleep-after S] [--cpu-seconds S] [--settle S]
    python3 tools/bench/startup_bench.py [BUILD_DIR] --startup-only [--runs N]
                                         [--zab-env "NAME=VALUE ..."]...

Starts build/ZAB and build/zab_bare in turn (which goes first alternates from
round to round) on the same stand-in pages of x.com (tests/e2e/zabharness.py:
own run folders, a throwaway CA, loopback server, Xvfb when no DISPLAY is set).
Every page is heavy and busy (tools/standin_pages.py): about 1,500 posts in
its DOM and about 100 MB of live data, a post fetched every second, an
animation. Each round has two launches per program:

- home alone: launch to the home page's load report;
- eight section tabs, home on show: launch to the last load report (and to
  home's, which ZAB loads first), PSS of every process a few seconds later
  (all eight awake), then, once the hidden tabs are past ZAB's sleep delays
  (ZAB_TAB_SLEEP_SECONDS shortens its minutes to seconds), the CPU time of
  the hidden tabs' renderers over a window (the windows of all rounds make
  up --cpu-seconds) and PSS again; in ZAB last a discarded tab is selected
  again and, closed, opened afresh, each timed to its page's first paint;
- and a third for ZAB: eight tabs started all at once
  (ZAB_TAB_START_SECONDS=0), so that what its start order (the tab on show
  first; as soon as it has its document one more tab per core to spare; the
  rest once it has loaded) costs and buys is measured both ways.

Equal terms: both programs get the same page area (the bare one is given
ZAB's, and every load report is checked), the same engine switches (the
harness's and those ZAB adds; the renderers' command lines are compared), the
same page scripts (ZAB's four, checked by their markers in every page), the
spell checker, a persistent profile each warmed by one uncounted start, and
the same zoom in the one tab that has one. What stays different is ZAB
itself: its window, tab sleep, badges, key bar.

Prints a Markdown table: the median of each program with the spread (lowest
to highest) of its runs, the median of the per-round ratios ZAB / bare with
their spread, and the target; then the PSS of each process for both memory
rows, and the load average. bench_scripts_cpu adds the renderer CPU of a
growing timeline with every page script against none. The machine may be
shared: the ratios of one run mean more than the absolute figures.

--startup-only runs just the launches of the two rows of the start order
(eight tabs loaded, home among eight): ZAB's home alone and eight tabs in both
programs, every round; each --zab-env adds one more ZAB launch of eight tabs
with that environment, so that settings of the start order can be compared
in the same rounds. A round's launches take turns in going first.

Run under `taskset -c 0,1` everything it starts (both programs, their X
display, bench_scripts_cpu) shares those two cores, as on a small laptop; the
stand-in's server threads run on the machine's other cores, as X's servers are
not on the user's computer (--standin-beside keeps them on the two). The output
says which cores the run had and where the stand-in ran.
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
sys.path.insert(0, os.path.join(ROOT, "tools"))

import standin_pages  # noqa: E402
import zabharness as zh  # noqa: E402

USER = "alice"
MAIN_TITLE = "ver 0.43"
# ZAB's settings of the run: the first four page scripts, which the bare
# program gets as ZAB registers them (bench_scripts_cpu --dump-scripts).
SETTINGS = {"HideSideBar": True, "HideAds": True, "RevCarousel": True, "RevProfTabs": True}
SCRIPT_ORDERS = range(4)
SCRIPT_MARKERS = ("__zabHideSidebarInstalled", "__zabHideAdsInstalled",
                  "__zabRevertCarouselInstalled", "__zabRevertProfileTabsInstalled")
# What ZAB adds to the engine's switches by default (a quiet engine log).
ZAB_SWITCHES = ["--log-level=3"]
SPELL_CHECK = "en-US"
# The tab that is discarded and selected again, with the zoom it keeps.
ZOOM_TAB, ZOOM_STEP, ZOOM_FACTOR = 6, 9, 1.5  # ブックマーク (F7), 150 %
# Table positions of the tabs whose pages give the unread badges (通知, チャット).
BADGE_TABS = (2, 4)
# Parts of the renderers' command lines that differ from process to process.
VOLATILE_SWITCHES = ("--renderer-client-id=", "--launch-time-ticks=", "--field-trial-handle=",
                     "--shared-files", "--application-name=")


def log(*args):
    print(*args, file=sys.stderr, flush=True)


def section_name(path):
    for pattern, _, heading in standin_pages.SECTIONS:
        if pattern.format(user=USER) == path:
            return heading.format(user=USER)
    return path


# ---------------------------------------------------------------------------
# Processes

def read_processes(h):
    """[{pid, kind, pss (KiB), ticks, client, cmdline}] of the program's processes."""
    procs = []
    for pid in h.program_processes():
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                cmdline = f.read().split(b"\0")
            with open(f"/proc/{pid}/stat") as f:
                stat = f.read()
            pss = 0
            with open(f"/proc/{pid}/smaps_rollup") as f:
                for line in f:
                    if line.startswith("Pss:"):
                        pss = int(line.split()[1])
                        break
        except OSError:
            continue  # gone in the meantime
        rest = stat[stat.rfind(")") + 2:].split()
        # A rewritten command line comes as one string with blanks.
        args = [a for part in cmdline for a in part.decode(errors="replace").split() if a]
        kind = "other"
        kind_arg = next((a for a in args if a.startswith("--type=")), "")
        if h.proc is not None and pid == h.proc.pid:
            kind = "program"
        elif kind_arg == "--type=renderer":
            kind = "renderer"
        elif kind_arg == "--type=gpu-process":
            kind = "GPU"
        elif kind_arg == "--type=utility":
            sub = next((a.split("=", 1)[1] for a in args if a.startswith("--utility-sub-type=")), "")
            kind = f"utility {sub}".strip()
        elif kind_arg == "--type=zygote":
            kind = "zygote"
        client = next((int(a.split("=", 1)[1]) for a in args
                       if a.startswith("--renderer-client-id=")), None)
        procs.append({"pid": pid, "ppid": int(rest[1]), "kind": kind, "pss": pss,
                      "ticks": int(rest[11]) + int(rest[12]), "client": client, "args": args})
    # A renderer forked from the zygote may keep the zygote's command line.
    zygotes = {p["pid"] for p in procs if p["kind"] == "zygote"}
    for p in procs:
        if p["kind"] == "zygote" and p["ppid"] in zygotes:
            p["kind"] = "renderer"
    return procs


def renderer_switches(procs):
    """The switches of the first renderer's command line, less the volatile ones."""
    for p in sorted(procs, key=lambda p: p["client"] or p["pid"]):
        if p["kind"] == "renderer" and "--type=renderer" in p["args"]:
            return {a for a in p["args"][1:] if not a.startswith(VOLATILE_SWITCHES)}
    return set()


def labels_by_start_order(procs, order):
    """{renderer pid: path}: the renderers in the order the engine numbered
    them (that of the pages' creation) against the tabs in the order the
    program creates them; renderers beyond the tabs serve none (a spare the
    engine keeps ready). Empty when there are fewer renderers than tabs."""
    renderers = sorted((p for p in procs if p["kind"] == "renderer"),
                       key=lambda p: (p["client"] is None, p["client"] or 0, p["pid"]))
    if len(renderers) < len(order):
        return {}
    labels = {p["pid"]: tab for p, tab in zip(renderers, order)}
    for p in renderers[len(order):]:
        labels[p["pid"]] = None
    return labels


def by_process(procs, labels, shown):
    """{row name: PSS in MiB} for one reading."""
    rows = {}
    for p in procs:
        if p["kind"] == "renderer":
            path = labels.get(p["pid"], "?")
            if path is None:
                name = "renderer: no tab (spare)"
            elif path == "?":
                name = "renderer: tab unknown"
            else:
                name = f"renderer: {section_name(path)}" + (" (on show)" if path == shown else "")
        elif p["kind"] == "program":
            name = "program (browser side)"
        else:
            name = p["kind"]
        rows[name] = rows.get(name, 0.0) + p["pss"] / 1024
    return rows


def report_times(server, kind, since):
    """{path: stand-in's time of the first report of `kind` since the mark}."""
    times = {}
    for req in server.find_requests("/__report", method="POST", since=since):
        try:
            rep = json.loads(req.body)
        except ValueError:
            continue
        if rep.get("kind") == kind:
            times.setdefault(urllib.parse.urlsplit(rep.get("href", "")).path, req.time)
    return times


# ---------------------------------------------------------------------------
# The two programs

class Contender:
    """One program in a run folder of its own, started again for every launch."""

    def __init__(self, label, exe):
        self.label = label
        self.h = zh.Harness(exe=exe, name=f"bench-{label}")
        self.paths = standin_pages.set_heavy_section_pages(self.h.server, USER, busy=True)
        self.page_size = None  # (width, height) every page must report
        self.mismatches = []   # what broke the equal terms

    def start(self, paths, env):
        raise NotImplementedError

    def labels(self, procs, since):
        raise NotImplementedError

    def launch(self, paths, timeout, after=None, env=None):
        """Starts the program, waits for the load reports of `paths`; returns
        {"elapsed": s to the last, "arrival": {path: s}, "t0": start, ...what
        `after`(self, info) adds}."""
        server = self.h.server
        mark = server.mark()
        t0 = time.monotonic()
        wall0 = time.time()
        self.start(paths, env)
        try:
            reports = [server.wait_for_report(p, since=mark, timeout=timeout) for p in paths]
            loaded = report_times(server, "load", mark)
            info = {"t0": t0, "mark": mark, "arrival": {p: loaded[p] - t0 for p in paths}}
            info["elapsed"] = max(info["arrival"].values())
            # The same moments by the pages' own clock, when the load event ran.
            info["page"] = {r["path"]: r["now"] / 1000 - wall0 for r in reports}
            self.check(reports)
            if after:
                after(self, info)
            return info
        finally:
            self.h.stop()

    def check(self, reports):
        for rep in reports:
            missing = [m for m in SCRIPT_MARKERS if not rep["early"].get(m)]
            if missing:
                raise RuntimeError(f"{self.label} {rep['path']}: page scripts missing: {missing}")
            # In device pixels: the zoomed tab lays out fewer CSS pixels.
            size = (round(rep["width"] * rep["dpr"]), round(rep["height"] * rep["dpr"]))
            if self.page_size and any(abs(a - b) > rep["dpr"] for a, b in zip(size, self.page_size)):
                self.mismatches.append(f"{rep['path']} laid out at {size[0]}x{size[1]}")

    def close(self):
        self.h.finish(failed=False)


class Zab(Contender):
    def __init__(self, exe):
        super().__init__("zab", exe)

    def start(self, paths, env):
        h = self.h
        h.make_cache()
        flags = "".join("1" if p in paths else "0" for p in self.paths)
        h.write_settings({"Option": {"UserID": USER, "OpenTabs": flags, **SETTINGS},
                          "ZoomStep": {f"TAB{ZOOM_TAB + 1:02d}_ZStep": ZOOM_STEP}})
        h.start(env=env)

    def labels(self, procs, since):
        # ZAB starts the tab on show, then the badge tabs, then the others in
        # their order.
        badges = [self.paths[i] for i in BADGE_TABS]
        order = self.paths[:1] + badges + [p for p in self.paths[1:] if p not in badges]
        return labels_by_start_order(procs, order)


class Bare(Contender):
    def __init__(self, exe, scripts):
        super().__init__("bare", exe)
        self.scripts = scripts
        self.agreed = [0, 0]  # runs whose start order gave the engine's own labels, runs

    def start(self, paths, env):
        h = self.h
        flags = " ".join(h.chromium_flags + ZAB_SWITCHES)
        args = ["--profile-dir", os.path.join(h.dir, "profile"), "--spell-check", SPELL_CHECK]
        if self.page_size:
            args += ["--page-size", f"{self.page_size[0]}x{self.page_size[1]}"]
        for script in self.scripts:
            args += ["--script", script]
        if len(paths) > ZOOM_TAB:
            args += ["--zoom", f"{ZOOM_TAB}:{ZOOM_FACTOR}"]
        h.start(args=[*args, *(h.server.url(p) for p in paths)],
                env={"QTWEBENGINE_CHROMIUM_FLAGS": flags})

    def labels(self, procs, since):
        # The program tells which renderer serves which tab.
        told = {}
        for line in self.h.stdout_text().splitlines():
            m = re.match(r"renderer (\d+) (\S+)$", line)
            if m:
                told[int(m.group(1))] = urllib.parse.urlsplit(m.group(2)).path
        alive = {p["pid"] for p in procs if p["kind"] == "renderer"}
        told = {pid: path for pid, path in told.items() if pid in alive}
        inferred = labels_by_start_order(procs, self.paths)
        self.agreed[1] += 1
        if all(inferred.get(pid) == path for pid, path in told.items()):
            self.agreed[0] += 1
        return told


# ---------------------------------------------------------------------------
# Figures

def median(values):
    return statistics.median(values) if values else float("nan")


def spread(values, fmt):
    if not values:
        return "–"
    return f"{fmt.format(median(values))} ({fmt.format(min(values))}–{fmt.format(max(values))})"


class Results:
    def __init__(self):
        self.values = {}   # metric -> {"zab": [], "bare": []}
        self.ratios = {}   # metric -> [per-round ratio]
        self.memory = {}   # reading -> {"zab": [rows], "bare": [rows]}
        self.notes = []

    def add(self, metric, side, value):
        self.values.setdefault(metric, {"zab": [], "bare": []})[side].append(value)

    def pair(self, metric, zab_value, bare_value):
        if zab_value is not None and bare_value:
            self.ratios.setdefault(metric, []).append(zab_value / bare_value)


def table_row(name, res, metric, unit, fmt, target, zab_metric=None, bare_metric=None):
    zab = res.values.get(zab_metric or metric, {}).get("zab", [])
    bare_side = "bare" if bare_metric is None else bare_metric[1]
    bare = res.values.get(bare_metric[0] if bare_metric else metric, {}).get(bare_side, [])
    ratios = res.ratios.get(metric, [])
    r = median(ratios)
    if target is None:
        goal, mark = "–", ""
    else:
        goal, mark = f"≤ {target:.2f}", ("" if r <= target else " (above)")
    ratio = f"{r:.2f} ({min(ratios):.2f}–{max(ratios):.2f}){mark}" if ratios else "–"
    return (f"| {name} | {spread(zab, fmt)} {unit} | {spread(bare, fmt)} {unit} | {ratio} | {goal} |")


def memory_table(title, readings):
    names = []
    for side in ("zab", "bare"):
        for rows in readings.get(side, []):
            for n in rows:
                if n not in names:
                    names.append(n)
    order = lambda n: (not n.startswith("program"), n.startswith("renderer"),  # noqa: E731
                       "(on show)" not in n, n)
    lines = [f"\n{title}: PSS of each process, median over the runs (MiB)\n",
             "| Process | ZAB | bare |", "|---|---|---|"]
    for n in sorted(names, key=order):
        cells = []
        for side in ("zab", "bare"):
            runs = readings.get(side, [])
            values = [rows[n] for rows in runs if n in rows]
            cells.append(f"{median(values):.0f}" + (f" ({len(values)}/{len(runs)} runs)"
                                                    if values and len(values) < len(runs) else "")
                         if values else "–")
        lines.append(f"| {n} | {cells[0]} | {cells[1]} |")
    if names and "GPU" not in names:
        lines.append("| GPU | no process of its own: in the program's | the same |")
    totals = ["{:.0f}".format(median([sum(r.values()) for r in readings.get(s, [])]))
              for s in ("zab", "bare")]
    lines.append(f"| all processes | {totals[0]} | {totals[1]} |")
    return lines


# ---------------------------------------------------------------------------
# The rounds

def eight_tab_phase(res, args, window):
    """What follows the load of eight tabs: memory awake, sleep, hidden CPU,
    memory asleep, and in ZAB the discarded tab selected again."""
    def after(c, info):
        side = c.label
        h, server = c.h, c.h.server
        home = c.paths[0]
        time.sleep(args.settle)
        procs = read_processes(h)
        labels = c.labels(procs, info["mark"])
        renderers = sum(p["kind"] == "renderer" and labels.get(p["pid"]) is not None
                        for p in procs)
        info["switches"] = renderer_switches(procs)
        if renderers >= len(c.paths):
            rows = by_process(procs, labels, home)
            res.memory.setdefault("awake", {}).setdefault(side, []).append(rows)
            info["awake"] = sum(rows.values())
        else:
            res.notes.append(f"{side}: a reading with eight tabs awake found {renderers} "
                             "renderers of tabs and was left out")
        # Past the sleep delays: counted from home's load, when ZAB starts the
        # other tabs; the same wait for both programs.
        past = info["t0"] + info["arrival"][home] + args.sleep_after * 1.25 + 3
        time.sleep(max(0.0, past - time.monotonic()))
        if not labels:
            res.notes.append(f"{side}: renderers not labelled, the tab on show unknown: "
                             "no CPU reading")
            return
        before = {p["pid"]: p["ticks"] for p in read_processes(h)}
        time.sleep(window)
        procs = read_processes(h)
        tick_ms = 1000.0 / os.sysconf("SC_CLK_TCK")
        used = {p["pid"]: (p["ticks"] - before.get(p["pid"], 0)) * tick_ms for p in procs}
        hidden = [p for p in procs if p["kind"] == "renderer" and labels.get(p["pid"]) != home]
        info["hidden_cpu"] = sum(used[p["pid"]] for p in hidden)
        info["shown_cpu"] = sum(used[p["pid"]] for p in procs
                                if p["kind"] == "renderer" and labels.get(p["pid"]) == home)
        info["all_cpu"] = sum(used.values())
        rows = by_process(procs, labels, home)
        res.memory.setdefault("asleep", {}).setdefault(side, []).append(rows)
        info["asleep"] = sum(rows.values())
        if side == "zab":
            reselect(c, info, labels, procs)
    return after


def reselect(c, info, labels, procs):
    """Selects the discarded tab again, then closes and opens it afresh; the
    times from the key to its page's first paint, and the zoom of each."""
    h, server = c.h, c.h.server
    path = c.paths[ZOOM_TAB]
    if any(labels.get(p["pid"]) == path for p in procs):
        info["note"] = f"{path} was not discarded"
        return
    win = h.wait_for_window(MAIN_TITLE)
    key = f"F{ZOOM_TAB + 1}"
    times = {}
    for what in ("again", "fresh"):
        if what == "fresh":
            h.key(win, "ctrl+w")  # closes the tab on show, this one
            time.sleep(1.5)
        mark = server.mark()
        t = time.monotonic()
        h.key(win, key)
        rep = server.wait_for_report(path, kind="painted", since=mark, timeout=60)
        times[what] = report_times(server, "painted", mark)[path] - t
        if abs(rep["dpr"] - ZOOM_FACTOR) > 0.01:
            info["note"] = f"{path} {what}: zoom {rep['dpr']}, not {ZOOM_FACTOR}"
    info["again"], info["fresh"] = times["again"], times["fresh"]


def warm_up(zab, bare, res, args, sleep_env):
    """Profiles, page cache, fonts; ZAB's page area for the bare one; the
    renderers' switches of both compared."""
    first = zab.launch(zab.paths[:1], args.timeout)
    rep = zab.h.server.find_reports(zab.paths[0], since=first["mark"])[0]
    bare.page_size = zab.page_size = (rep["width"], rep["height"])
    res.notes.append(f"page area of both programs: {rep['width']} x {rep['height']} px")
    bare.launch(bare.paths[:1], args.timeout)
    warm = {}
    for c in (zab, bare):
        warm[c.label] = c.launch(c.paths, args.timeout, env=sleep_env if c is zab else None,
                                 after=lambda c, info: (time.sleep(args.settle), info.update(
                                     switches=renderer_switches(read_processes(c.h)))))
    differ = warm["zab"]["switches"] ^ warm["bare"]["switches"]
    res.notes.append("renderers' engine switches: " + (
        "the same in both" if not differ else "differ: " + " ".join(sorted(differ))))


def contenders(build):
    """(ZAB, bare program, folder of the page scripts given to the bare one)."""
    zab = Zab(os.path.join(build, "ZAB"))
    scripts = tempfile.mkdtemp(prefix="zab-bench-scripts-")
    subprocess.run([os.path.join(build, "bench_scripts_cpu"), "--dump-scripts", scripts], check=True)
    bare = Bare(os.path.join(build, "zab_bare"),
                [os.path.join(scripts, f"{order:02d}.js") for order in SCRIPT_ORDERS])
    return zab, bare, scripts


def measure_startup(build, args):
    """The start-up launches only: ZAB's home alone, eight tabs in each
    program, and eight in ZAB under every --zab-env given; the launches of a
    round in an order that turns round by round."""
    res = Results()
    zab, bare, scripts = contenders(build)
    sleep_env = {"ZAB_TAB_SLEEP_SECONDS": f"{args.sleep_after:g},{args.sleep_after:g}"}
    kinds = [("zab", {})] + [(f"zab {e}", dict(kv.split("=", 1) for kv in e.split()))
                             for e in args.zab_env]
    try:
        warm_up(zab, bare, res, args, sleep_env)
        for i in range(args.runs):
            steps = [("home", zab, None), ("eight", bare, None)] + \
                    [("eight", zab, kind) for kind in kinds]
            steps = steps[i % len(steps):] + steps[:i % len(steps)]
            got = {}
            for what, c, kind in steps:
                env = {**sleep_env, **kind[1]} if kind else None
                info = c.launch(c.paths[:1] if what == "home" else c.paths, args.timeout, env=env)
                got[what, kind[0] if kind else c.label] = info
                log(f"round {i + 1}/{args.runs} {kind[0] if kind else c.label} {what}: "
                    f"{info['elapsed'] * 1000:.0f} ms, home {info['arrival'][c.paths[0]] * 1000:.0f} ms")
                time.sleep(1.0)
            alone, bare8 = got["home", "zab"]["elapsed"], got["eight", "bare"]["elapsed"]
            res.add("home", "zab", alone * 1000)
            res.add("eight", "bare", bare8 * 1000)
            for label, _ in kinds:
                z = got["eight", label]
                res.add("eight " + label, "zab", z["elapsed"] * 1000)
                res.add("home8 " + label, "zab", z["arrival"][zab.paths[0]] * 1000)
                res.pair("eight " + label, z["elapsed"], bare8)
                res.pair("home8 " + label, z["arrival"][zab.paths[0]], alone)
            res.notes.append(f"round {i + 1}: load average {os.getloadavg()[0]:.1f}")
    finally:
        zab.close()
        bare.close()
        shutil.rmtree(scripts, ignore_errors=True)
    lines = []
    for label, _ in kinds:
        lines += [
            table_row(f"Launch → 8 start tabs loaded ({label})", res, "eight " + label, "ms",
                      "{:.0f}", 1.10, bare_metric=("eight", "bare")),
            table_row(f"Launch → home page loaded: among 8 tabs ({label}) vs alone (bare "
                      "column: ZAB, 1 tab)", res, "home8 " + label, "ms", "{:.0f}", 1.05,
                      bare_metric=("home", "zab")),
        ]
    return lines, res.notes


def measure(build, args):
    res = Results()
    zab, bare, scripts = contenders(build)
    sleep_env = {"ZAB_TAB_SLEEP_SECONDS": f"{args.sleep_after:g},{args.sleep_after:g}"}
    window = args.cpu_seconds / args.runs
    try:
        warm_up(zab, bare, res, args, sleep_env)
        phase = eight_tab_phase(res, args, window)
        for i in range(args.runs):
            order = (zab, bare) if i % 2 == 0 else (bare, zab)
            got = {}
            for c in order:
                info = c.launch(c.paths[:1], args.timeout)
                got[c.label, "home"] = info
                res.add("home", c.label, info["elapsed"] * 1000)
                log(f"round {i + 1}/{args.runs} {c.label:4} home alone: {info['elapsed'] * 1000:.0f} ms"
                    f" (page clock {info['page'][c.paths[0]] * 1000:.0f})")
                time.sleep(1.0)
            for c in order:
                info = c.launch(c.paths, args.timeout, after=phase,
                                env=sleep_env if c is zab else None)
                got[c.label, "eight"] = info
                res.add("eight", c.label, info["elapsed"] * 1000)
                for key in ("awake", "asleep", "hidden_cpu", "shown_cpu", "all_cpu"):
                    if key in info:
                        res.add(key, c.label, info[key])
                if c is zab:
                    res.add("home8", "zab", info["arrival"][c.paths[0]] * 1000)
                    if "again" in info:
                        res.add("again", "zab", info["again"] * 1000)
                        res.add("fresh", "zab", info["fresh"] * 1000)
                    if "note" in info:
                        res.notes.append(f"round {i + 1}: {info['note']}")
                log(f"round {i + 1}/{args.runs} {c.label:4} eight: {info['elapsed'] * 1000:.0f} ms, "
                    f"home {info['arrival'][c.paths[0]] * 1000:.0f} ms (page clock "
                    f"{max(info['page'].values()) * 1000:.0f}, home {info['page'][c.paths[0]] * 1000:.0f}), "
                    f"awake {info.get('awake', 0):.0f} MiB, asleep {info.get('asleep', 0):.0f} MiB, "
                    f"hidden CPU {info.get('hidden_cpu', 0):.0f} ms"
                    + (f", again {info.get('again', 0) * 1000:.0f} ms, fresh "
                       f"{info.get('fresh', 0) * 1000:.0f} ms" if c is zab else ""))
                time.sleep(1.0)
            # The tab start order measured the other way too: ZAB starting all
            # eight at once, as the bare program does.
            info = zab.launch(zab.paths, args.timeout, env={"ZAB_TAB_START_SECONDS": "0"})
            res.add("eight0", "zab", info["elapsed"] * 1000)
            res.add("home80", "zab", info["arrival"][zab.paths[0]] * 1000)
            res.pair("eight0", info["elapsed"], got["bare", "eight"]["elapsed"])
            res.pair("home80", info["arrival"][zab.paths[0]], got["zab", "home"]["elapsed"])
            log(f"round {i + 1}/{args.runs} zab  eight at once: {info['elapsed'] * 1000:.0f} ms, "
                f"home {info['arrival'][zab.paths[0]] * 1000:.0f} ms")
            z, b = got["zab", "eight"], got["bare", "eight"]
            res.pair("home", got["zab", "home"]["elapsed"], got["bare", "home"]["elapsed"])
            res.pair("eight", z["elapsed"], b["elapsed"])
            res.pair("home8", z["arrival"][zab.paths[0]], got["zab", "home"]["elapsed"])
            for key in ("awake", "asleep", "hidden_cpu", "shown_cpu", "all_cpu"):
                res.pair(key, z.get(key), b.get(key))
            res.pair("again", z.get("again"), z.get("fresh"))
            res.notes.append(f"round {i + 1}: load average {os.getloadavg()[0]:.1f}")
    finally:
        zab.close()
        bare.close()
        shutil.rmtree(scripts, ignore_errors=True)
    for c in (zab, bare):
        if c.mismatches:
            res.notes.append(f"{c.label}: page area differed: " + "; ".join(sorted(set(c.mismatches))))
    res.notes.append("renderers labelled by the engine's numbering against the order the "
                     "program makes its tabs in: the bare program's own labels agreed in "
                     f"{bare.agreed[0]}/{bare.agreed[1]} readings (ZAB's are labelled so)")
    return res


def measure_scripts_cpu(build, cpu_args):
    """(median on, median off, output) of bench_scripts_cpu on a heavy page."""
    exe = os.path.join(build, "bench_scripts_cpu")
    env = dict(os.environ)
    env.setdefault("DISPLAY", zh._Display.get())
    env["QTWEBENGINE_CHROMIUM_FLAGS"] = "--disable-gpu " + " ".join(ZAB_SWITCHES)
    env["QT_QPA_PLATFORM"] = "xcb"
    with tempfile.NamedTemporaryFile("w", suffix=".html", delete=False) as f:
        f.write(standin_pages.heavy_data_script())
    try:
        cmd = [exe, *cpu_args, "--data", f.name, "--initial", str(standin_pages.HEAVY_POSTS)]
        log("running " + " ".join(cmd))
        proc = subprocess.run(cmd, env=env, capture_output=True, text=True)
    finally:
        os.unlink(f.name)
    for line in proc.stdout.splitlines():
        log("  " + line)
    m = re.search(r"median off (\d+) ms \((\d+)–(\d+)\), on (\d+) ms \((\d+)–(\d+)\), "
                  r"ratio (\S+) \((\S+)–(\S+)\)", proc.stdout)
    if proc.returncode != 0 or not m:
        raise RuntimeError(f"bench_scripts_cpu failed ({proc.returncode}): {proc.stderr[-2000:]}")
    return m.groups(), proc.stdout


def standin_text():
    cpus = zh.StandIn.cpus
    if not cpus:
        return "the run's own cores"
    return f"the machine's {len(cpus)} other cores, not the programs'"


def cores_text():
    """The cores this run may use (those of taskset, if any) out of the machine's."""
    mine = sorted(os.sched_getaffinity(0))
    text = f"{len(mine)} of {os.cpu_count()} cores"
    return text if len(mine) == os.cpu_count() else f"{text} (taskset -c {','.join(map(str, mine))})"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", nargs="?", default="build", help="build folder (default ./build)")
    parser.add_argument("--runs", type=int, default=7, help="rounds, each program once per launch "
                        "kind and round (default 7)")
    parser.add_argument("--settle", type=float, default=3.0,
                        help="seconds between the last load and the memory reading (default 3)")
    parser.add_argument("--sleep-after", type=float, default=12.0,
                        help="ZAB's sleep delay of hidden tabs in seconds (default 12)")
    parser.add_argument("--cpu-seconds", type=float, default=120.0,
                        help="seconds over which the hidden tabs' CPU is read, shared out "
                             "among the rounds (default 120)")
    parser.add_argument("--timeout", type=float, default=120.0,
                        help="seconds a start may take before the run fails (default 120)")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--skip-cpu", action="store_true", help="leave out the page-script CPU benchmark")
    mode.add_argument("--cpu-only", action="store_true", help="run only the page-script CPU benchmark")
    mode.add_argument("--startup-only", action="store_true",
                      help="run only the launches of the rows 8 tabs loaded and home among 8")
    parser.add_argument("--zab-env", action="append", default=[], metavar='"NAME=VALUE ..."',
                        help="with --startup-only: one more ZAB launch of eight tabs per round "
                             "with this environment (may be given again)")
    parser.add_argument("--standin-beside", action="store_true",
                        help="under taskset, serve the stand-in's pages on the programs' own "
                             "cores too (by default it runs on the machine's other cores, as "
                             "X's servers are not on the user's computer)")
    parser.add_argument("--cpu-args", default="1000 5 7",
                        help='posts added, batch and runs per side of bench_scripts_cpu '
                             '(default "1000 5 7")')
    args = parser.parse_args()
    build = os.path.abspath(args.build)

    started = time.monotonic()
    load_before = os.getloadavg()
    log(f"running on {cores_text()}")
    others = set(range(os.cpu_count())) - os.sched_getaffinity(0)
    if others and not args.standin_beside:
        zh.StandIn.cpus = others
    notes_head = [] if args.cpu_only else [f"stand-in served from {standin_text()}"]
    lines = ["| Metric | ZAB median (spread) | bare median (spread) | ratio ZAB / bare, "
             "median of the rounds (spread) | target |", "|---|---|---|---|---|"]
    memory, notes = [], []
    if args.startup_only:
        rows, notes = measure_startup(build, args)
        lines += rows
    elif not args.cpu_only:
        r = measure(build, args)
        cpu_window = args.cpu_seconds / args.runs
        lines += [
            table_row("Launch → home page loaded (1 tab)", r, "home", "ms", "{:.0f}", 1.10),
            table_row("Launch → 8 start tabs loaded", r, "eight", "ms", "{:.0f}", 1.10),
            table_row("Launch → home page loaded: among 8 tabs (ZAB column) vs alone "
                      "(bare column: ZAB, 1 tab)", r, "home8", "ms", "{:.0f}", 1.05,
                      bare_metric=("home", "zab")),
            table_row("… ZAB starting all eight at once (ZAB_TAB_START_SECONDS=0)", r, "eight0",
                      "ms", "{:.0f}", None, bare_metric=("eight", "bare")),
            table_row("… home page among them (bare column: ZAB, 1 tab)", r, "home80", "ms",
                      "{:.0f}", None, bare_metric=("home", "zab")),
            table_row("Memory (PSS, all processes), 8 tabs awake", r, "awake", "MiB",
                      "{:.0f}", 1.10),
            table_row(f"Memory (PSS, all processes), 8 tabs, hidden ones past ZAB's sleep "
                      f"delays ({args.sleep_after:g} s)", r, "asleep", "MiB", "{:.0f}", 0.35),
            table_row(f"CPU of the hidden tabs' renderers, past the sleep delays, over "
                      f"{args.cpu_seconds:.0f} s ({args.runs} × {cpu_window:.0f} s)",
                      r, "hidden_cpu", "ms", "{:.0f}", 0.10),
            table_row("… of the tab on show's renderer, same windows", r, "shown_cpu", "ms",
                      "{:.0f}", None),
            table_row("… of all processes, same windows", r, "all_cpu", "ms", "{:.0f}", None),
            table_row("Discarded tab selected again → its page painted (ZAB column) vs a fresh "
                      "load of it (bare column: ZAB, tab closed and opened again)", r, "again",
                      "ms", "{:.0f}", 1.20, bare_metric=("fresh", "zab")),
        ]
        memory += memory_table("Memory, 8 tabs awake", r.memory.get("awake", {}))
        memory += memory_table("Memory, 8 tabs, hidden ones past the sleep delays",
                               r.memory.get("asleep", {}))
        notes += r.notes
    if not args.skip_cpu and not args.startup_only:
        (off, off_lo, off_hi, on, on_lo, on_hi, ratio, r_lo, r_hi), _ = \
            measure_scripts_cpu(build, args.cpu_args.split())
        lines.append(f"| Renderer CPU, heavy timeline growing by {args.cpu_args.split()[0]} posts: "
                     f"all page scripts and user files on (ZAB column) vs none (bare column) | "
                     f"{on} ({on_lo}–{on_hi}) ms | {off} ({off_lo}–{off_hi}) ms | "
                     f"{ratio} ({r_lo}–{r_hi}) | ≤ 1.10 |")
    load_after = os.getloadavg()
    print("\n".join(lines))
    print("\n".join(memory))
    print()
    for note in notes_head + notes:
        print(f"- {note}")
    usage = os.times()
    print(f"- load average {load_before[0]:.1f} before, {load_after[0]:.1f} after; "
          f"{cores_text()}; {time.monotonic() - started:.0f} s in all, "
          f"{usage.children_user + usage.children_system:.0f} s CPU of the programs run.")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Start-up time and memory of ZAB against the bare engine program.

    python3 tools/bench/startup_bench.py [BUILD_DIR] [--runs N] [--skip-cpu | --cpu-only]
                                         [--quiet SHARE] [--settle S]
                                         [--sleep-runs N] [--busy-seconds S]

Starts build/ZAB and build/zab_bare side by side, alternating, on the same
stand-in pages of x.com (tests/e2e/zabharness.py: own run folders, a throwaway
CA, loopback server, Xvfb when no DISPLAY is set), and prints a Markdown table
of the medians and the ratios ZAB / bare:

- launch to home page loaded: one tab, all four page scripts on; "loaded" is
  the moment the stand-in receives the page's load report;
- launch to the eight start tabs loaded, and to the home page loaded among
  them, which ZAB loads first (against ZAB's own home time with one tab,
  taken in the same rounds);
- memory (PSS summed over every process of the program, engine processes
  included) once the eight tabs are loaded and a short settle has passed;
- the renderer CPU time of eight busy tabs (a post fetched and added every
  second, an animation) over two minutes with one tab on show, where ZAB
  freezes the hidden ones after 10 s (ZAB_TAB_SLEEP_SECONDS shortens its
  minutes to seconds for the run), and the memory once ZAB has discarded
  them (after 6 s);
- with each of these two, where the ratio's floor lies: the bare program's
  renderer of the tab on show alone (what any program spends that runs that
  tab as the bare one does), and ZAB with only the three tabs open that never
  sleep (the tab on show and the badge tabs);
- and, from build/bench_scripts_cpu, the renderer CPU time of a growing
  timeline with every page script and a user stylesheet and script on
  against none.

Both programs keep a persistent profile in their run folder (ZAB its ZABCache,
the bare program --profile-dir), warmed by one start that is not counted, get
the same engine switches from the harness and the same window size. The machine is shared: the
ratios of one run mean more than the absolute times.
"""

import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import time
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
sys.path.insert(0, os.path.join(ROOT, "tools"))

import standin_pages  # noqa: E402
import zabharness as zh  # noqa: E402

USER = "alice"
TARGET = 1.10
ZAB_WINDOW = "707x699"  # the main window's size when the settings file gives none
SCRIPT_MARKERS = ("__zabHideSidebarInstalled", "__zabHideAdsInstalled",
                  "__zabRevertCarouselInstalled", "__zabRevertProfileTabsInstalled")


def log(*args):
    print(*args, file=sys.stderr, flush=True)


def pss_kib(pids):
    """PSS of the given processes together, in KiB; processes that have gone
    in the meantime count nothing."""
    total = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/smaps_rollup") as f:
                for line in f:
                    if line.startswith("Pss:"):
                        total += int(line.split()[1])
                        break
        except OSError:
            pass
    return total


def renderer_ticks(pids):
    """{pid: CPU clock ticks so far} of the renderer processes among `pids`:
    those named so, or forked from the engine's zygote (which keep its name)."""
    def read(pid):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                cmdline = f.read()
            with open(f"/proc/{pid}/stat") as f:
                stat = f.read()
        except OSError:
            return None
        rest = stat[stat.rfind(")") + 2:].split()
        return cmdline, int(rest[1]), int(rest[11]) + int(rest[12])  # ppid, utime + stime
    procs = {pid: info for pid in pids if (info := read(pid))}
    zygotes = {pid for pid, (cmdline, _, _) in procs.items() if b"--type=zygote" in cmdline}
    return {pid: ticks for pid, (cmdline, ppid, ticks) in procs.items()
            if b"--type=renderer" in cmdline or (pid in zygotes and ppid in zygotes)}


class Contender:
    """One program in a run folder of its own, started again for every run."""

    def __init__(self, label, exe, busy=False):
        self.label = label
        self.env = None
        self.h = zh.Harness(exe=exe, name=f"bench-{label}")
        self.paths = standin_pages.set_section_pages(self.h.server, USER, busy=busy)

    def start(self, paths):
        raise NotImplementedError

    def renderer_cpu_ms(self, seconds):
        """CPU time the program's renderers spend over the next `seconds`:
        (all of them, the busiest one, which is the page on show)."""
        before = renderer_ticks(self.h.program_processes())
        time.sleep(seconds)
        after = renderer_ticks(self.h.program_processes())
        used = [t - before.get(pid, 0) for pid, t in after.items()]
        tick_ms = 1000.0 / os.sysconf("SC_CLK_TCK")
        return sum(used) * tick_ms, max(used, default=0) * tick_ms

    def launch(self, paths, timeout, settle=None, after=None):
        """Starts the program, waits for the load reports of `paths` and
        returns (seconds to the last of them, PSS in KiB after `settle` or None,
        {path: seconds to its load report}, what `after` returned)."""
        server = self.h.server
        mark = server.mark()
        t0 = time.monotonic()
        self.start(paths)
        try:
            reports = [server.wait_for_report(p, since=mark, timeout=timeout) for p in paths]
            arrival = {}
            for req in server.find_requests("/__report", method="POST", since=mark):
                rep = json.loads(req.body)
                path = urllib.parse.urlsplit(rep.get("href", "")).path
                if rep.get("kind") == "load" and path in paths:
                    arrival.setdefault(path, req.time)
            elapsed = max(arrival[p] for p in paths) - t0
            self.check(reports)
            extra = after(self) if after else None
            memory = None
            if settle is not None:
                time.sleep(settle)
                memory = pss_kib(self.h.program_processes())
            return elapsed, memory, {p: arrival[p] - t0 for p in paths}, extra
        finally:
            self.h.stop()

    def check(self, reports):
        pass

    def close(self):
        self.h.finish(failed=False)


class Zab(Contender):
    def start(self, paths):
        h = self.h
        h.make_cache()
        flags = "".join("1" if p in paths else "0" for p in self.paths)
        h.write_settings({"Option": {"UserID": USER, "OpenTabs": flags, "HideSideBar": True,
                                     "HideAds": True, "RevCarousel": True,
                                     "RevProfTabs": True}})
        h.start(env=self.env)

    def check(self, reports):
        # The figures are those of a ZAB with its scripts in every page.
        for rep in reports:
            missing = [m for m in SCRIPT_MARKERS if not rep["early"].get(m)]
            if missing:
                raise RuntimeError(f"{rep['path']}: page scripts missing: {missing}")


class Bare(Contender):
    def start(self, paths):
        profile = os.path.join(self.h.dir, "profile")
        # Qt's own -geometry gives it ZAB's window size, so that both lay out
        # and paint the same area.
        self.h.start(args=["-geometry", ZAB_WINDOW, "--profile-dir", profile,
                           *(self.h.server.url(p) for p in paths)])


def cpu_busy(interval=1.0):
    """Share of the machine's CPU time spent busy over `interval` seconds."""
    def sample():
        with open("/proc/stat") as f:
            fields = [int(v) for v in f.readline().split()[1:]]
        return sum(fields), fields[3] + fields[4]  # idle and iowait
    total0, idle0 = sample()
    time.sleep(interval)
    total1, idle1 = sample()
    return 1.0 - (idle1 - idle0) / max(1, total1 - total0)


def wait_quiet(limit, patience=120.0):
    """Waits until the machine (shared with others) is less busy than `limit`,
    for at most `patience` seconds; returns whether it got that quiet."""
    if limit >= 1.0:
        return True
    deadline = time.monotonic() + patience
    while True:
        busy = cpu_busy()
        if busy < limit:
            return True
        if time.monotonic() > deadline:
            log(f"machine still {busy:.0%} busy; measuring all the same")
            return False
        time.sleep(2.0)


def median(values):
    return statistics.median(values) if values else float("nan")


def measure_startup(build, runs, settle, timeout, quiet):
    """{metric: (zab values, bare values)} over `runs` alternating runs."""
    zab = Zab("zab", os.path.join(build, "ZAB"))
    bare = Bare("bare", os.path.join(build, "zab_bare"))
    results = {"home": ([], []), "eight": ([], []), "memory": ([], []), "home8": [], "busy": 0}
    try:
        scenarios = [("home", zab.paths[:1], None), ("eight", zab.paths, settle)]
        for name, paths, wait in scenarios:
            for c in (zab, bare):  # warm-up: profile, page cache, fonts
                c.launch(paths, timeout)
        # One tab and eight in turn, so that ZAB's home time alone and among
        # eight are taken side by side too, not minutes apart.
        for i in range(runs):
            for name, paths, wait in scenarios:
                order = (zab, bare) if i % 2 == 0 else (bare, zab)
                for c in order:
                    if not wait_quiet(quiet):
                        results["busy"] += 1
                    elapsed, memory, arrival, _ = c.launch(paths, timeout, wait)
                    side = 0 if c is zab else 1
                    results[name][side].append(elapsed * 1000)
                    if name == "eight" and c is zab:
                        results["home8"].append(arrival[paths[0]] * 1000)
                    extra = ""
                    if memory is not None:
                        results["memory"][side].append(memory / 1024)
                        extra = f", {memory / 1024:.0f} MiB"
                    log(f"{name:5} run {i + 1}/{runs} {c.label:4}: {elapsed * 1000:.0f} ms{extra}")
                    time.sleep(1.0)
    finally:
        zab.close()
        bare.close()
    return results


def measure_sleep(build, runs, busy_seconds, timeout, quiet):
    """{metric: (zab values, bare values)} for eight busy tabs: renderer CPU
    over `busy_seconds` with hidden tabs frozen after 10 s, and PSS once they
    were discarded."""
    zab = Zab("zab-busy", os.path.join(build, "ZAB"), busy=True)
    bare = Bare("bare-busy", os.path.join(build, "zab_bare"), busy=True)
    results = {"cpu": ([], []), "shown": [], "discarded": ([], []), "awake": [], "busy": 0}
    memory_later = lambda c: time.sleep(15) or pss_kib(c.h.program_processes()) / 1024  # noqa: E731
    # The tabs that never sleep: the one on show and the two badge tabs.
    awake = [zab.paths[i] for i in (0, 2, 4)]
    phases = [("cpu", "10,0", zab.paths, lambda c: c.renderer_cpu_ms(busy_seconds)),
              # discarded after 6 s; read after 15 s, when the renderers have gone
              ("discarded", "3,6", zab.paths, memory_later),
              # ZAB with only the tabs that stay awake: the least memory any
              # of its eight-tab runs can come down to
              ("awake", "0,0", awake, memory_later)]
    try:
        for name, delays, paths, after in phases:
            zab.env = {"ZAB_TAB_SLEEP_SECONDS": delays}
            for i in range(runs):
                order = (zab, bare) if i % 2 == 0 else (bare, zab)
                for c in order:
                    if name == "awake" and c is bare:
                        continue
                    if not wait_quiet(quiet):
                        results["busy"] += 1
                    _, _, _, value = c.launch(paths if c is zab else zab.paths, timeout,
                                              after=after)
                    if name == "cpu":
                        value, shown = value
                        if c is bare:
                            results["shown"].append(shown)
                    if name == "awake":
                        results[name].append(value)
                    else:
                        results[name][0 if c is zab else 1].append(value)
                    log(f"{name:9} run {i + 1}/{runs} {c.label:9}: {value:.0f}")
                    time.sleep(1.0)
    finally:
        zab.close()
        bare.close()
    return results


def measure_scripts_cpu(build, cpu_args):
    """(median on, median off) renderer CPU ms from bench_scripts_cpu."""
    exe = os.path.join(build, "bench_scripts_cpu")
    env = dict(os.environ)
    env.setdefault("DISPLAY", zh._Display.get())
    env["QTWEBENGINE_CHROMIUM_FLAGS"] = "--disable-gpu"
    env["QT_QPA_PLATFORM"] = "xcb"
    log(f"running {exe} {' '.join(cpu_args)}")
    proc = subprocess.run([exe, *cpu_args], env=env, capture_output=True, text=True)
    for line in proc.stdout.splitlines():
        log("  " + line)
    m = re.search(r"median off (\d+) ms, on (\d+) ms", proc.stdout)
    if proc.returncode != 0 or not m:
        raise RuntimeError(f"bench_scripts_cpu failed ({proc.returncode}): {proc.stderr[-2000:]}")
    return float(m.group(2)), float(m.group(1))


def row(metric, zab, bare, unit, fmt, target=TARGET):
    """A table row; target None for a row that only shows where a ratio's floor lies."""
    ratio = zab / bare if bare else float("nan")
    if target is None:
        mark, goal = "", "(floor)"
    else:
        mark, goal = ("" if ratio <= target else " (above)"), f"≤ {target:.2f}"
    return (f"| {metric} | {fmt.format(zab)} {unit} | {fmt.format(bare)} {unit} | "
            f"{ratio:.2f}{mark} | {goal} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", nargs="?", default="build", help="build folder (default ./build)")
    parser.add_argument("--runs", type=int, default=5, help="counted runs per program (default 5)")
    parser.add_argument("--settle", type=float, default=3.0,
                        help="seconds between the last load and the memory reading (default 3)")
    parser.add_argument("--quiet", type=float, default=0.5,
                        help="before each run, wait up to 2 minutes until the machine's CPU "
                             "is less busy than this share (default 0.5; 1 does not wait)")
    parser.add_argument("--timeout", type=float, default=120.0,
                        help="seconds a start may take before the run fails (default 120)")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--skip-cpu", action="store_true", help="leave out the page-script CPU benchmark")
    mode.add_argument("--cpu-only", action="store_true", help="run only the page-script CPU benchmark")
    parser.add_argument("--sleep-runs", type=int, default=3,
                        help="runs per program of the busy-tab benchmarks (default 3; 0 leaves them out)")
    parser.add_argument("--busy-seconds", type=float, default=120.0,
                        help="seconds over which the busy tabs' renderer CPU is read (default 120)")
    parser.add_argument("--cpu-args", default="3000 5 5",
                        help='posts, batch and runs per side of bench_scripts_cpu (default "3000 5 5")')
    args = parser.parse_args()
    build = os.path.abspath(args.build)

    load_before = os.getloadavg()
    lines = ["| Metric | ZAB (median) | bare (median) | ratio | target |",
             "|---|---|---|---|---|"]
    if not args.cpu_only:
        r = measure_startup(build, args.runs, args.settle, args.timeout, args.quiet)
        lines.append(row("Launch → home page loaded (1 tab, 4 page scripts)",
                         median(r["home"][0]), median(r["home"][1]), "ms", "{:.0f}"))
        lines.append(row("Launch → 8 start tabs loaded",
                         median(r["eight"][0]), median(r["eight"][1]), "ms", "{:.0f}"))
        lines.append(row("Memory (PSS, whole process tree), 8 tabs loaded",
                         median(r["memory"][0]), median(r["memory"][1]), "MiB", "{:.0f}"))
        lines.append(row("Launch → home page loaded: 8 start tabs (ZAB column) vs 1 (bare column: ZAB, 1 tab)",
                         median(r["home8"]), median(r["home"][0]), "ms", "{:.0f}", 1.05))
    if not args.cpu_only and args.sleep_runs > 0:
        s = measure_sleep(build, args.sleep_runs, args.busy_seconds, args.timeout, args.quiet)
        lines.append(row(f"Renderer CPU, 8 busy tabs, 1 on show, over {args.busy_seconds:.0f} s",
                         median(s["cpu"][0]), median(s["cpu"][1]), "ms", "{:.0f}", 0.5))
        lines.append(row("… of which the tab on show alone (both columns: bare)",
                         median(s["shown"]), median(s["cpu"][1]), "ms", "{:.0f}", None))
        lines.append(row("Memory (PSS), 8 busy tabs, the hidden ones discarded (ZAB)",
                         median(s["discarded"][0]), median(s["discarded"][1]), "MiB", "{:.0f}", 0.6))
        lines.append(row("… ZAB with only the 3 tabs that never sleep open",
                         median(s["awake"]), median(s["discarded"][1]), "MiB", "{:.0f}", None))
    if not args.skip_cpu:
        wait_quiet(args.quiet)
        on, off = measure_scripts_cpu(build, args.cpu_args.split())
        lines.append(row("Renderer CPU, growing timeline: all page scripts and user files on (ZAB column) vs none (bare column)",
                         on, off, "ms", "{:.0f}"))
    load_after = os.getloadavg()
    print("\n".join(lines))
    note = f"\n{args.runs} runs per program"
    if not args.cpu_only and r["busy"]:
        note += f" ({r['busy']} of them started on a busy machine)"
    print(note + f"; load average {load_before[0]:.2f} before, {load_after[0]:.2f} after.")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Plays many whole matches headless and checks each one: every mode (mode 0, mode 1, mode 2
against each of the four bosses, the tutorial) for N seeds, each with a scripted player that
walks, fires, reloads, heals and picks ability cards, and a few against the local web service in
each of its fault modes. A run fails when the game exits with an error, a sanitizer writes a
report, or its run report breaks one of the match's invariants (check_report.py). Prints one
line per failure and a summary; keeps the report and log of every failing run.

  soak.py --build build/asan --seeds 100 --out soak-results
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import check_report  # noqa: E402
import player  # noqa: E402

# name, options, game seconds. Day&Night runs nine days and nights and then the boss fight; the
# others are one timed match. Each run goes on a little past the end so the end screen and the
# way back to the menu are played too.
CASES = [
    ("mode0", ["--scene", "Ada", "--mode", "0"], 240),
    ("mode1", ["--scene", "Ada", "--mode", "1"], 240),
    ("boss1", ["--scene", "Ada", "--mode", "2", "--boss", "0"], 1500),
    ("boss2", ["--scene", "Ada", "--mode", "2", "--boss", "1"], 1500),
    ("boss3", ["--scene", "Ada", "--mode", "2", "--boss", "2"], 1500),
    ("boss4", ["--scene", "Ada", "--mode", "2", "--boss", "3"], 1500),
    ("tutorial", ["--tutorial"], 300),
]
WEB_MODES = ["answer", "fail", "marker", "hang", "drop"]

SANITIZER = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: UndefinedBehaviorSanitizer")


def start_web(binary, mode, log):
    proc = subprocess.Popen([binary, "--port", "0", "--mode", mode, "--quiet"], stdout=subprocess.PIPE,
                            stderr=log, text=True)
    for _ in range(50):
        line = proc.stdout.readline()
        m = re.search(r"serving http://127\.0\.0\.1:(\d+)", line or "")
        if m:
            return proc, "http://127.0.0.1:%s" % m.group(1)
        if proc.poll() is not None:
            break
    proc.kill()
    raise RuntimeError("the local web service did not start")


def stored_profile(args, data_dir, want):
    """The profile on disk after the run, read back as the game reads it, must hold what the end
    screen paid."""
    out = []
    for key, value in (want or {}).items():
        got = subprocess.run([args.profile, "--data-dir", data_dir, "get", key], capture_output=True, text=True)
        if got.returncode != 0 or got.stdout.strip() != str(value):
            out.append("stored %s is %r (exit %d), the end screen paid %r" %
                       (key, got.stdout.strip(), got.returncode, value))
    return out


def run_one(args, case, seed, web_mode):
    name, options, seconds = case
    work = tempfile.mkdtemp(prefix="soak-%s-%d-" % (name, seed), dir=args.tmp)
    report = os.path.join(work, "report.json")
    log_path = os.path.join(work, "log.txt")
    script = os.path.join(work, "player.json")
    # An empty settings file: every setting at its default, whatever the machine's own file says.
    open(os.path.join(work, "none.conf"), "w").close()
    with open(script, "w") as f:
        json.dump(player.script(seed, seconds, tutorial=(name == "tutorial")), f)
    def command(report_path, data_dir):
        return [args.game, "--headless", "--seconds", str(seconds), "--seed", str(seed), "--data-dir",
                data_dir, "--assets", os.path.join(ROOT, "assets"), "--config",
                os.path.join(work, "none.conf"), "--input", script, "--report", report_path] + options

    if name.startswith("boss") and seed % 2 == 0:
        # Every other Day&Night run goes straight to its boss fight after one day: the scripted
        # player never hunts the fleeing kinds that can hold a night open.
        options = options + ["--days", "1"]
    cmd = command(report, os.path.join(work, "data"))
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1:halt_on_error=1:abort_on_error=0")
    env.setdefault("UBSAN_OPTIONS", "halt_on_error=1:print_stacktrace=1")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    web = None
    what = []
    started = time.time()
    with open(log_path, "w") as log:
        try:
            if web_mode:
                web, host = start_web(args.web, web_mode, log)
                cmd += ["--web-host", host]
            else:
                cmd += ["--web-host", ""]
            log.write("$ " + " ".join(cmd) + "\n")
            log.flush()
            try:
                rc = subprocess.run(cmd, stdout=log, stderr=subprocess.STDOUT, env=env,
                                    timeout=args.timeout).returncode
                if rc != 0:
                    what.append("exit code %d" % rc)
            except subprocess.TimeoutExpired:
                what.append("no end after %d s" % args.timeout)
        finally:
            if web:
                web.send_signal(signal.SIGTERM)
                try:
                    web.wait(5)
                except subprocess.TimeoutExpired:
                    web.kill()
    with open(log_path, errors="replace") as log:
        if SANITIZER.search(log.read()):
            what.append("sanitizer report")
    if os.path.exists(report):
        try:
            with open(report, "rb") as f:
                text = f.read()
            parsed = json.loads(text)
            what += check_report.check(parsed, name)
            what += stored_profile(args, os.path.join(work, "data"), check_report.expected_profile(parsed, name))
            if args.twice:
                again = os.path.join(work, "report-again.json")
                # The second run starts from a fresh profile as the first did.
                second = command(again, os.path.join(work, "data-again")) + ["--web-host", ""]
                rc = subprocess.run(second, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env,
                                    timeout=args.timeout).returncode
                if rc != 0 or not os.path.exists(again):
                    what.append("the second run failed (exit code %d)" % rc)
                else:
                    with open(again, "rb") as f:
                        if f.read() != text:
                            what.append("the same seed gave a different report")
        except ValueError as e:
            what.append("unreadable report: %s" % e)
    elif not what:
        what.append("no report")
    kept = None
    if what:
        kept = os.path.join(args.out, "%s-seed%d%s" % (name, seed, "-web-" + web_mode if web_mode else ""))
        shutil.rmtree(kept, ignore_errors=True)
        shutil.copytree(work, kept)
    shutil.rmtree(work, ignore_errors=True)
    return name, seed, web_mode, what, kept, time.time() - started, seconds


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", default=os.path.join(ROOT, "build", "asan"), help="build folder with the game")
    p.add_argument("--seeds", type=int, default=100, help="seeds per mode")
    p.add_argument("--first-seed", type=int, default=1)
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    p.add_argument("--out", default=os.path.join(ROOT, "soak-results"), help="where failing runs are kept")
    p.add_argument("--web-runs", type=int, default=2, help="runs per web fault mode")
    p.add_argument("--timeout", type=int, default=900, help="wall seconds one run may take")
    p.add_argument("--only", action="append", help="run only these cases (mode0, mode1, boss1-4, tutorial)")
    p.add_argument("--twice", action="store_true",
                   help="play every run twice and require byte-identical reports (no web service)")
    p.add_argument("--game", help="the game binary (default: BUILD/src/ada-rivals)")
    p.add_argument("--web", help="the web service binary (default: BUILD/tools/webservice/ada-webservice)")
    p.add_argument("--profile", help="the profile tool (default: BUILD/tools/profile/ada-profile)")
    args = p.parse_args()
    args.game = args.game or os.path.join(args.build, "src", "ada-rivals")
    args.web = args.web or os.path.join(args.build, "tools", "webservice", "ada-webservice")
    args.profile = args.profile or os.path.join(args.build, "tools", "profile", "ada-profile")
    if args.twice:
        args.web_runs = 0
    for b in (args.game, args.web, args.profile):
        if not os.access(b, os.X_OK):
            sys.exit("soak: %s is missing (build it first)" % b)
    os.makedirs(args.out, exist_ok=True)
    args.tmp = tempfile.mkdtemp(prefix="soak-")
    cases = [c for c in CASES if not args.only or c[0] in args.only]
    runs = []
    for case in cases:
        for i in range(args.seeds):
            seed = args.first_seed + i
            web_mode = None
            # The first seeds of each mode also meet the web service, one fault mode after another.
            if i < args.web_runs * len(WEB_MODES):
                web_mode = WEB_MODES[i % len(WEB_MODES)]
            runs.append((case, seed, web_mode))
    started = time.time()
    failures = 0
    game_seconds = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(run_one, args, *r) for r in runs]
        for fut in concurrent.futures.as_completed(futures):
            name, seed, web_mode, what, kept, _, seconds = fut.result()
            game_seconds += seconds
            if what:
                failures += 1
                print("FAIL %s seed %d%s: %s (kept in %s)" % (name, seed, " web " + web_mode if web_mode else "",
                                                              "; ".join(what), kept), flush=True)
    shutil.rmtree(args.tmp, ignore_errors=True)
    wall = time.time() - started
    print("soak: %d runs, %d failed, %.1f game-hours in %.0f s wall (%d jobs)" %
          (len(runs), failures, game_seconds / 3600.0, wall, args.jobs))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()

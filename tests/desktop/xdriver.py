"""Drives the game in a real X window with xdotool, the way a player at the keyboard and mouse
does, and follows it through its run report: the game writes the report every quarter second,
with the window position of each control it shows (the report's "screen" section), so every step
waits on the game's own state rather than on fixed sleeps, and a slow machine only makes the road
longer. DISPLAY must name a running X server.
"""
import json
import os
import signal
import subprocess
import sys
import time


class Game:
    def __init__(self, exe, work):
        self.exe = exe
        self.work = work
        self.report_file = os.path.join(work, "run.json")
        self.log_file = os.path.join(work, "game.log")
        self.proc = None
        self.win = None
        self.started = time.monotonic()

    # ---- the process and its window ----
    def start(self, *args):
        with open(self.log_file, "w") as log:
            self.proc = subprocess.Popen([self.exe, *args, "--report", self.report_file, "--report-every", "0.25"],
                                         stdout=log, stderr=subprocess.STDOUT)
        try:
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Ada Rivals"],
                                   capture_output=True, text=True, timeout=60).stdout.split()
        except subprocess.TimeoutExpired:
            found = []
        if not found:
            self.fail("no game window appeared")
        self.win = found[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", self.win], timeout=30)
        self.note("window open")

    def quit(self):
        """Quits as a polite kill does (the profile saved, the last report written); returns the
        final report."""
        self.proc.send_signal(signal.SIGTERM)
        try:
            code = self.proc.wait(60)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.fail("the game did not quit on SIGTERM")
        self.proc = None
        if code != 0:
            self.fail(f"the game exited with {code}")
        return self.report()

    def note(self, step):
        print(f"{time.monotonic() - self.started:6.1f} s  {step}", flush=True)

    def fail(self, why, report=None):
        print(f"FAIL: {why}")
        if report is not None:
            print("last report:", json.dumps({k: report.get(k) for k in ("scene", "gameTime", "frames")}))
            print("controls:", sorted((report.get("screen") or {}).get("controls", {}).keys())[:80])
        if self.proc is not None and self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(20)
            except subprocess.TimeoutExpired:
                self.proc.kill()
        try:
            with open(self.log_file, errors="replace") as f:
                print("game log (tail):", "".join(f.readlines()[-30:]))
        except OSError:
            pass
        sys.exit(1)

    # ---- following the report ----
    def report(self):
        try:
            with open(self.report_file) as f:
                return json.load(f)
        except (OSError, ValueError):
            return None

    def wait_for(self, what, test, timeout=60.0):
        """Polls the report until test(report) holds (a missing key counts as not yet); returns
        that report."""
        end = time.monotonic() + timeout
        last = None
        while time.monotonic() < end:
            if self.proc.poll() is not None:
                self.fail(f"the game exited ({self.proc.returncode}) while waiting for {what}", last)
            r = self.report()
            if r is not None:
                last = r
                try:
                    if test(r):
                        return r
                except (KeyError, IndexError, TypeError):
                    pass
            time.sleep(0.1)
        self.fail(f"timed out after {timeout:.0f} s waiting for {what}", last)

    # ---- the keyboard and the mouse ----
    def xdo(self, *args):
        subprocess.run(["xdotool", *map(str, args)], check=True, timeout=30)

    def point_at(self, name, timeout=60.0):
        """Waits until the control takes a press where it is and holds still there (a window
        sliding in has landed), then moves the mouse onto it."""
        seen = {}

        def steady(r):
            if not reachable(r, name):
                seen.clear()
                return False
            at = tuple(control(r, name)["at"])
            if seen.get("at") == at and r["frames"] > seen["frames"]:
                return True
            if seen.get("at") != at:
                seen.update(at=at, frames=r["frames"])
            return False

        r = self.wait_for(f"{name} on the screen", steady, timeout)
        x, y = control(r, name)["at"]
        self.xdo("mousemove", "--window", self.win, x, y)
        return r

    def click(self, name, timeout=60.0):
        self.point_at(name, timeout)
        self.xdo("mousedown", 1)
        time.sleep(0.05)
        self.xdo("mouseup", 1)
        self.note(f"clicked {name}")


def control(r, name):
    return (r.get("screen") or {}).get("controls", {}).get(name)


def reachable(r, name):
    c = control(r, name)
    return c is not None and c["hit"] and c["interactable"]


def player(r):
    return r["fighters"][0]


def walked(a, b):
    return ((b[0] - a[0]) ** 2 + (b[2] - a[2]) ** 2) ** 0.5

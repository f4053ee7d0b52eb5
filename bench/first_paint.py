#!/usr/bin/env python3
"""Wall-clock time from starting the process to the first paint of every
child window, on a real X server (Xvfb): the real program (bench-first-paint:
the program's own start-up) against the bare Qt program (bare-mdi), RUNS
interleaved runs each. Each program prints the monotonic clock when every
child window has painted; the time is measured from just before the process
was started. Re-runs itself under xvfb-run when there is no DISPLAY.

usage: bench/first_paint.py [BUILD_DIR] [RUNS]
"""
import os
import shutil
import statistics
import subprocess
import sys
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10

if not os.environ.get("DISPLAY"):
    if not shutil.which("xvfb-run"):
        sys.exit("no DISPLAY and no xvfb-run (apt-get install xvfb)")
    os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1600x1200x24",
                           sys.executable, os.path.abspath(__file__), build, str(runs)])

env = dict(os.environ, QT_QPA_PLATFORM="xcb")
commands = {
    "ktcmt (the program's start-up)": [os.path.join(build, "bench-first-paint")],
    "bare Qt main window + 6 children": [os.path.join(build, "bare-mdi")],
}
for cmd in commands.values():
    if not os.access(cmd[0], os.X_OK):
        sys.exit(f"no {cmd[0]} (build the {os.path.basename(cmd[0])} target)")


def run_once(cmd):
    start = time.monotonic_ns()
    proc = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    if proc.returncode != 0:
        sys.exit(f"{cmd[0]} failed with status {proc.returncode}")
    for line in proc.stdout.splitlines():
        if line.startswith("first paint "):
            return (int(line.split()[2]) - start) / 1e6
    sys.exit(f"{cmd[0]} printed no first paint")


times = {k: [] for k in commands}
for _ in range(runs):
    for name, cmd in commands.items():
        times[name].append(run_once(cmd))

base = statistics.median(times["bare Qt main window + 6 children"])
for name in commands:
    med = statistics.median(times[name])
    print(f"{name:36s} first paint median {med:7.1f} ms  ({med / base:4.2f}x bare)")

#!/usr/bin/env python3
"""The real binary's exit status and message for bad start-ups, one row per case, and a second
copy of the game refused on a profile in use. Usage: exit_status.py CARWRIGHT [nobackend]
(a build without the window backend runs headless whatever the display, so the window rows and
the second copy, which needs a first copy that keeps running, are skipped there)"""
import os
import subprocess
import sys
import tempfile
import time

BIN = sys.argv[1]
WINDOW = not (len(sys.argv) > 2 and sys.argv[2] == "nobackend")
tmp = tempfile.mkdtemp(prefix="cw_exit_")
env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
mem = ["--profile", ":memory:"]

CASES = [
    # (arguments, extra environment, status, text expected in the output)
    (["--scene", "Nope", "--headless"] + mem, {}, 2, 'no scene named "Nope"'),
    (["--scene=Nope", "--headless"] + mem, {}, 2, "MainGarage"),  # the scenes are listed
    (["--script", tmp, "--headless"] + mem, {}, 2, "is a directory"),
    (["--script=" + tmp + "/missing.txt", "--headless"] + mem, {}, 2, "does not exist"),
    (["--settings", tmp + "/missing.cfg", "--headless"] + mem, {}, 2, "settings file"),
    (["--bogus"], {}, 2, "unknown option --bogus"),
    (["--seconds"], {}, 2, "--seconds needs a value"),
    (["--frames=x"], {}, 2, "--frames needs a count"),
    (["stray"], {}, 2, "unexpected argument stray"),
    (["--help"], {}, 0, "--version"),
    (["--version"], {}, 0, "carwright "),
    (["--seconds", "0.1"] + mem, {"DISPLAY": ":97"}, 1, "cannot open a window"),
    (["--frames", "2"] + mem, {}, 0, ""),  # no display at all: headless, as the README says
]

failures = []
for args, extra, status, text in CASES:
    if "DISPLAY" in extra and not WINDOW:
        continue
    run = subprocess.run([BIN] + args, env={**env, **extra}, capture_output=True, text=True, timeout=60)
    out = run.stdout + run.stderr
    if run.returncode != status or text not in out:
        failures.append(f"{args} {extra}: status {run.returncode} (want {status}), output:\n{out[-600:]}")

# A second copy on a profile in use says so and exits.
if not WINDOW:
    sys.exit(1 if failures else 0)
profile = os.path.join(tmp, "profile.db")
first = subprocess.Popen([BIN, "--profile", profile, "--seconds", "20"], env={**env, "SDL_VIDEODRIVER": "offscreen"},
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    deadline = time.time() + 20
    while not os.path.exists(profile + "-wal") and time.time() < deadline:
        time.sleep(0.1)
    if first.poll() is not None:
        failures.append("the first copy ended before the second started")
    second = subprocess.run([BIN, "--headless", "--profile", profile, "--frames", "2"], env=env, capture_output=True,
                            text=True, timeout=60)
    if second.returncode != 1 or "in use by another running copy" not in second.stderr:
        failures.append(f"second copy: status {second.returncode}, output:\n{second.stderr[-600:]}")
finally:
    first.kill()
    first.wait()

for f in failures:
    print("FAIL", f)
sys.exit(1 if failures else 0)

#!/usr/bin/env python3
"""`cmake --install` into a temporary prefix yields the game, its .desktop file, icon and manual page.
Usage: install_test.py BUILD_DIR"""
import os
import subprocess
import sys
import tempfile


def check(prefix):
    run = subprocess.run(["cmake", "--install", sys.argv[1], "--prefix", prefix], capture_output=True, text=True)
    missing = [p for p in ("bin/carwright", "share/applications/carwright.desktop",
                           "share/icons/hicolor/scalable/apps/carwright.svg", "share/man/man6/carwright.6")
               if not os.path.exists(os.path.join(prefix, p))]
    if run.returncode != 0 or missing:
        print(run.stdout, run.stderr, "missing:", missing)
        return 1
    version = subprocess.run([os.path.join(prefix, "bin/carwright"), "--version"], capture_output=True, text=True)
    return 0 if version.returncode == 0 and version.stdout.startswith("carwright ") else 1


# The installed binary is large: the prefix goes away with the test, pass or fail.
with tempfile.TemporaryDirectory(prefix="cw_install_") as prefix:
    status = check(prefix)
sys.exit(status)

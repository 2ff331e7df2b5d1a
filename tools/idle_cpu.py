#!/usr/bin/env python3
"""Runs the game headless on its idle game screen and prints the share of one core it used.

The share is the game process's own CPU time (user + system, from its rusage) over the wall time
it ran. A fresh data folder is used, so the run starts like a new player's first session and no
real save is touched.

    tools/idle_cpu.py [build/release/hatchverse] [--seconds 10]
"""
import argparse
import os
import subprocess
import tempfile
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("executable", nargs="?", default="build/release/hatchverse")
    parser.add_argument("--seconds", type=float, default=10.0)
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="hatchverse-idle-") as data:
        environment = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        started = time.monotonic()
        process = subprocess.Popen(
            [arguments.executable, "--headless", "--dev", "--seconds", str(arguments.seconds),
             "--data-dir", data],
            env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(process.pid, 0)
        wall = time.monotonic() - started
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"the game exited with {os.waitstatus_to_exitcode(status)}")
    cpu = usage.ru_utime + usage.ru_stime
    print(f"wall {wall:.2f} s, cpu {cpu:.2f} s (user {usage.ru_utime:.2f}, "
          f"system {usage.ru_stime:.2f}): {100 * cpu / wall:.1f} % of one core")


if __name__ == "__main__":
    main()

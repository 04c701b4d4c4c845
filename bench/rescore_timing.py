#!/usr/bin/env python3
"""Times rescore end to end, outside the test run: one 100 000-QSO log, and a
contest of 1 000 logs of 1 000 QSOs scored two at a time.

Logs are made from real calls (MASTER.SCP) with a fixed seed, into a temporary
folder. Usage: rescore_timing.py [--logs N] [COMMAND...] (default build/native/rescore,
1000 logs).
For the Windows build under Wine, pass e.g.
tests/wine/wine-session run build/win32/rescore.exe --cty Z:\\...\\cty.dat
(as separate words) after starting a session.
"""

import os
import random
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CALLS = "/usr/share/hamradio-files/MASTER.SCP"
BANDS = [(3580, "RY"), (7040, "RY"), (14080, "RY"), (21080, "PS"), (28080, "PS")]


def load_calls():
    with open(CALLS, encoding="latin-1") as database:
        return [line.strip() for line in database if line.strip() and not line.startswith("#")]


def write_log(path, own, calls, qsos, rng):
    lines = ["START-OF-LOG: 3.0", "CONTEST: KVZ-DIGI", f"CALLSIGN: {own}"]
    minute = 0
    for serial in range(1, qsos + 1):
        frequency, mode = rng.choice(BANDS)
        minute += rng.randint(0, 2)
        day, rest = divmod(minute, 1440)
        stamp = "2026-02-%02d %02d%02d" % (21 + day % 7, rest // 60, rest % 60)
        received = str(rng.randint(1, 2000)) + ("KVZ" if rng.random() < 0.05 else "")
        lines.append("QSO: %5i %s %s %-13s 599 %-6s %-13s 599 %s" % (
            frequency, mode, stamp, own, serial, rng.choice(calls), received))
    lines.append("END-OF-LOG:")
    with open(path, "w", encoding="ascii", newline="") as out:
        out.write("\r\n".join(lines) + "\r\n")


def timed(command):
    start = time.monotonic()
    result = subprocess.run(command, check=False, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    seconds = time.monotonic() - start
    if result.returncode != 0 or b"Score = " not in result.stdout and b"place" not in result.stdout:
        sys.exit(f"{' '.join(command)}: exit status {result.returncode}\n"
                 + result.stderr.decode(errors="replace")[-2000:])
    return seconds


def main():
    arguments = sys.argv[1:]
    logs = 1000
    if arguments[:1] == ["--logs"]:
        logs = int(arguments[1])
        arguments = arguments[2:]
    rescore = arguments or [os.path.join(ROOT, "build", "native", "rescore")]
    # The logs are made in a folder of their own: programs named relative to
    # here are found by their full path.
    if os.path.exists(rescore[0]):
        rescore[0] = os.path.abspath(rescore[0])
    rng = random.Random(20260221)
    calls = load_calls()
    with tempfile.TemporaryDirectory(dir=os.getcwd()) as folder:
        os.chdir(folder)
        write_log("big.cbr", "DL1AA", calls, 100_000, rng)
        os.mkdir("contest")
        for index in range(logs):
            write_log(os.path.join("contest", f"log{index:04}.cbr"), rng.choice(calls), calls,
                      1000, rng)
        seconds = timed(rescore + ["--quiet", "big.cbr"])
        print(f"one log of 100000 QSOs: {seconds:.2f} s ({seconds * 10:.1f} us per QSO)")
        seconds = timed(rescore + ["--quiet", "-j", "2", "contest"])
        print(f"{logs} logs of 1000 QSOs, -j 2: {seconds:.2f} s "
              f"({seconds / logs * 1000:.1f} ms per log)")


if __name__ == "__main__":
    main()

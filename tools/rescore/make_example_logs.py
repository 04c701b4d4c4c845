#!/usr/bin/env python3
"""Writes examples/: contest logs with real calls for rescore, the same every time.

- examples/demo/: the demo contest (tools/demo/sample_contest.txt) as a
  Cabrillo 3.0 log laid out as the plug-in's own export writes it, and as an
  ADIF file of the same QSOs.
- examples/contest/: the demo operator and four more operators of the same
  contest (club members and non-members, one ADIF file from another logger),
  each with a CLAIMED-SCORE; one claims a wrong score.
- examples/broken/: a log with broken lines.

Calls come from MASTER.SCP and cty.dat (Debian's hamradio-files) through
tools/demo/make_sample_contest.py, with fixed seeds. The claimed scores are the
plug-in's own: every log is scored by rescore (built natively first), never by
rules of our own.

Usage: make_example_logs.py [--rescore build/native/rescore]
"""

import argparse
import datetime
import os
import random
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "demo"))
import make_sample_contest as sample  # noqa: E402

CLUB = sample.CLUB_SUFFIX
DEMO_SAMPLE = os.path.join(ROOT, "tools", "demo", "sample_contest.txt")
EXAMPLES = os.path.join(ROOT, "examples")

# Other operators of the contest: own prefix, club member, seed, wrong claim.
OTHER_OPERATORS = [
    ("G", True, 1, False),
    ("SP", False, 2, False),
    ("UA9", True, 3, True),
    ("OK", False, 4, False),
]


class Qso:
    def __init__(self, when, hz, band, mode, call, rst_sent, rst_rcvd, sent, rcvd):
        self.when = when
        self.hz = hz
        self.band = band
        self.mode = mode
        self.call = call
        self.rst_sent = rst_sent
        self.rst_rcvd = rst_rcvd
        self.sent = sent
        self.rcvd = rcvd


def read_demo_sample():
    qsos = []
    own = None
    with open(DEMO_SAMPLE, encoding="ascii") as sample_file:
        for line in sample_file:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "STATION":
                own = fields[1]
            elif fields[0] == "QSO":
                when = datetime.datetime.strptime(fields[1], "%Y-%m-%d %H:%M:%S")
                qsos.append(Qso(when, int(fields[2]), fields[3], fields[4], fields[5],
                                fields[6], fields[7], fields[8], fields[9]))
    return own, qsos


def operator_log(own_prefix, member, seed, stations):
    rng = random.Random(sample.SEED * 100 + seed)
    own = [s for s in stations if s[1] == own_prefix and "/" not in s[0]]
    own_call = rng.choice(own)[0]
    pool = sample.pick_pool([s for s in stations if s[0] != own_call], rng)
    operator = sample.Operator(own_call, rng)
    sample.make_log(operator, pool, rng)
    qsos = []
    for line in operator.lines:
        fields = line.split("\t")
        when = datetime.datetime.strptime(fields[1], "%Y-%m-%d %H:%M:%S")
        sent = fields[8] + (CLUB if member else "")
        qsos.append(Qso(when, int(fields[2]), fields[3], fields[4], fields[5], fields[6],
                        fields[7], sent, fields[9]))
    return own_call, qsos


def mode_code(mode):
    return {"RTTY": "RY", "BPSK63": "PS"}.get(mode, mode)


def cabrillo_sent(sent):
    """The sent exchange as the plug-in keeps it: one leading zero below four
    characters, the club suffix after a blank."""
    serial = sent[: -len(CLUB)] if sent.endswith(CLUB) else sent
    serial = serial.strip()
    if len(serial) < 4:
        serial = "0" + serial
    return f"{serial} {CLUB}" if sent.endswith(CLUB) else serial


def cabrillo(call, qsos, claimed=None):
    lines = ["START-OF-LOG: 3.0", "CONTEST: KVZ-DIGI", f"CALLSIGN: {call}",
             "CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-BAND: ALL", "CATEGORY-MODE: DIGI"]
    if claimed is not None:
        lines.append(f"CLAIMED-SCORE: {claimed}")
    lines.append("CREATED-BY: make_example_logs.py")
    for q in qsos:
        lines.append(
            "QSO: %5i %2s %s %-13s %-3s %-6s %-13s %-3s %s"
            % (q.hz // 1000, mode_code(q.mode), q.when.strftime("%Y-%m-%d %H%M"), call,
               q.rst_sent, cabrillo_sent(q.sent), q.call, q.rst_rcvd, q.rcvd)
        )
    lines.append("END-OF-LOG:")
    return "".join(line.rstrip() + "\r\n" for line in lines)


def adif_field(name, value):
    return f"<{name}:{len(value)}>{value}"


def adif(call, qsos, lower_case=False, seconds=False):
    out = ["Written by make_example_logs.py\r\n", adif_field("ADIF_VER", "3.1.4"), " ",
           adif_field("PROGCNAME", "example"), "\r\n<EOH>\r\n"]
    for q in qsos:
        if q.mode in ("RTTY",):
            mode = [("MODE", "RTTY")]
        elif q.mode == "BPSK63":
            mode = [("MODE", "PSK"), ("SUBMODE", "BPSK63")]
        elif q.mode == "PSK31":
            mode = [("MODE", "PSK"), ("SUBMODE", "PSK31")]
        else:
            mode = [("MODE", q.mode)]
        fields = [("CALL", q.call), ("QSO_DATE", q.when.strftime("%Y%m%d")),
                  ("TIME_ON", q.when.strftime("%H%M%S" if seconds else "%H%M")),
                  ("FREQ", "%.5f" % (q.hz / 1e6)), ("BAND", q.band.upper())] + mode + [
                  ("RST_SENT", q.rst_sent), ("RST_RCVD", q.rst_rcvd),
                  ("STX_STRING", q.sent), ("SRX_STRING", q.rcvd),
                  ("STATION_CALLSIGN", call)]
        record = " ".join(adif_field(n.lower() if lower_case else n, v) for n, v in fields)
        out.append(record + (" <eor>\r\n" if lower_case else " <EOR>\r\n"))
    return "".join(out)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii", newline="") as out:
        out.write(text)


def score_of(rescore, path):
    result = subprocess.run([rescore, "--quiet", path], capture_output=True, text=True,
                            check=True)
    for line in result.stdout.splitlines():
        if line.startswith("Score = "):
            return int(line.split("=")[-1])
    sys.exit(f"{path}: rescore gave no score")


def broken(text):
    """Damages a few QSO lines the way hand edits and bad exports do."""
    lines = text.split("\r\n")
    qso_at = [i for i, line in enumerate(lines) if line.startswith("QSO:")]
    lines[qso_at[3]] = lines[qso_at[3]].replace("2026-02-21", "2026-02-31")
    lines[qso_at[7]] = " ".join(lines[qso_at[7]].split()[:7])
    frequency = lines[qso_at[12]].split()[1]
    lines[qso_at[12]] = lines[qso_at[12]].replace(frequency, "14O8O", 1)
    lines.insert(qso_at[20], "this line was pasted from an e-mail")
    return "\r\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rescore", default=os.path.join(ROOT, "build", "native", "rescore"))
    args = parser.parse_args()

    demo_call, demo_qsos = read_demo_sample()
    write(os.path.join(EXAMPLES, "demo", demo_call + ".cbr"), cabrillo(demo_call, demo_qsos))
    write(os.path.join(EXAMPLES, "demo", demo_call + ".adi"), adif(demo_call, demo_qsos))

    prefixes, exact_calls = sample.load_country_file(sample.COUNTRY_FILE)
    stations = sample.load_stations(prefixes, exact_calls)
    logs = [(demo_call, demo_qsos, False, "cbr")]
    for own_prefix, member, seed, wrong in OTHER_OPERATORS:
        call, qsos = operator_log(own_prefix, member, seed, stations)
        logs.append((call, qsos, wrong, "adi" if seed == 4 else "cbr"))

    contest = os.path.join(EXAMPLES, "contest")
    for call, qsos, wrong, kind in logs:
        path = os.path.join(contest, f"{call.replace('/', '_')}.{kind}")
        if kind == "adi":
            write(path, adif(call, qsos, lower_case=True, seconds=True))
            continue
        write(path, cabrillo(call, qsos))
        claimed = score_of(args.rescore, path)
        write(path, cabrillo(call, qsos, claimed + 1000 if wrong else claimed))
        print(f"{path}: {len(qsos)} QSOs, claims {claimed + 1000 if wrong else claimed}")

    broken_call, broken_qsos = logs[1][0], logs[1][1]
    write(os.path.join(EXAMPLES, "broken", broken_call + ".cbr"),
          broken(cabrillo(broken_call, broken_qsos)))


if __name__ == "__main__":
    main()

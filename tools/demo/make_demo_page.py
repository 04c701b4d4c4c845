#!/usr/bin/env python3
"""Writes index.html in the demo's output folder: the one page to open after
`make demo`. It shows the score line, the HTML summary the plug-in returned to
the host (as it stands, and as a browser drew it), the screenshots of the
plug-in's windows, and the results table of the sample contest rescored log by
log, with links to every file the demo left.

Usage: make_demo_page.py OUT_DIR   (the folder scripts/demo fills). Only the
Python standard library is needed.
"""

import html
import os
import re
import sys

# What each screenshot shows, in the order an operator meets them.
SCREENSHOTS = [
    ("demo-stats-call-view.png", "Statistics window while DL7YY is typed: every earlier QSO "
                                 "with that station, the current band highlighted"),
    ("demo-stats-list-view.png", "Statistics window with an empty entry line: the multipliers "
                                 "worked on the current band and mode"),
    ("demo-dxcc-window.png", "DXCC window, Europe page: the entities worked on the current "
                             "band and mode are ticked"),
    ("demo-cabrillo-dialog.png", "The Cabrillo header dialog of the export"),
    ("demo-output-box.png", "The notice naming the Cabrillo file produced"),
]

STYLE = """
body{font-family:sans-serif;margin:1.5em;max-width:1100px}
h1{font-size:1.5em}h2{font-size:1.2em;margin-top:1.6em}
.score{font-size:1.3em;font-weight:bold;font-family:monospace}
figure{display:inline-block;vertical-align:top;margin:0 1.5em 1.5em 0;max-width:520px}
figure img{border:1px solid #888;max-width:520px}
figcaption{font-size:.9em;color:#333}
figure.wide,figure.wide img{max-width:none}
table{border-collapse:collapse}th,td{border:1px solid #888;padding:2px 6px}
td.n{text-align:right}tr.wrong td{background:#fdd}tr.error td{background:#eee}
"""


def read_text(path, encoding="utf-8"):
    with open(path, encoding=encoding, errors="replace") as f:
        return f.read()


def score_line(summary_text):
    for line in summary_text.splitlines():
        if line.startswith("Score = "):
            return line.strip()
    return "(no score line in summary.txt)"


def results_table(results_html):
    """The <table> of rescore's results page, with the page's own style left out."""
    match = re.search(r"<table>.*</table>", results_html, re.S)
    return match.group(0) if match else "<p>(rescore wrote no results table)</p>"


def file_links(out_dir):
    items = []
    for name in sorted(os.listdir(out_dir)):
        if name in ("index.html", "index.png") or name.endswith(".png"):
            continue
        path = os.path.join(out_dir, name)
        shown = name + ("/" if os.path.isdir(path) else "")
        items.append('<li><a href="%s">%s</a></li>' % (html.escape(name), html.escape(shown)))
    return "<ul>%s</ul>" % "".join(items)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out_dir = sys.argv[1]
    summary = read_text(os.path.join(out_dir, "summary.txt"), "cp1251")
    results = os.path.join(out_dir, "contest", "results.html")
    table = results_table(read_text(results)) if os.path.exists(results) else \
        "<p>(the contest was not rescored)</p>"

    parts = [
        "<!DOCTYPE html>",
        '<html><head><meta charset="utf-8"><title>KVZ DIGI Contest: the demo</title>',
        "<style>%s</style></head><body>" % STYLE,
        "<h1>KVZ DIGI Contest: the demo</h1>",
        "<p>The real Stats.dll, loaded by the host simulator under Wine, scored the sample "
        "contest as the host drives it, with its windows up and calls typed.</p>",
        '<p class="score">%s</p>' % html.escape(score_line(summary)),
        "<h2>Score summary, as the plug-in returned it to the host</h2>",
    ]
    if os.path.exists(os.path.join(out_dir, "summary.png")):
        parts.append('<figure class="wide"><img src="summary.png" alt="summary drawn by a browser">'
                     '<figcaption><a href="summary.html">summary.html</a> drawn by a browser '
                     "(headless chromium), its 8-bit text read in code page 1251 as on the "
                     "operator's machine</figcaption></figure>")
    parts.append('<p><a href="summary.txt">summary.txt</a> is the same summary as text.</p>')

    parts.append("<h2>The plug-in's windows during the contest</h2>")
    for name, caption in SCREENSHOTS:
        if os.path.exists(os.path.join(out_dir, name)):
            parts.append('<figure><img src="%s" alt="%s"><figcaption>%s</figcaption></figure>'
                         % (name, html.escape(caption), html.escape(caption)))

    parts.append("<h2>The sample contest rescored, log by log</h2>")
    parts.append("<p>Each log of <code>examples/contest</code> and <code>examples/broken</code> "
                 "scored by a fresh load of the same Stats.dll (<code>rescore.exe</code>), sorted "
                 "by score. A red row claims a score the plug-in does not give; "
                 "<em>skipped</em> counts lines that could not be read as QSOs.</p>")
    parts.append(table)
    parts.append('<p>Also as <a href="contest/results.txt">text</a> and '
                 '<a href="contest/results.csv">CSV</a>; every log\'s summary, bad-QSO file and '
                 "QSO listing are in <code>contest/</code>.</p>")

    parts.append("<h2>Every file of the demo</h2>")
    parts.append(file_links(out_dir))
    parts.append("</body></html>")

    with open(os.path.join(out_dir, "index.html"), "w", encoding="utf-8") as page:
        page.write("\n".join(parts) + "\n")


if __name__ == "__main__":
    main()

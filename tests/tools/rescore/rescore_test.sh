#!/usr/bin/env bash
# End-to-end checks of rescore against the real plug-in, on the logs in
# examples/. Each case prints "FAIL ..." and exits 1 when it does not hold.
# Usage: rescore_test.sh RESCORE CASE
# RESCORE may be a command of several words (the Windows build runs through
# the Wine session); with RESCORE_WINDOWS_PATHS set, absolute paths given to
# it are written as Wine's Z: paths. Logs are named relative to examples/.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
read -r -a rescore <<<"$1"
case_name=$2
golden=$here/golden
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root/examples"

# Paths as the program sees them: unchanged natively, Z:\... under Wine.
to_path() {
    if [ -n "${RESCORE_WINDOWS_PATHS:-}" ]; then
        local absolute
        absolute=$(realpath -m "$1")
        echo "Z:${absolute//\//\\}"
    else
        echo "$1"
    fi
}

fail() {
    echo "FAIL $case_name: $*"
    exit 1
}

# Runs rescore; stdout to $1, stderr to $2, the exit status in $status.
run() {
    local out=$1 err=$2
    shift 2
    status=0
    "${rescore[@]}" "$@" >"$out" 2>"$err" || status=$?
    tr -d '\r' <"$err" >"$err.unix" && mv "$err.unix" "$err"
}

same_bytes() {
    cmp -s "$1" "$2" || { diff -u "$1" "$2" | head -40; fail "$3"; }
}

case $case_name in
cabrillo-adif)
    # The same QSOs as Cabrillo and as ADIF give the same summary.
    run "$work/cbr.txt" "$work/cbr.err" --quiet demo/DF7HSA.cbr
    [ "$status" -eq 0 ] || fail "Cabrillo log: exit status $status"
    run "$work/adi.txt" "$work/adi.err" --quiet demo/DF7HSA.adi
    [ "$status" -eq 0 ] || fail "ADIF log: exit status $status"
    grep -q "^Score = 558 \*  185 = 103230 " "$work/cbr.txt" || fail "no score line"
    same_bytes "$work/cbr.txt" "$work/adi.txt" "Cabrillo and ADIF summaries differ"
    ;;
round-trip)
    # The plug-in's own Cabrillo export, rescored, gives the same summary, but
    # for the refused QSOs, which an export never holds; and exporting that
    # again gives the same file.
    run "$work/first.txt" "$work/first.err" --quiet --cabrillo "$(to_path "$work/first.cbr")" \
        demo/DF7HSA.cbr
    [ "$status" -eq 0 ] || fail "first run: exit status $status"
    grep -q "^CLAIMED-SCORE: 103230" "$work/first.cbr" || fail "export has no claimed score"
    run "$work/second.txt" "$work/second.err" --quiet --cabrillo "$(to_path "$work/second.cbr")" \
        "$(to_path "$work/first.cbr")"
    [ "$status" -eq 0 ] || fail "second run: exit status $status"
    grep -v "^Bad QSO" "$work/first.txt" >"$work/first.kept"
    grep -v "^Bad QSO" "$work/second.txt" >"$work/second.kept"
    same_bytes "$work/first.kept" "$work/second.kept" "rescored export scores differently"
    grep -q "^Bad QSO.* 0" "$work/second.txt" || fail "export kept refused QSOs"
    # The plug-in pads a short sent serial with one zero each time it passes
    # through (01 becomes 001); the sent exchange scores nothing.
    awk '{ if ($1 == "QSO:") $8 = ""; print }' "$work/first.cbr" >"$work/first.lines"
    awk '{ if ($1 == "QSO:") $8 = ""; print }' "$work/second.cbr" >"$work/second.lines"
    same_bytes "$work/first.lines" "$work/second.lines" "second export differs"
    ;;
dll-export)
    # The Cabrillo log that the real Stats.dll exported under Wine (the demo
    # scenario's, in $RESCORE_DLL_EXPORT), rescored, gives the summary the DLL
    # gave the host before exporting, but for the refused QSOs, which an
    # export never holds.
    exported=${RESCORE_DLL_EXPORT:?set it to the output folder of the demo scenario}
    [ -f "$exported/DF7HSA.cbr" ] && [ -f "$exported/summary.txt" ] ||
        fail "no export of the real DLL in $exported: the demo scenario has not run"
    run "$work/out.txt" "$work/err.txt" --quiet "$(to_path "$exported/DF7HSA.cbr")"
    [ "$status" -eq 0 ] || fail "exit status $status"
    grep -v "^Bad QSO" "$exported/summary.txt" >"$work/host.kept"
    grep -v "^Bad QSO" "$work/out.txt" >"$work/rescored.kept"
    same_bytes "$work/host.kept" "$work/rescored.kept" "the rescored export scores differently"
    grep -q "^Bad QSO.* 0" "$work/out.txt" || fail "the export held refused QSOs"
    ;;
broken-lines)
    # Each broken line is reported with its number and reason; the rest scores.
    run "$work/out.txt" "$work/err.txt" --quiet broken/G4XEX.cbr
    [ "$status" -eq 0 ] || fail "exit status $status without --strict"
    same_bytes "$golden/broken_lines.stderr" "$work/err.txt" "reports differ"
    grep -q "^Score = 389 \*  155 = 60295 " "$work/out.txt" || fail "the other QSOs were not scored"
    run "$work/out.txt" "$work/err.txt" --quiet --strict broken/G4XEX.cbr
    [ "$status" -eq 1 ] || fail "--strict: exit status $status, expected 1"
    ;;
listing)
    # A small log with one QSO of every kind: the summary, the bad-QSO file and
    # the per-QSO listing as they come out, byte for byte.
    run "$work/out.txt" "$work/err.txt" --quiet --host-version 2.21 --out "$(to_path "$work/out")" \
        "$(to_path "$here/logs/listing.cbr")"
    [ "$status" -eq 0 ] || fail "exit status $status"
    same_bytes "$golden/listing_summary.txt" "$work/out/summary.txt" "summary.txt differs"
    same_bytes "$golden/listing_summary.txt" "$work/out.txt" "the summary printed differs"
    for file in qsos.txt qsos.csv BadQSO_StatsKVZDIGI_21_02_2026.txt; do
        same_bytes "$golden/listing_$file" "$work/out/$file" "$file differs"
    done
    grep -q "listing.cbr: CLAIMED-SCORE 42, but the plug-in scores 64" "$work/err.txt" ||
        fail "the wrong claimed score was not reported"
    ;;
unreadable)
    run "$work/out.txt" "$work/err.txt" --quiet missing/NOCALL.cbr
    [ "$status" -eq 2 ] || fail "exit status $status, expected 2"
    grep -q "NOCALL.cbr: cannot read the file" "$work/err.txt" || fail "no error naming the file"
    ;;
contest)
    # The sample contest: sorted by score, the wrong claim flagged, a log that
    # cannot be read kept in the table with its error.
    run "$work/table.txt" "$work/err.txt" --quiet -j 2 --out "$(to_path "$work/out")" \
        contest missing/NOCALL.cbr
    [ "$status" -eq 2 ] || fail "exit status $status, expected 2 for the missing log"
    # Windows names the files of a folder with a backslash.
    tr -d '\r' <"$work/table.txt" | sed 's|^\(.*\)contest\\|\1contest/|' >"$work/table.named"
    same_bytes "$golden/contest_results.txt" "$work/table.named" "results table differs"
    for file in results.txt results.csv results.html DF7HSA.cbr/summary.txt \
        DF7HSA.cbr/summary.html DF7HSA.cbr/qsos.csv DF7HSA.cbr/BadQSO_StatsKVZDIGI_22_02_2026.txt; do
        [ -s "$work/out/$file" ] || fail "--out has no $file"
    done
    grep -q '<tr class="wrong">.*UA9QGS' "$work/out/results.html" || fail "wrong claim not flagged"
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "PASS $case_name"

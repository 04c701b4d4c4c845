/*
 * Renders a scoring run as a per-QSO listing, in aligned text or in CSV, pairing each log QSO with
 * the outcome at the same index. Both walk the two vectors in step and stop at the shorter one, so
 * a run that scored no QSOs lists only the header.
 */
#include "qso_listing.h"

#include "csv_text.h"
#include "framework/ole_date_time.h"
#include "reports/printf_text.h"

namespace {
std::string TimeText(double oleTime) {
    // Formats the stored OLE day count as, e.g., "2026-02-21 1200", without separators in the
    // clock part.
    return COleDateTime(oleTime, COleDateTime::valid).Format("%Y-%m-%d %H%M");
}
}  // namespace

std::string QsoListingText(const LogFile& log, const RunResult& run) {
    std::string text =
        PrintfText("%-5s %-15s %-5s %-7s %-12s %-6s %-3s %-9s %-16s %-5s %s\n", "line", "time",
                   "band", "mode", "call", "prefix", "con", "received", "check", "valid", "logged");
    // Bounded by both sizes, so an outcomes vector shorter than the log never indexes past its
    // end.
    for (std::size_t at = 0; at < log.qsos.size() && at < run.outcomes.size(); ++at) {
        const LogQso& qso = log.qsos[at];
        const QsoOutcome& outcome = run.outcomes[at];
        // The check column prints the raw CheckCall0 number followed by its name, within the
        // 16-character "check" heading.
        AppendPrintf(text, "%5i %-15s %-5s %-7s %-12s %-6s %-3s %-9s %i %-14s %-5s %s\n", qso.line,
                     TimeText(qso.oleTime), qso.band, qso.mode, qso.call, outcome.entity.prefix,
                     outcome.entity.continent, qso.exchangeReceived, outcome.checkAnswer,
                     CheckAnswerName(outcome.checkAnswer), outcome.exchangeValid ? "yes" : "no",
                     outcome.added ? "yes" : "no (rejected)");
    }
    return text;
}

// Fields go through CsvRow; the check answer appears both as its number and as its name.
std::string QsoListingCsv(const LogFile& log, const RunResult& run) {
    std::string text =
        "line,time,frequency_hz,band,mode,call,dxcc_prefix,continent,exchange_sent,"
        "exchange_received,check_answer,check_meaning,exchange_valid,logged\n";
    for (std::size_t at = 0; at < log.qsos.size() && at < run.outcomes.size(); ++at) {
        const LogQso& qso = log.qsos[at];
        const QsoOutcome& outcome = run.outcomes[at];
        text += CsvRow({std::to_string(qso.line), TimeText(qso.oleTime),
                        std::to_string(qso.frequencyHz), qso.band, qso.mode, qso.call,
                        outcome.entity.prefix, outcome.entity.continent, qso.exchangeSent,
                        qso.exchangeReceived, std::to_string(outcome.checkAnswer),
                        CheckAnswerName(outcome.checkAnswer), std::to_string(outcome.exchangeValid),
                        std::to_string(outcome.added)});
    }
    return text;
}

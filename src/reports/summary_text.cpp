/*
 * Lays out the plain-text summary: tab-separated columns, CRLF line ends, band rows with QSOs,
 * totals and score, then optionally the rate block and credit footer.
 */
#include "reports/printf_text.h"
#include "reports/summary_layout.h"

const char kCreditFooter[] = "Scored by Stats.dll, the KVZ DIGI Contest plug-in";

std::string PlainSummary(const ScoreTally& tally, const SummaryHeading& heading, bool withRates) {
    std::string text = PrintfText(
        "\tKVZ DX Contest %s-%s \r\n\t\tContestant: %s\r\n"
        "Band\tQSOs\tPoints\tDXCC\tRTTY\tBPSK63\r\n",
        heading.startDayMonth, heading.endDate, heading.stationCall);
    for (const BandTally& row : tally.rows) {
        // Bands with no counted QSO get no row; the Total line still includes their dupes.
        if (row.qsos > 0) {
            AppendPrintf(text, "%s\t %i\t %i\t %i\t %i\t %i\r\n", row.band, row.qsos, row.points,
                         row.multipliers, row.rttyQsos, row.bpsk63Qsos);
        }
    }
    const BandTally& total = tally.total;
    AppendPrintf(text,
                 "Total\t %i\t %i\t %i\t %i\t %i\r\nDupe\t %i\r\nBad QSO\t %i\r\n\r\n"
                 "Score = %i *  %i = %i \r\n",
                 total.qsos, total.points, total.multipliers, total.rttyQsos, total.bpsk63Qsos,
                 total.dupes, tally.badQsos, total.points, total.multipliers, tally.score);
    // Without rates the text ends at the score line with no credit footer; the bracketed figures
    // are six times the ten-minute counts, so 3 QSOs give (18).
    if (withRates) {
        AppendPrintf(text,
                     "\r\nHourly (10min) QSO rate: %5i (%i) QSOs/hour\r\n"
                     "Hourly (10min) pts rate: %5i (%i) points/hour\r\n\r\n"
                     "Last QSO: %i points\r\n\r\n",
                     tally.hourQsos, 6 * tally.tenMinuteQsos, tally.hourPoints,
                     6 * tally.tenMinutePoints, tally.lastQsoPoints);
        text += kCreditFooter;
    }
    return text;
}

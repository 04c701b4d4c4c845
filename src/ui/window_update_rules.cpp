#include "ui/window_update_rules.h"

#include <cmath>

#include "reports/printf_text.h"

namespace {

struct BandByMegahertz {
    double megahertz;
    RecognisedBand band;
};

constexpr BandByMegahertz kBandsByMegahertz[] = {
    {1.0, {0, "160m"}}, {3.0, {1, "80m"}},  {7.0, {2, "40m"}},
    {14.0, {3, "20m"}}, {21.0, {4, "15m"}}, {28.0, {5, "10m"}},
};

// Cells 0 to 4: the band label, RTTY time, BPSK63 time, exchange, unused.
constexpr std::size_t kCellsPerRow = 5;

}  // namespace

RecognisedBand RecogniseBand(double frequencyHz) {
    // Cut toward zero; a NaN or an infinite frequency matches nothing.
    const double megahertz = std::trunc(frequencyHz / 1000000.0);
    for (const BandByMegahertz& entry : kBandsByMegahertz) {
        if (megahertz == entry.megahertz) {
            return entry.band;
        }
    }
    return {-1, nullptr};
}

int ModeFromHostName(const std::string& modeName) {
    return modeName == "RTTY" ? 0 : 1;
}

const char* ModeText(int mode) {
    return mode == 0 ? "RTTY" : "BPSK63";
}

bool FrequencyMoved(double frequencyHz, double lastSentHz) {
    return std::fabs(frequencyHz - lastSentHz) > 300.0;
}

std::string CallCaption(bool russian, const std::string& year, const std::string& call) {
    // "KVZ-DX-%s отработал с %s"
    const char* format = russian ? "KVZ-DX-%s \xEE\xF2\xF0\xE0\xE1\xEE\xF2\xE0\xEB \xF1 %s"
                                 : "KVZ-DX-%s worked with %s";
    return PrintfText(format, year, call);
}

std::string CountCaption(bool russian, const std::string& year, int count, const char* band,
                         const char* mode) {
    // "KVZ-DX-%s DXCC %i отработано на %s %s "
    const char* format = russian ? "KVZ-DX-%s DXCC %i \xEE\xF2\xF0\xE0\xE1\xEE\xF2\xE0\xED\xEE "
                                   "\xED\xE0 %s %s "
                                 : "KVZ-DX-%s DXCC %i on %s %s ";
    return PrintfText(format, year, count, band, mode);
}

void ClearBandRows(BandRows& rows) {
    for (std::vector<std::string>& row : rows) {
        if (row.size() < kCellsPerRow) {
            row.resize(kCellsPerRow);
        }
        for (std::size_t cell = 1; cell < kCellsPerRow; ++cell) {
            row[cell] = kEmptyCell;
        }
    }
}

void FillBandRows(BandRows& rows, const std::vector<CallQso>& qsos,
                  const std::vector<std::string>& rowBands) {
    ClearBandRows(rows);
    for (const CallQso& qso : qsos) {
        for (std::size_t row = 0; row < rows.size() && row < rowBands.size(); ++row) {
            if (qso.band != rowBands[row]) {
                continue;
            }
            rows[row][qso.mode == "RTTY" ? 1 : 2] = qso.time.Format("%H:%M");
            rows[row][3] = qso.exchangeReceived;
        }
    }
}

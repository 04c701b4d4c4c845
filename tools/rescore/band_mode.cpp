/*
 * Maps the frequencies, band texts and mode codes read from logs onto the host's band and mode
 * texts. A single table of band edges in kHz serves both the frequency lookup and the ADIF band
 * lookup.
 */
#include "band_mode.h"

#include <cctype>

namespace {
struct BandRange {
    double lowKhz;
    double highKhz;
    const char* band;
};

// Edges are inclusive at both ends and no two ranges overlap, so the first match is the only
// match; 14350 kHz is still 20m.
const BandRange kBands[] = {
    {1800, 2000, "160m"},     {3500, 4000, "80m"},   {5060, 5450, "60m"},   {7000, 7300, "40m"},
    {10100, 10150, "30m"},    {14000, 14350, "20m"}, {18068, 18168, "17m"}, {21000, 21450, "15m"},
    {24890, 24990, "12m"},    {28000, 29700, "10m"}, {50000, 54000, "6m"},  {144000, 148000, "2m"},
    {420000, 450000, "70cm"},
};

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

std::string BandOfKhz(double kHz) {
    for (const BandRange& range : kBands) {
        if (kHz >= range.lowKhz && kHz <= range.highKhz)
            return range.band;
    }
    return std::string();
}

std::string ModeOfCabrillo(const std::string& code) {
    const std::string upper = Upper(code);
    if (upper == "RY")
        return "RTTY";
    if (upper == "PS" || upper == "PK" || upper == "DG")
        return "BPSK63";
    return code;
}

std::string ModeOfAdif(const std::string& mode, const std::string& submode) {
    const std::string upperMode = Upper(mode);
    const std::string upperSubmode = Upper(submode);
    if (upperMode == "RTTY")
        return "RTTY";
    if ((upperMode == "PSK" && upperSubmode == "BPSK63") || upperMode == "BPSK63")
        return "BPSK63";
    // Any other mode passes through with its original case. MODE "FT8" with no SUBMODE gives
    // "FT8"; MODE "MFSK" with SUBMODE "FT4" gives "FT4".
    return submode.empty() ? mode : submode;
}

// Matching works only by lowering the case: "20M" becomes "20m" and matches. Texts with blanks or
// other spellings give empty.
std::string BandOfAdif(const std::string& band) {
    std::string lower = band;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const BandRange& range : kBands) {
        if (lower == range.band)
            return range.band;
    }
    return std::string();
}

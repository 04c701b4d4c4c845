#pragma once
// One contest log as read from a file: the QSOs in file order, the lines that
// could not be read, and the header values the scoring needs.

#include <optional>
#include <string>
#include <vector>

// A QSO as the log file states it, before any lookup.
struct LogQso {
    int line = 0;  // 1-based line in the file (ADIF: where the record starts)
    unsigned int frequencyHz = 0;
    std::string band;      // "20m"; empty when the frequency fits no band
    std::string mode;      // the host's mode text ("RTTY", "BPSK63" or as written)
    double oleTime = 0.0;  // UTC, OLE days
    std::string ownCall;
    std::string rstSent;
    std::string exchangeSent;  // the serial only: the plug-in adds the club suffix itself
    bool sentClubSuffix = false;
    std::string call;
    std::string rstReceived;
    std::string exchangeReceived;  // as received, club suffix included
};

// A line that could not be read: reported, counted and skipped.
struct SkippedLine {
    int line = 0;
    std::string reason;
};

struct LogFile {
    std::string callsign;  // Cabrillo CALLSIGN, ADIF STATION_CALLSIGN / OPERATOR
    std::optional<long long> claimedScore;
    std::vector<LogQso> qsos;
    std::vector<SkippedLine> skipped;
};

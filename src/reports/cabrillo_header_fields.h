#pragma once
// One table of the Cabrillo header's fields: where each is remembered, which
// control of the header dialog shows it, how each export starts it, and what
// becomes of it when the operator confirms. The header's load, the dialog's
// presets, the copy-back after OK and the dialog's data exchange all walk it.

#include <cstddef>
#include <string>

#include "platform/cabrillo_header_values.h"
#include "reports/cabrillo_log.h"

// How a field starts each export.
enum class HeaderStart {
    kept,                  // not loaded: the run's callsign, or what the last export confirmed
    remembered,            // the settings file's text; "" when missing
    rememberedOrCallsign,  // the settings file's text; the callsign when missing
    rememberedLines,       // multi-line: kept on one settings line with <CR> and <LF> tags
    fixed,                 // the same text every time, whatever was confirmed last
};

// What OK does with the dialog's text.
enum class HeaderOnOk {
    ignored,     // shown only: what is typed there is thrown away
    kept,        // goes into the log's header
    remembered,  // goes into the log's header and, in table order, into the settings file
};

struct CabrilloHeaderField {
    std::string CabrilloLog::*record;
    std::string CabrilloHeaderValues::*text;  // the dialog's text of it
    int controlId;
    bool comboBox;            // a drop-down list: exchanged as the text it shows
    const char* settingsKey;  // null when never read nor written
    HeaderStart start;
    const char* fixedText;  // the text of HeaderStart::fixed, else null
    bool shownAtStart;      // false: the dialog shows it empty whatever the log holds
    HeaderOnOk onOk;
};

extern const CabrilloHeaderField kCabrilloHeaderFields[];
extern const std::size_t kCabrilloHeaderFieldCount;

// The header of the Cabrillo log: remembered in the settings file between
// runs, reviewed by the operator in the header dialog before each export.

#include <mutex>

#include "engine/contest_state.h"
#include "engine/settings.h"
#include "platform/cabrillo_header_values.h"
#include "platform/platform.h"
#include "reports/cabrillo_header_fields.h"
#include "reports/cabrillo_log.h"

namespace {
const char kCarriageReturnTag[] = "<CR>";
const char kLineFeedTag[] = "<LF>";

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Callsigns such as "UA9XX/P" or "R\9X" give a plain file name in the current
// folder; a callsign of nothing but blanks still gives one.
std::string FileBaseOf(const std::string& callsign) {
    std::string base = CabrilloLog::ReplaceAll(callsign, "/", "_");
    base = CabrilloLog::ReplaceAll(base, "\\", "_");
    std::size_t first = 0;
    std::size_t last = base.size();
    while (first < last && IsWhiteSpace(base[first]))
        ++first;
    while (last > first && IsWhiteSpace(base[last - 1]))
        --last;
    base = base.substr(first, last - first);
    return base.empty() ? "QLMX" : base;
}

// Multi-line texts are kept on one settings line.
std::string Encoded(const std::string& text) {
    return CabrilloLog::ReplaceAll(CabrilloLog::ReplaceAll(text, "\r", kCarriageReturnTag), "\n",
                                   kLineFeedTag);
}

std::string Decoded(const std::string& text) {
    return CabrilloLog::ReplaceAll(CabrilloLog::ReplaceAll(text, kCarriageReturnTag, "\r"),
                                   kLineFeedTag, "\n");
}

// An encoded soap box as the writer wants it: each further line is a SOAPBOX
// line of its own.
std::string SoapBoxFileForm(const std::string& encoded) {
    return CabrilloLog::ReplaceAll(
        CabrilloLog::ReplaceAll(encoded, kCarriageReturnTag, "\r\nSOAPBOX: "), kLineFeedTag, "");
}

void LoadRemembered(CabrilloLog& log) {
    for (const CabrilloHeaderField& field : kCabrilloHeaderFields) {
        std::string& value = log.*field.record;
        switch (field.start) {
            case HeaderStart::kept:
                break;
            case HeaderStart::remembered:
                value = ReadWholeSetting(field.settingsKey, "");
                break;
            case HeaderStart::rememberedOrCallsign:
                value = ReadWholeSetting(field.settingsKey, log.callsign);
                break;
            case HeaderStart::rememberedLines:
                value = Decoded(ReadWholeSetting(field.settingsKey, ""));
                break;
            case HeaderStart::fixed:
                value = field.fixedText;
                break;
        }
    }
}

CabrilloHeaderValues DialogPreset(const CabrilloLog& log) {
    CabrilloHeaderValues values;
    for (const CabrilloHeaderField& field : kCabrilloHeaderFields) {
        if (field.shownAtStart)
            values.*field.text = log.*field.record;
    }
    return values;
}

void KeepConfirmed(CabrilloLog& log, const CabrilloHeaderValues& values) {
    for (const CabrilloHeaderField& field : kCabrilloHeaderFields) {
        if (field.onOk == HeaderOnOk::ignored)
            continue;
        const std::string& typed = values.*field.text;
        log.*field.record = field.start == HeaderStart::rememberedLines ? Encoded(typed) : typed;
    }
    for (const CabrilloHeaderField& field : kCabrilloHeaderFields) {
        if (field.onOk == HeaderOnOk::remembered)
            WriteSetting(field.settingsKey, log.*field.record);
    }

    log.soapBox = SoapBoxFileForm(log.soapBox);
    log.qsoLines.clear();
}
}  // namespace

int CabrilloLog::EditHeader(std::string newCallsign, const COleDateTime*, const COleDateTime*) {
    CabrilloHeaderValues values;
    {
        std::lock_guard<std::mutex> hold(g_stateLock);
        callsign = newCallsign;
        fileBase = FileBaseOf(newCallsign);
        LoadRemembered(*this);
        values = DialogPreset(*this);
    }
    // Modal on the host's thread; the UI thread must be free to take the lock.
    const bool confirmed = platform::ShowCabrilloDialog(values);

    std::lock_guard<std::mutex> hold(g_stateLock);
    if (confirmed) {
        KeepConfirmed(*this, values);
        return 1;
    }
    soapBox = SoapBoxFileForm(Encoded(soapBox));
    return 0;
}

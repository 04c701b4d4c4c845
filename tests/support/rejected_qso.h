#pragma once
// A QSO the plug-in refuses (160 m is no contest band), so that only its line
// in the bad-QSO file records it; and that line, as the plug-in writes it, for
// the test contest's operator DL1AA on the test day at 10:minute.

#include <string>

#include "support/host_calls.h"

namespace host {

inline Qso RejectedAt(const char* call, int minute) {
    Qso qso;
    qso.call = call;
    qso.time = COleDateTime(OleDays(2018, 11, 14, 10, minute), 0);
    qso.band = "160m";
    return qso;
}

// Without its line end.
inline std::string RejectedLine(const char* call, int minute) {
    return std::string("QSO: 14080  RTTY  2018-11-14 10") + (minute < 10 ? "0" : "") +
           std::to_string(minute) + "  DL1AA  599  1  " + call + "  599  12   WRONG BAND !!!";
}

}  // namespace host

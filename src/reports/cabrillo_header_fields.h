#pragma once
// One table of the Cabrillo header's fields: where each is remembered, which
// control of the header dialog shows it, how each export starts it, and what
// becomes of it when the operator confirms. The header's load, the dialog's
// presets, the copy-back after OK and the dialog's data exchange all walk it.

#include <string>

#include "engine/settings_keys.h"
#include "platform/cabrillo_header_values.h"
#include "reports/cabrillo_log.h"
#include "resources/resource_ids.h"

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

// The table, in a namespace of its own for the short names of its columns.
namespace header_table {
using Log = CabrilloLog;
using Texts = CabrilloHeaderValues;
using Start = HeaderStart;
using OnOk = HeaderOnOk;

// The remembered fields come first, in the order the settings file gets them.
inline constexpr CabrilloHeaderField kFields[] = {
    // clang-format off
    // record                   dialog text                  control                              combo  settings key                   start                        fixed        shown  on OK
    {&Log::operators,           &Texts::operators,           IDC_CABRILLO_OPERATORS,              false, setting::kOperators,           Start::rememberedOrCallsign, nullptr,     true,  OnOk::remembered},
    {&Log::name,                &Texts::name,                IDC_CABRILLO_NAME,                   false, setting::kName,                Start::remembered,           nullptr,     true,  OnOk::remembered},
    {&Log::address,             &Texts::address,             IDC_CABRILLO_ADDRESS,                false, setting::kAddress,             Start::remembered,           nullptr,     true,  OnOk::remembered},
    {&Log::addressCity,         &Texts::addressCity,         IDC_CABRILLO_ADDRESS_CITY,           false, setting::kAddressCity,         Start::remembered,           nullptr,     true,  OnOk::remembered},
    {&Log::addressPostalCode,   &Texts::addressPostalCode,   IDC_CABRILLO_ADDRESS_POSTALCODE,     false, setting::kAddressPostalCode,   Start::remembered,           nullptr,     true,  OnOk::remembered},
    {&Log::addressCountry,      &Texts::addressCountry,      IDC_CABRILLO_ADDRESS_COUNTRY,        false, setting::kAddressCountry,      Start::remembered,           nullptr,     true,  OnOk::remembered},
    {&Log::categoryOperator,    &Texts::categoryOperator,    IDC_CABRILLO_CATEGORY_OPERATOR,      true,  setting::kCategoryOperator,    Start::fixed,                "SINGLE-OP", true,  OnOk::remembered},
    {&Log::categoryPower,       &Texts::categoryPower,       IDC_CABRILLO_CATEGORY_POWER,         true,  setting::kCategoryPower,       Start::fixed,                "LOW",       true,  OnOk::remembered},
    {&Log::contest,             &Texts::contest,             IDC_CABRILLO_CONTEST,                false, setting::kContest,             Start::fixed,                "KVZ-DIGI",  true,  OnOk::remembered},
    {&Log::email,               &Texts::email,               IDC_CABRILLO_EMAIL,                  false, setting::kEmail,               Start::remembered,           nullptr,     true,  OnOk::remembered},
    {&Log::club,                &Texts::club,                IDC_CABRILLO_CLUB,                   false, setting::kClub,                Start::remembered,           nullptr,     true,  OnOk::remembered},
    {&Log::soapBox,             &Texts::soapBox,             IDC_CABRILLO_SOAPBOX,                false, setting::kSoapBox,             Start::rememberedLines,      nullptr,     true,  OnOk::remembered},
    {&Log::offTime,             &Texts::offTime,             IDC_CABRILLO_OFFTIME,                false, setting::kOffTime,             Start::rememberedLines,      nullptr,     true,  OnOk::remembered},
    {&Log::callsign,            &Texts::callsign,            IDC_CABRILLO_CALLSIGN,               false, nullptr,                       Start::kept,                 nullptr,     true,  OnOk::kept},
    {&Log::claimed,             &Texts::claimed,             IDC_CABRILLO_CLAIMED,                false, setting::kClaimed,             Start::remembered,           nullptr,     true,  OnOk::ignored},
    {&Log::categoryBand,        &Texts::categoryBand,        IDC_CABRILLO_CATEGORY_BAND,          true,  nullptr,                       Start::fixed,                "ALL",       true,  OnOk::kept},
    {&Log::categoryMode,        &Texts::categoryMode,        IDC_CABRILLO_CATEGORY_MODE,          true,  nullptr,                       Start::fixed,                "MIXED",     true,  OnOk::kept},
    {&Log::categoryTime,        &Texts::categoryTime,        IDC_CABRILLO_CATEGORY_TIME,          true,  nullptr,                       Start::kept,                 nullptr,     true,  OnOk::kept},
    {&Log::categoryTransmitter, &Texts::categoryTransmitter, IDC_CABRILLO_CATEGORY_TRANSMITTER,   true,  nullptr,                       Start::kept,                 nullptr,     false, OnOk::kept},
    {&Log::categoryOverlay,     &Texts::categoryOverlay,     IDC_CABRILLO_CATEGORY_OVERLAY,       true,  nullptr,                       Start::kept,                 nullptr,     false, OnOk::kept},
    {&Log::categoryStation,     &Texts::categoryStation,     IDC_CABRILLO_CATEGORY_STATION,       true,  nullptr,                       Start::kept,                 nullptr,     false, OnOk::kept},
    // clang-format on
};
}  // namespace header_table

inline constexpr const auto& kCabrilloHeaderFields = header_table::kFields;

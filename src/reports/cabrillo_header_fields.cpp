/*
 * Defines the header table row by row: each row ties a CabrilloLog member and the dialog's text of
 * it to a control, a settings key, a start rule and an OK rule. The header code walks the rows in
 * order to load each export, preset the dialog and copy the confirmed texts back, writing the
 * remembered ones to settings in row order. The first thirteen rows are the remembered ones.
 * Claimed is read from settings but dropped on OK, so it is never written back; category operator,
 * power and contest restart from their fixed text each export, though OK still saves them.
 */
#include "reports/cabrillo_header_fields.h"

#include "engine/settings_keys.h"
#include "resources/resource_ids.h"

namespace {
using Log = CabrilloLog;
using Texts = CabrilloHeaderValues;
using Start = HeaderStart;
using OnOk = HeaderOnOk;
}  // namespace

// The remembered fields come first, in the order the settings file gets them.
const CabrilloHeaderField kCabrilloHeaderFields[] = {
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

// Derived from the array's size, so it follows rows added or removed: the 21 rows here give 21. A
// row's index runs from 0 to one less than it; row 13, counting from 0, is the callsign, the first
// row with no settings key. Rows 18 to 20 (transmitter, overlay and station) are not preset, so
// the dialog opens them empty even when the log holds text for them.
const std::size_t kCabrilloHeaderFieldCount =
    sizeof(kCabrilloHeaderFields) / sizeof(kCabrilloHeaderFields[0]);

#pragma once
// Every key of the plug-in's settings file, in one place. The file is the
// operator's: these names are what earlier versions wrote, never to change.

namespace setting {

// The alternation that decides whether a reset starts the UI thread.
inline constexpr char kStart[] = "Start";
// The score of the latest summary, shown in the Cabrillo header dialog.
inline constexpr char kClaimed[] = "Claimed";

// The Setup window's choices and position.
inline constexpr char kClubMember[] = "setup_KVZ";
inline constexpr char kMode[] = "Mode";
inline constexpr char kDxccWindow[] = "DXCC";
inline constexpr char kExtendedDxccWindow[] = "setup_view_dxcc_extended";
inline constexpr char kWindowOnTop[] = "setup_window_on_top";
inline constexpr char kSetupX[] = "Setup_x";
inline constexpr char kSetupY[] = "Setup_y";

// Where the statistics window and the DXCC window were last.
inline constexpr char kStatsWindowX[] = "dxcc_x";
inline constexpr char kStatsWindowY[] = "dxcc_y";
inline constexpr char kDxccWindowX[] = "dxcc_extended_x";
inline constexpr char kDxccWindowY[] = "dxcc_extended_y";

// The Cabrillo header the operator confirmed last.
inline constexpr char kOperators[] = "Operators";
inline constexpr char kName[] = "Name";
inline constexpr char kAddress[] = "Address";
inline constexpr char kAddressCity[] = "Address_City";
inline constexpr char kAddressPostalCode[] = "Address_PostalCode";
inline constexpr char kAddressCountry[] = "Address_Country";
inline constexpr char kCategoryOperator[] = "Category";
inline constexpr char kCategoryPower[] = "Power";
inline constexpr char kContest[] = "Contest";
inline constexpr char kEmail[] = "Email";
inline constexpr char kClub[] = "Club";
inline constexpr char kSoapBox[] = "SoapBox";
inline constexpr char kOffTime[] = "Offtime";

}  // namespace setting

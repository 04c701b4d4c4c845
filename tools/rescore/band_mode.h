#pragma once
// The host's band and mode texts for what a log file states.

#include <string>

// "80m" for 3500-4000 kHz and so on for every amateur band ("160m" included,
// which the plug-in refuses as it would from the host); empty when the
// frequency lies in no band.
std::string BandOfKhz(double kHz);

// Cabrillo mode codes: RY is RTTY; PS, PK and DG are BPSK63; anything else is
// passed on unchanged so that the plug-in rejects it as it would from the host.
std::string ModeOfCabrillo(const std::string& code);

// ADIF MODE and SUBMODE: RTTY is RTTY, PSK with submode BPSK63 (or the old
// mode text BPSK63) is BPSK63; otherwise the submode if any, else the mode.
std::string ModeOfAdif(const std::string& mode, const std::string& submode);

// ADIF BAND texts ("20M", "20m") in the host's spelling; empty when unknown.
std::string BandOfAdif(const std::string& band);

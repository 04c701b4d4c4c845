#pragma once
// DXCC entity and continent of a callsign from a cty.dat country file, looked
// up as loggers do: whole-call exceptions first, then the longest prefix.

#include <optional>
#include <string>
#include <unordered_map>

struct Entity {
    std::string prefix;     // the entity's primary prefix, without the file's '*'
    std::string continent;  // "EU", "AS", ... (an alias's {..} override wins)
};

struct CountryFile {
    std::unordered_map<std::string, Entity> exactCalls;  // "=CALL" entries
    std::unordered_map<std::string, Entity> prefixes;
    std::size_t longestPrefix = 0;
};

// Parses the text of a cty.dat file. Records without the eight header fields
// are skipped; so are the (cq), [itu], <lat/lon> and ~utc~ overrides.
CountryFile ParseCountryFile(const std::string& text);

// The entity of a call; nothing for maritime and aeronautical mobiles (/MM,
// /AM) and for calls no prefix matches. A call with a portable prefix or
// location (PA/DL1ABC, DL1ABC/F) counts for that location; /P, /M, /QRP and
// the like are dropped; a single-digit suffix moves the call to that area
// (UA1ABC/9 is UA9ABC).
std::optional<Entity> LookUpCall(const CountryFile& countries, const std::string& call);

/*
 * Turns the text of a cty.dat country file into two lookup tables and finds the entity of a
 * callsign in them. ParseCountryFile fills whole-call exceptions and prefixes, and records the
 * longest prefix length; the CountryFile must be parsed before LookUpCall can use it. LookUpCall
 * upper-cases the call and tries the whole call as an exception. If that fails, it splits the call
 * at slashes to find the part that names the location, drops operating suffixes and applies an
 * area digit. It then tries that part as an exception and finally by longest prefix.
 */
#include "country_file.h"

#include <vector>

#include "text_fields.h"

namespace {
// Suffixes that say how the station operates, not where.
const char* const kOperatingSuffixes[] = {"P", "M", "QRP", "A", "R", "J", "LH", "B"};
// A call carrying one of these suffixes gets no entity at all, whatever its prefix.
const char* const kNoEntitySuffixes[] = {"MM", "AM"};

// Copies `base` and walks the alias once: a {..} group overrides the continent, and the (..),
// [..], <..> and ~..~ groups are skipped. Every other character goes into `bare`. For example,
// "DL1ABC(14)[28]{EU}" gives bare "DL1ABC" with continent "EU". An unclosed group ends the scan
// and keeps what was collected so far.
Entity EntityOfAlias(const Entity& base, const std::string& alias, std::string& bare) {
    Entity entity = base;
    bare.clear();
    for (std::size_t at = 0; at < alias.size(); ++at) {
        const char c = alias[at];
        if (c == '{') {
            const std::size_t close = alias.find('}', at);
            if (close == std::string::npos)
                break;
            entity.continent = alias.substr(at + 1, close - at - 1);
            at = close;
        } else if (c == '(' || c == '[' || c == '<' || c == '~') {
            const char closing = c == '(' ? ')' : c == '[' ? ']' : c == '<' ? '>' : '~';
            const std::size_t close = alias.find(closing, at + 1);
            if (close == std::string::npos)
                break;
            at = close;
        } else {
            bare += c;
        }
    }
    return entity;
}

// Tries ever shorter leading parts, starting at the smaller of the call length and the longest
// known prefix. For "DL1ABC" with only "DL" known, it tries "DL1ABC" down to "DL1" and then
// matches "DL". An empty call tries nothing.
std::optional<Entity> LongestPrefix(const CountryFile& countries, const std::string& call) {
    for (std::size_t length = std::min(call.size(), countries.longestPrefix); length > 0;
         --length) {
        auto found = countries.prefixes.find(call.substr(0, length));
        if (found != countries.prefixes.end())
            return found->second;
    }
    return std::nullopt;
}

std::optional<Entity> ExactCall(const CountryFile& countries, const std::string& call) {
    auto found = countries.exactCalls.find(call);
    if (found != countries.exactCalls.end())
        return found->second;
    return std::nullopt;
}

// Exact, case-sensitive comparison against each table entry.
bool IsOneOf(const std::string& text, const char* const* table, std::size_t count) {
    for (std::size_t at = 0; at < count; ++at) {
        if (text == table[at])
            return true;
    }
    return false;
}

// Takes the entry count from the array type, so the tables above need no separate length.
template <std::size_t N>
bool IsOneOf(const std::string& text, const char* const (&table)[N]) {
    return IsOneOf(text, table, N);
}

// Always returns at least one part and keeps empty ones: "/P" gives {"", "P"} and "A//B" gives
// {"A", "", "B"}.
std::vector<std::string> SplitSlashes(const std::string& call) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (true) {
        const std::size_t slash = call.find('/', at);
        parts.push_back(call.substr(at, slash == std::string::npos ? slash : slash - at));
        if (slash == std::string::npos)
            return parts;
        at = slash + 1;
    }
}

// A call moved to another area: the digit of its prefix becomes the new one.
std::string MovedToArea(std::string call, char digit) {
    // Only the first digit is replaced, so "UA1ABC" with '9' becomes "UA9ABC". A call with no
    // digit comes back unchanged.
    for (char& c : call) {
        if (c >= '0' && c <= '9') {
            c = digit;
            break;
        }
    }
    return call;
}
}  // namespace

// Records end at ';'. The header is the first line after any leading CR/LF, and its fields are the
// texts ended by ':', so a trailing field without a colon is not counted. A record made only of
// line breaks, such as the text after the last ';', has no header and is skipped.
CountryFile ParseCountryFile(const std::string& text) {
    CountryFile countries;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(';', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string record = text.substr(at, end - at);
        at = end + 1;

        const std::size_t headerEnd = record.find('\n', record.find_first_not_of("\r\n"));
        if (headerEnd == std::string::npos)
            continue;
        std::vector<std::string> fields;
        const std::string header = record.substr(0, headerEnd);
        for (std::size_t from = 0, colon; (colon = header.find(':', from)) != std::string::npos;
             from = colon + 1) {
            fields.push_back(TrimBlanks(std::string_view(header).substr(from, colon - from)));
        }
        if (fields.size() < 8)
            continue;
        Entity base;
        // Field 3 is the continent and field 7 the primary prefix.
        base.continent = fields[3];
        base.prefix = fields[7];
        if (!base.prefix.empty() && base.prefix[0] == '*')
            base.prefix.erase(0, 1);

        // Aliases are separated by commas and trimmed, and empty ones are ignored. A later alias
        // with the same bare text overwrites an earlier one.
        const std::string aliases = record.substr(headerEnd + 1);
        std::size_t from = 0;
        while (from < aliases.size()) {
            std::size_t comma = aliases.find(',', from);
            if (comma == std::string::npos)
                comma = aliases.size();
            const std::string alias =
                TrimBlanks(std::string_view(aliases).substr(from, comma - from));
            from = comma + 1;
            if (alias.empty())
                continue;
            std::string bare;
            if (alias[0] == '=') {
                Entity entity = EntityOfAlias(base, alias.substr(1), bare);
                // Exact calls do not raise longestPrefix, because they are only ever looked up
                // whole.
                countries.exactCalls[bare] = entity;
            } else {
                Entity entity = EntityOfAlias(base, alias, bare);
                if (bare.size() > countries.longestPrefix)
                    countries.longestPrefix = bare.size();
                countries.prefixes[bare] = entity;
            }
        }
    }
    return countries;
}

std::optional<Entity> LookUpCall(const CountryFile& countries, const std::string& rawCall) {
    // Trimmed and upper-cased, so the lookup is case-insensitive as long as the file's entries are
    // upper case.
    const std::string call = UpperAscii(TrimBlanks(rawCall));
    if (call.empty())
        return std::nullopt;
    // The whole call, slashes included, is tried first, so an exception written with a suffix wins
    // over the splitting below.
    if (std::optional<Entity> exact = ExactCall(countries, call))
        return exact;

    std::vector<std::string> parts = SplitSlashes(call);
    // Trailing indicators: /MM and /AM have no entity, /P and the like say
    // nothing about it, /9 moves the call to area 9.
    std::string home = parts[0];
    std::string location;
    char newArea = 0;
    // Empty parts are skipped, an area digit is remembered (the last one wins), and only the first
    // call-like part takes part in choosing the location. For PA/DL1ABC, "DL1ABC" is longer than
    // "PA", so "PA" becomes the location and "DL1ABC" the home call.
    for (std::size_t at = 1; at < parts.size(); ++at) {
        const std::string& part = parts[at];
        if (part.empty() || IsOneOf(part, kOperatingSuffixes))
            continue;
        if (IsOneOf(part, kNoEntitySuffixes))
            return std::nullopt;
        if (part.size() == 1 && part[0] >= '0' && part[0] <= '9') {
            newArea = part[0];
            continue;
        }
        // Two call-like parts: the shorter one says where (PA/DL1ABC,
        // DL1ABC/F); on a tie the first.
        if (location.empty() && part.size() < home.size()) {
            location = part;
        } else if (location.empty()) {
            location = home;
            home = part;
        }
    }
    // Once a location part exists, it alone decides, and any area digit is ignored.
    if (!location.empty()) {
        if (std::optional<Entity> exact = ExactCall(countries, location))
            return exact;
        return LongestPrefix(countries, location);
    }
    if (newArea != 0)
        home = MovedToArea(home, newArea);
    // The unchanged call was already tried as an exception, so it is only tried again when
    // splitting or moving changed it.
    if (home != call) {
        if (std::optional<Entity> exact = ExactCall(countries, home))
            return exact;
    }
    return LongestPrefix(countries, home);
}

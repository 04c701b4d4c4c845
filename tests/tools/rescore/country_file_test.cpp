// The country lookup against the cty.dat that ships with the tests' packages:
// whole-call exceptions, the longest prefix, portable calls, and the
// continent overrides of the file's format.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "country_file.h"

namespace {
const char kShippedCountryFile[] = "/usr/share/hamradio-files/cty.dat";

const CountryFile& Shipped() {
    static const CountryFile countries = [] {
        std::ifstream in(kShippedCountryFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return ParseCountryFile(text.str());
    }();
    return countries;
}

struct LookupCase {
    const char* call;
    const char* prefix;  // nullptr: no entity
    const char* continent;
};

template <std::size_t N>
void ExpectLookups(const CountryFile& countries, const LookupCase (&cases)[N]) {
    for (const LookupCase& c : cases) {
        std::optional<Entity> entity = LookUpCall(countries, c.call);
        if (c.prefix == nullptr) {
            EXPECT_FALSE(entity.has_value()) << c.call;
            continue;
        }
        ASSERT_TRUE(entity.has_value()) << c.call;
        EXPECT_EQ(entity->prefix, c.prefix) << c.call;
        EXPECT_EQ(entity->continent, c.continent) << c.call;
    }
}

TEST(CountryFile, LooksUpRealCallsAsLoggersDo) {
    const LookupCase cases[] = {
        // Longest prefix wins: UA is European Russia, UA9 Asiatic Russia.
        {"UA1ABC", "UA", "EU"},
        {"UA9AA", "UA9", "AS"},
        {"UA9XX", "UA", "EU"},   // UA9X (Komi) is listed under European Russia
        {"RA0FF", "UA9", "AS"},  // R A0(19)[33]: the (cq) and [itu] overrides are ignored
        {"DL1ABC", "DL", "EU"},
        // The file's '*' before a primary prefix is not part of it.
        {"IT9ABC", "IT9", "EU"},
        {"TA1ABC", "TA1", "EU"},
        {"TA2ABC", "TA", "AS"},
        // Whole-call exceptions come before any prefix, even with a slash.
        {"KC4/W3ASA", "CE9", "SA"},
        {"VP8PJ", "VP8/o", "SA"},
        {"3D2AG/P", "3D2/r", "OC"},
        // Portable calls.
        {"DL1ABC/P", "DL", "EU"},
        {"PA/DL1ABC", "PA", "EU"},
        {"DL1ABC/PA", "PA", "EU"},
        {"UA1ABC/9", "UA9", "AS"},
        {"DL1ABC/MM", nullptr, nullptr},
        {"DL1ABC/AM", nullptr, nullptr},
        {"dl1abc", "DL", "EU"},
        {"", nullptr, nullptr},
    };
    ExpectLookups(Shipped(), cases);
}

// The shipped file has no continent overrides today; other editions do.
TEST(CountryFile, AliasContinentOverridesWin) {
    const CountryFile countries = ParseCountryFile(
        "Asiatic Turkey:           20:  39:  AS:   39.18:   -35.65:    -2.0:  TA:\n"
        "    TA,TB,=TA1ZZ{EU},TA7(21)[40]{EU}<40.0/-30.0>~-3.0~;\n"
        "Fed. Rep. of Germany:     14:  28:  EU:   51.00:   -10.00:    -1.0:  DL:\n"
        "    DA,DL;\n");
    const LookupCase cases[] = {
        {"TA2ABC", "TA", "AS"}, {"TA1ZZ", "TA", "EU"},        {"TA7ABC", "TA", "EU"},
        {"DL1ABC", "DL", "EU"}, {"ZZ1ABC", nullptr, nullptr},
    };
    ExpectLookups(countries, cases);
}
}  // namespace

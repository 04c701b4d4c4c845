#include "reports/cabrillo_header_fields.h"

#include <gtest/gtest.h>

#include <iterator>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string SourceFile(const std::string& pathUnderSrc) {
    std::ifstream in(std::string(STATS_TESTS_SOURCE_DIR) + "/../src/" + pathUnderSrc,
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The edit and combo-box controls of the header dialog's template, by id,
// with whether each is a combo box.
std::map<int, bool> TemplateControls() {
    std::map<std::string, int> ids;
    const std::string header = SourceFile("resources/resource_ids.h");
    const std::regex define(R"(#define\s+(\w+)\s+(\d+))");
    for (auto it = std::sregex_iterator(header.begin(), header.end(), define);
         it != std::sregex_iterator(); ++it) {
        ids[(*it)[1]] = std::stoi((*it)[2]);
    }
    const std::string script = SourceFile("resources/Stats.rc");
    const std::size_t begin = script.find("IDD_CABRILLO DIALOGEX");
    const std::size_t end = script.find("\nEND", begin);
    const std::string dialog = script.substr(begin, end - begin);
    std::map<int, bool> controls;
    const std::regex control(R"((EDITTEXT|COMBOBOX)\s+(\w+))");
    for (auto it = std::sregex_iterator(dialog.begin(), dialog.end(), control);
         it != std::sregex_iterator(); ++it) {
        EXPECT_EQ(ids.count((*it)[2]), 1u) << (*it)[2];
        controls[ids[(*it)[2]]] = (*it)[1] == "COMBOBOX";
    }
    return controls;
}

// The table and the dialog template are two lists of the same controls.
TEST(CabrilloHeaderFields, CoverEveryControlOfTheDialogOnceAsItsKind) {
    const std::map<int, bool> controls = TemplateControls();
    ASSERT_EQ(controls.size(), 21u);
    std::set<int> seen;
    for (std::size_t at = 0; at < std::size(kCabrilloHeaderFields); ++at) {
        const CabrilloHeaderField& field = kCabrilloHeaderFields[at];
        EXPECT_TRUE(seen.insert(field.controlId).second) << "twice: " << field.controlId;
        ASSERT_EQ(controls.count(field.controlId), 1u)
            << "not in the template: " << field.controlId;
        EXPECT_EQ(controls.at(field.controlId), field.comboBox) << field.controlId;
    }
    EXPECT_EQ(seen.size(), controls.size());
}

// Each way of starting or keeping a field has what it needs, and every field
// of the header and of the dialog's texts appears exactly once.
TEST(CabrilloHeaderFields, EachFieldHasWhatItsRowAsksFor) {
    // Member pointers have no order; their members in one object do.
    const CabrilloLog log;
    const CabrilloHeaderValues values;
    std::set<const std::string*> records;
    std::set<const std::string*> texts;
    for (std::size_t at = 0; at < std::size(kCabrilloHeaderFields); ++at) {
        const CabrilloHeaderField& field = kCabrilloHeaderFields[at];
        EXPECT_TRUE(records.insert(&(log.*field.record)).second) << at;
        EXPECT_TRUE(texts.insert(&(values.*field.text)).second) << at;
        const bool readsSettings = field.start == HeaderStart::remembered ||
                                   field.start == HeaderStart::rememberedOrCallsign ||
                                   field.start == HeaderStart::rememberedLines;
        if (readsSettings || field.onOk == HeaderOnOk::remembered) {
            EXPECT_NE(field.settingsKey, nullptr) << at;
        }
        EXPECT_EQ(field.start == HeaderStart::fixed, field.fixedText != nullptr) << at;
    }
    // Every text the dialog exchanges is in the table.
    EXPECT_EQ(texts.size(), sizeof(CabrilloHeaderValues) / sizeof(std::string));
}

}  // namespace

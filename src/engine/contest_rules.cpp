/*
 * Copies the table in order, with a null entry becoming an empty text, and answers membership by a
 * linear, case-folded scan.
 */
#include "engine/contest_rules.h"

CContestRules::CContestRules(const char* const* table, std::size_t count) {
    m_items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        m_items.emplace_back(table[i] != nullptr ? table[i] : "");
    }
}

bool CContestRules::Contains(std::string_view text) const {
    for (const std::string& item : m_items) {
        if (EqualsIgnoreCase1251(item, text)) {
            return true;
        }
    }
    return false;
}

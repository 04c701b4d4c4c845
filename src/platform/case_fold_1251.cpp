// Case folding by the rules of code page 1251, the same on every machine
// whatever its own code page: how the system compares settings keys and how
// the contest compares band and mode texts.

#include "platform/case_fold_1251.h"

namespace {

// Upper-case letters of code page 1251 outside the two regular blocks, each
// with its lower-case partner.
struct LetterPair {
    unsigned char upper;
    unsigned char lower;
};
constexpr LetterPair kIrregularCyrillic[] = {
    {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
    {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
    {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE},
};

// The folding rules above, applied once to each of the 256 byte values: a
// band or mode check compares texts byte by byte on every keystroke.
constexpr unsigned char FoldByRules(unsigned char c) {
    if (c >= 'A' && c <= 'Z') {
        return static_cast<unsigned char>(c + ('a' - 'A'));
    }
    if (c >= 0xC0 && c <= 0xDF) {  // А..Я
        return static_cast<unsigned char>(c + 0x20);
    }
    for (const LetterPair& pair : kIrregularCyrillic) {
        if (c == pair.upper) {
            return pair.lower;
        }
    }
    return c;
}

struct FoldTable {
    unsigned char folded[256] = {};
};

constexpr FoldTable MakeFoldTable() {
    FoldTable table;
    for (int c = 0; c < 256; ++c) {
        table.folded[c] = FoldByRules(static_cast<unsigned char>(c));
    }
    return table;
}

constexpr FoldTable kFoldTable = MakeFoldTable();

}  // namespace

unsigned char FoldCase1251(unsigned char c) {
    return kFoldTable.folded[c];
}

bool EqualsIgnoreCase1251(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase1251(static_cast<unsigned char>(a[i])) !=
            FoldCase1251(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

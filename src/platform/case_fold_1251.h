#pragma once
// Case folding of ASCII and the Cyrillic letters of code page 1251.

#include <string_view>

unsigned char FoldCase1251(unsigned char c);
bool EqualsIgnoreCase1251(std::string_view a, std::string_view b);

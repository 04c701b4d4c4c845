#pragma once
// Code page 1251 texts turned into UTF-8, as the windows decode them, so that
// a test compares the Russian the operator reads.

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

inline std::string Utf8FromCodePage1251(const std::string& text) {
    iconv_t converter = iconv_open("UTF-8", "CP1251");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "no CP1251 converter";
        return std::string();
    }
    std::string input = text;
    std::string output(input.size() * 4, '\0');
    char* in = &input[0];
    std::size_t inLeft = input.size();
    char* out = &output[0];
    std::size_t outLeft = output.size();
    std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    EXPECT_NE(converted, static_cast<std::size_t>(-1));
    output.resize(output.size() - outLeft);
    return output;
}

/*
 * Checks the setup window texts returned by SetupTextsFor. With true, each field holds code page
 * 1251 bytes that must convert to the expected Russian UTF-8 text. With false, the English set
 * must have an empty title format.
 */
#include "ui/setup_texts.h"

#include <gtest/gtest.h>

#include "support/code_page_1251.h"

namespace {

TEST(SetupTexts, RussianReadsRightFromCodePage1251) {
    const SetupTexts& texts = SetupTextsFor(true);
    // The title stays a format with one %s slot, so it is compared before any formatting.
    EXPECT_EQ(Utf8FromCodePage1251(texts.titleFormat), "Установки KVZ-DIGI-%s");
    EXPECT_EQ(Utf8FromCodePage1251(texts.toDisplay), "Отображать");
    EXPECT_EQ(Utf8FromCodePage1251(texts.choiceMode), "Вид связи");
    EXPECT_EQ(Utf8FromCodePage1251(texts.dxcc), "Страны DXCC");
    EXPECT_EQ(Utf8FromCodePage1251(texts.extendedDxcc), "Расш. DXCC");
    EXPECT_EQ(Utf8FromCodePage1251(texts.windowOnTop), "Поверх окон");
    EXPECT_EQ(Utf8FromCodePage1251(texts.clubMember), "Я член KVZ");
}

TEST(SetupTexts, EnglishHasNoTitle) {
    const SetupTexts& texts = SetupTextsFor(false);
    EXPECT_STREQ(texts.titleFormat, "");
    EXPECT_STREQ(texts.choiceMode, "Choice mode");
    EXPECT_STREQ(texts.toDisplay, "To display");
}

}  // namespace

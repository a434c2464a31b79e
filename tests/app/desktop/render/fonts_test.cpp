/*
 * Checks that findFont() finds a font file covering the game's Chinese and Latin text, and that
 * missingGlyphs() lists the characters a font lacks.
 */
#include "app/desktop/render/fonts.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Fonts, TheFoundFontHasTheGamesChineseAndLatin) {
    std::filesystem::path font = desktop::findFont();
    ASSERT_FALSE(font.empty()) << "no font with Chinese (fonts-wqy-microhei)";
    EXPECT_TRUE(std::filesystem::exists(font)) << font;

    struct Case {
        const char* text;
        std::u32string missing;
    };
    const Case cases[] = {
        {"金币不足，请观看视频获取奖励！", U""},
        {"Coins: 1,250 / Level 10\n", U""},               // the line break needs no glyph
        {"签到\uE000奖励\uE000\uE001", U"\uE000\uE001"},  // private-use, each once
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktop::missingGlyphs(font, c.text), c.missing) << c.text;
}

TEST(Fonts, WithoutTheFontEveryCharacterIsMissing) {
    // An unreadable path counts as a font without glyphs. The line break is left out and the
    // second "a" is not repeated, which leaves "ab" in order of first use.
    EXPECT_EQ(desktop::missingGlyphs("/no/such/font.ttf", "ab\na"), U"ab");
}

}  // namespace

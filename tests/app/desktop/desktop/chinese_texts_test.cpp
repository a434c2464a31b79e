#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/desktop/render/fonts.hpp"

namespace {

// Every Chinese text the game can show (its alerts, labels and the words the
// host's overlays use, the panels' and the missions' texts in the content) has
// a glyph in the font the window draws with.
TEST(ChineseTexts, TheFontHasEveryCharacterOfTheGamesChineseTexts) {
    auto font = desktop::findFont();
    ASSERT_FALSE(font.empty());
    const std::regex literal(R"("(?:[^"\\\n]|\\.)*")");
    int checked = 0;
    const std::pair<const char*, const char*> sources[] = {
        {"game", ".cpp"}, {"app/desktop", ".cpp"}, {"content", ".json"}};
    for (const auto& [folder, extension] : sources) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 std::filesystem::path(CITYMISSIONS_SOURCE) / folder)) {
            if (entry.path().extension() != extension) continue;
            std::ifstream file(entry.path());
            std::stringstream source;
            source << file.rdbuf();
            std::string code = source.str();
            for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
                std::string text = it->str();
                bool wide = false;
                for (unsigned char c : text) wide |= c >= 0xE0;  // a 3-byte character and beyond
                if (!wide) continue;
                ++checked;
                EXPECT_TRUE(desktop::missingGlyphs(font, text).empty())
                    << entry.path().filename() << ": " << text;
            }
        }
    }
    EXPECT_GT(checked, 150);
}

}  // namespace

#include <map>
#include <string>
#include <vector>

#include "scenario_fixture.hpp"
#include "screens.hpp"

namespace scenario {
namespace {

// A text that reads the same in both languages: numbers and signs, with at
// most one letter among them ("X", "R" for reverse, "X500" for a price).
bool neutral(const std::string& text) {
    int letters = 0;
    for (unsigned char c : text) {
        if (c >= 0x80) return false;
        letters += std::isalpha(c) != 0;
    }
    return letters <= 1;
}

using Texts = std::vector<std::map<std::string, std::string>>;  // a screen's, by path

class LanguageTest : public ScenarioTest {
protected:
    Texts textsIn(const std::string& language) {
        Texts screens;
        for (const std::string& walk :
             screenWalks([](const std::string&) { return std::string("screen\n"); })) {
            Played r = run(walk, {"--lang", language});
            EXPECT_EQ(r.status, 0) << r.err;
            for (const Json& screen : r.ofType("screen")) {
                auto& texts = screens.emplace_back();
                for (const Json& t : screen["texts"]) texts[t["path"]] = t["text"];
            }
        }
        return screens;
    }
};

// Every text shown on every screen changes with the display language.
TEST_F(LanguageTest, EveryVisibleTextIsInBothLanguages) {
    std::vector<std::string> names;
    screenWalks([&](const std::string& name) {
        names.push_back(name);
        return std::string();
    });
    Texts english = textsIn("en"), chinese = textsIn("zh");
    ASSERT_EQ(english.size(), names.size());
    ASSERT_EQ(chinese.size(), names.size());
    int compared = 0;
    for (std::size_t s = 0; s < names.size(); ++s)
        for (const auto& [path, text] : english[s]) {
            if (neutral(text)) continue;
            auto other = chinese[s].find(path);
            if (other == chinese[s].end()) continue;
            ++compared;
            EXPECT_NE(other->second, text) << names[s] << ": " << path;
        }
    EXPECT_GT(compared, 60);
}

}  // namespace
}  // namespace scenario

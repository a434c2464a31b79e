/*
 * Checks how the service settings are read from JSON: the content file that the game ships, the
 * messages for faulty input, and the lookup per world. The shipped values are tested by length and
 * form, so changing one for another of the same form keeps the tests valid. readServiceSettings()
 * collects problems in a list passed to it, and ServiceSettings::of() hands out what a world has
 * read or was given through use().
 */
#include "game/services/service_settings.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/resources/resources.hpp"
#include "support/test_world.hpp"

namespace {

// GAME_CONTENT is the content directory, set by the build. A file that cannot be opened yields an
// empty text and no error here.
std::string shippedFile() {
    std::ifstream in(std::string(GAME_CONTENT) + "/Services/ServiceSettings.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool letters(std::string_view text) {
    // The character is taken as unsigned because isalpha is undefined for negative values. An
    // empty text passes, so callers check the length too.
    for (unsigned char c : text)
        if (!std::isalpha(c)) return false;
    return true;
}

bool lettersThenDigits(std::string_view text) {
    std::size_t split = 0;
    while (split < text.size() && std::isalpha(static_cast<unsigned char>(text[split]))) ++split;
    // Both parts must be present. For "LEVELA35" split stops at 6 and leaves "35"; "LEVEL" alone
    // or "35" alone is refused.
    if (split == 0 || split == text.size()) return false;
    for (unsigned char c : text.substr(split))
        if (!std::isdigit(c)) return false;
    return true;
}

TEST(ServiceSettings, TheShippedFileReadsAndItsValuesHaveTheirForms) {
    std::vector<std::string> errors;
    game::ServiceSettings s = game::readServiceSettings(shippedFile(), errors);
    // front() is evaluated only when the check fails, so an empty list is not touched.
    EXPECT_TRUE(errors.empty()) << errors.front();

    EXPECT_TRUE(s.downloadTracking.starts_with("https://"));
    EXPECT_TRUE(s.emailCollection.starts_with("https://"));
    const auto& c = s.promoCodes;
    EXPECT_EQ(c.levelCodeA.size(), 8u);
    EXPECT_TRUE(lettersThenDigits(c.levelCodeA));
    EXPECT_EQ(c.tester.size(), 11u);
    EXPECT_TRUE(letters(c.tester));
    EXPECT_EQ(c.levelCodeB.size(), 8u);
    EXPECT_TRUE(lettersThenDigits(c.levelCodeB));
    EXPECT_EQ(c.coins.size(), 13u);
    EXPECT_TRUE(lettersThenDigits(c.coins));
    EXPECT_EQ(c.levelPrefix.size(), 7u);
    // The underscore keeps the prefix out of the letters-then-digits form. A level count follows
    // it, as in "LEVEL1_12".
    EXPECT_NE(c.levelPrefix.find('_'), std::string::npos);

    EXPECT_EQ(s.push.appId.size(), 36u);
    // The usual UUID layout: groups of 8, 4, 4, 4 and 12 characters with dashes between them.
    for (std::size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(s.push.appId[dash], '-');
    EXPECT_EQ(s.push.senderNumber.size(), 12u);
    EXPECT_EQ(s.storeLinks.details, "market://details?id=");
    EXPECT_TRUE(s.storeLinks.webDetails.ends_with("?id="));
    EXPECT_EQ(s.gameServices.leaderboard.size(), 18u);
    for (const auto& id : s.gameServices.achievements) EXPECT_EQ(id.size(), 18u);
}

TEST(ServiceSettings, ProblemsNameTheValueAndWhatIsWrong) {
    struct Case {
        std::string json;
        std::string problem;
    };
    std::string full = shippedFile();
    std::vector<Case> cases = {
        {"not json", "syntax error"},
        {"[1]", "expected an object"},
        {R"({"downloadTracking": 5})", "downloadTracking: expected a text"},
        {R"({"downloadTracking": "ftp://x"})",
         "downloadTracking: expected an http or https address"},
        {R"({})", "promoCodes: missing"},
        {R"({"promoCodes": {"tester": "x"}})", "promoCodes.levelCodeA: missing"},
        {R"({"gameServices": {"leaderboard": "x", "achievements": ["a"]}})",
         "gameServices.achievements: expected 5 texts"},
        {R"({"gameServices": {"leaderboard": "x", "achievements": ["a", "b", "c", "d", 5]}})",
         "gameServices.achievements[4]: expected a text"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        game::readServiceSettings(c.json, errors);
        bool found = false;
        // One input can cause several problems, as "{}" does, so the expected text may be part of
        // any entry in the list.
        for (const auto& e : errors) found = found || e.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << c.json << " should report \"" << c.problem << "\"";
    }
}

TEST(ServiceSettings, AWorldReadsItsContentsFileOnceAndATestMayReplaceIt) {
    auto resources = std::make_shared<engine::Resources>();
    resources->addText({std::string(game::ServiceSettings::kAsset), shippedFile()});
    support::TestWorld world({.resources = resources});
    EXPECT_EQ(game::ServiceSettings::of(world).storeLinks.details, "market://details?id=");

    game::ServiceSettings mine;
    mine.emailCollection = "http://127.0.0.1:1";
    game::ServiceSettings::use(world, mine);
    EXPECT_EQ(game::ServiceSettings::of(world).emailCollection, "http://127.0.0.1:1");
    // use() replaces the settings as a whole: the details link read from the file is gone and not
    // merged in.
    EXPECT_EQ(game::ServiceSettings::of(world).storeLinks.details, "");

    // A world without the asset gets default settings and can still be asked for them.
    support::TestWorld bare;
    EXPECT_EQ(game::ServiceSettings::of(bare).promoCodes.tester, "");
}

}  // namespace

/*
 * Checks how ConfigDocument::parse turns a gameconfigs text into elements that are looked up by
 * name. A failed parse gives a result that tests false and puts its reason in whyNot, so the
 * reason is printed when a parse that should succeed does not. After a success, all() and first()
 * find the root's children and indexing one reads an attribute.
 */
#include "game/services/config_document.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::ConfigDocument;

TEST(ConfigDocument, ReadsTheRootsElementsInOrderAndMissingAttributesAsEmpty) {
    std::string whyNot;
    auto doc = ConfigDocument::parse(R"(<?xml version="1.0"?>
        <gameconfigs>
          <newgame packageID="com.a.one"/>
          <ratepopup ratecoins="5"/>
          <newgame packageID="com.a.two"><newgame packageID="nested"/></newgame>
          <!-- a comment -->
        </gameconfigs>)",
                                     whyNot);
    ASSERT_TRUE(doc) << whyNot;
    auto games = doc->all("newgame");
    // Two and not three: the newgame nested inside com.a.two is not a direct child of the root.
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0]["packageID"], "com.a.one");
    EXPECT_EQ(games[1]["packageID"], "com.a.two");
    ASSERT_TRUE(doc->first("ratepopup"));
    EXPECT_EQ((*doc->first("ratepopup"))["ratecoins"], "5");
    EXPECT_EQ((*doc->first("ratepopup"))["ratemsg"], "");
    EXPECT_FALSE(doc->first("ratepopup")->has("ratemsg"));
    EXPECT_FALSE(doc->first("exitpopupimg"));
}

TEST(ConfigDocument, RefusesWhatIsNotItsDocumentAndSaysWhy) {
    std::string deep;
    for (int i = 0; i < 200000; ++i) deep += "<a>";
    // The padding alone is kMaxBytes, so the two tags put the text 27 bytes over the limit.
    std::string huge =
        "<gameconfigs>" + std::string(ConfigDocument::kMaxBytes, ' ') + "</gameconfigs>";
    struct Case {
        std::string text;
        std::string why;
    };
    for (const Case& c : std::vector<Case>{
             {"", "No document element"},
             {"<gameconfigs><newgame packageID='x'></gameconfigs>", "mismatch"},
             {"<other/>", "the root element is not gameconfigs"},
             {"<gameconfigs>" + deep, "at byte"},
             {huge, "longer than"},
         }) {
        std::string whyNot;
        EXPECT_FALSE(ConfigDocument::parse(c.text, whyNot)) << c.text.substr(0, 40);
        EXPECT_NE(whyNot.find(c.why), std::string::npos) << whyNot;
    }
}

TEST(ConfigDocument, DeepNestingBelowAnElementIsReadWithoutTheStack) {
    // 100000 levels, all properly closed, so this must be accepted; a reader that called itself
    // once per level could run out of stack here.
    std::string deep = "<gameconfigs><ratepopup ratecoins='3'>";
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    for (int i = 0; i < 100000; ++i) deep += "</a>";
    deep += "</ratepopup></gameconfigs>";
    std::string whyNot;
    auto doc = ConfigDocument::parse(deep, whyNot);
    ASSERT_TRUE(doc) << whyNot;
    EXPECT_EQ((*doc->first("ratepopup"))["ratecoins"], "3");
}

}  // namespace

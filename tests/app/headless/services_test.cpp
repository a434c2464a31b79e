/*
 * Checks how a headless run stands in for outside services: push notifications, promo codes from a
 * settings file, and a configuration document. The constructor installs a scene with the
 * components under test and a valid settings file in the content folder. Individual tests then
 * overwrite that file or point an option at another one. Effects are read back through stored
 * values, logged text and sent messages.
 */
#include <gtest/gtest.h>

#include "headless_fixture.hpp"

namespace {

using fixture::Json;

class ServicesTest : public fixture::HeadlessTest {
protected:
    ServicesTest() {
        useScene(Json::parse(R"([
            {"name": "ZadaRudozez2015", "components": [{"type": "ZadaRudozez2015"}]},
            {"name": "PushNotificator", "components": [{"type": "PushNotificator"}]}
        ])"));
        support::writeFile(contentDir() / "Services" / "ServiceSettings.txt", settings("CITYLV35"));
    }

    // Builds a complete settings document in which only levelCodeA varies, so two files from here
    // differ in nothing but the code they accept.
    static std::string settings(const std::string& levelCode) {
        return Json{
            {"downloadTracking", "http://127.0.0.1:1"},
            {"emailCollection", "http://127.0.0.1:1"},
            {"promoCodes",
             {{"levelCodeA", levelCode},
              {"tester", "CITYTESTERS"},
              {"levelCodeB", "CITYLV15"},
              {"coins", "CITYCOINS1000"},
              {"levelPrefix", "LEVEL1_"}}},
            {"push", {{"appId", "id"}, {"senderNumber", "1"}}},
            {"storeLinks", {{"details", "market://details?id="}, {"webDetails", "https://s/"}}},
            {"gameServices", {{"leaderboard", "l"}, {"achievements", {"1", "2", "3", "4", "5"}}}}}
            .dump();
    }

    // Writes beside the data folder rather than inside it and returns the path as text, ready to
    // be passed as an option.
    std::string file(const std::string& name, const std::string& text) {
        auto path = dataDir().parent_path() / name;
        support::writeFile(path, text);
        return path.string();
    }
};

TEST_F(ServicesTest, PushDeliversANotificationAsTheServiceWould) {
    // The script's own quoting is undone first, so the data arrives as {"coins": 500}. The fourth
    // and fifth push commands are meant to fail, one on its event name and one on data that is an
    // array.
    auto result =
        run("frames 1\n"
            "push opened \"500 coins\" \"{\\\"coins\\\": 500}\"\n"
            "push received \"while playing\" \"{\\\"coins\\\": 500}\"\n"
            "push opened bare\n"
            "get int CoinsAvalaibleInGame\n"
            "push later x\n"
            "push opened x [1]\n");
    // Both an opened and a received push carried 500 coins. A total of 500 rather than 1000 shows
    // that just one of them was credited.
    EXPECT_EQ(result.value(0), 500);
    auto pushes = result.ofType("push");
    ASSERT_EQ(pushes.size(), 3u);
    EXPECT_EQ(pushes[0]["event"], "opened");
    EXPECT_EQ(pushes[0]["message"], "500 coins");
    // The number 500 reaches the game as the text "500".
    EXPECT_EQ(pushes[0]["data"], Json({{"coins", "500"}}));
    // A push without data reports null, not an empty object.
    EXPECT_TRUE(pushes[2]["data"].is_null());
    EXPECT_TRUE(result.logged("Push Opened=additiondataw={\"coins\":\"500\"} isActive=true"));
    auto errors = result.ofType("error");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0]["message"], "usage: push opened|received MESSAGE [DATA]");
    EXPECT_EQ(errors[1]["message"], "the data is not a JSON object: [1]");
}

TEST_F(ServicesTest, TheSettingsFileCanBeAnotherOne) {
    std::string script =
        "frames 1\ncall ZadaRudozez2015 onPromoCode MYCODE77\nget int UnloackedLevelsCount\n";
    // With the default settings MYCODE77 is not a valid code, so nothing is unlocked. This run
    // goes first because stored values last from run to run.
    EXPECT_EQ(run(script).value(0), 0);
    auto other = run(script, {"--service-settings", file("other.json", settings("MYCODE77"))});
    EXPECT_EQ(other.value(0), 35);

    auto missing = run(script, {"--service-settings", "/nonexistent/settings.json"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("--service-settings: cannot read"), std::string::npos);
}

TEST_F(ServicesTest, UnusableSettingsOrDocumentsRefuseToStart) {
    support::writeFile(contentDir() / "Services" / "ServiceSettings.txt", R"({"push": 1})");
    auto broken = run("frames 1\n");
    EXPECT_EQ(broken.status, 2);
    EXPECT_NE(broken.err.find("Services/ServiceSettings.txt: push: expected an object"),
              std::string::npos)
        << broken.err;

    // Valid settings are put back so that the second refusal can only be due to the document,
    // whose root element is never closed.
    support::writeFile(contentDir() / "Services" / "ServiceSettings.txt", settings("CITYLV35"));
    auto document = run("frames 1\n", {"--config-document", file("doc.xml", "<gameconfigs>")});
    EXPECT_EQ(document.status, 2);
    EXPECT_NE(document.err.find("--config-document: "), std::string::npos) << document.err;
}

TEST_F(ServicesTest, AGivenDocumentIsHeldByALocalFacadeThatTheLibraryReads) {
    auto result = run(
        "frames 1\n"
        "find LocalGameConfigs\n"
        "call ZadaRudozez2015 setMoreGames\n"
        "call ZadaRudozez2015 onMenuPageAdEvent\n"
        "call ZadaRudozez2015 downLoadNewGame\n",
        {"--config-document",
         file("doc.xml", R"(<gameconfigs><newgame packageID="com.maker.racer"/></gameconfigs>)")});
    EXPECT_EQ(result.status, 0);
    // The object holding the local facade is named gameConfigs, while the search is by the class
    // name LocalGameConfigs.
    EXPECT_EQ(result.ofType("found").at(0)["paths"], Json({"gameConfigs"}));
    EXPECT_TRUE(result.logged("gameConfigs: configuration document read"));
    // The address joins the details link from the settings, the packageID from the document and a
    // referrer.
    EXPECT_TRUE(
        result.logged("open URL market://details?id=com.maker.racer&referrer=Korbex2016_2lives"));
    EXPECT_EQ(result.sentCount("ADShowTost(Come back and Claim after installed the game)"), 1);
}

}  // namespace

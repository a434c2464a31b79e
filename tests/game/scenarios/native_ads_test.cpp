/*
 * Runs scripted sessions that pass native ad records to the menu, then checks what the player sees
 * and what the host is told. A loopback server stands in for the picture host, so the records
 * carry its URLs and an Image's sprite can be compared with the URL it came from. Each test builds
 * one script, runs it once and reads the results by index, so a new show, dump or get in a script
 * shifts the indices that the checks use. One test follows a card and an icon from showing to
 * closing; the other feeds in malformed records and failing pictures.
 */
#include "engine/web/loopback_server.hpp"
#include "scenario_fixture.hpp"
#include "support/test_png.hpp"

namespace scenario {
namespace {

// The host's native ads in the menu, their pictures served as a host's CDN would.
class NativeAdsTest : public ScenarioTest {
protected:
    NativeAdsTest() {
        // Files registered by bare name are requested under /files/, which is why the records ask
        // for /files/big.png.
        server.serve("big.png", support::png(64, 32));
        server.serve("icon.png", support::png(16, 16));
    }

    // The `native` command's argument: `record` as one quoted JSON text.
    static std::string quoted(const Json& record) { return Json(record.dump()).dump(); }

    // The sprite on the Image of the object at `path` in the n-th dump ("" for none).
    static std::string spriteOf(const Played& r, const std::string& path, std::size_t n = 0) {
        const Json dump = r.ofType("dump").at(n);
        for (const auto& object : dump["objects"])
            if (object["path"] == path)
                for (const auto& c : object["components"])
                    if (c["class"] == "Image")
                        return c["fields"]["sprite"].is_string() ? c["fields"]["sprite"] : "";
        // An empty slot also yields "", so without this failure a misspelt path would pass a check
        // that expects no sprite.
        ADD_FAILURE() << "no Image on " << path;
        return "";
    }

    // GoogleTest builds a new fixture for each test, so the request count starts from zero in
    // each.
    engine::webtest::LoopbackServer server;
};

const std::string kCard = "NativeAds/ADCanvasInfo/NativeAd/card/";
const std::string kMini = "NativeAds/ADCanvasIconInfo/Icon_NativeGroup/Icon_miniAD/";

TEST_F(NativeAdsTest, AnAdIsShownWithItsPicturesClickedAndClosed) {
    // The extra braces round the ad make adList an array holding one object; the pairs alone would
    // become an object.
    Json full = {{"code", 200},
                 {"adList",
                  {{{"adId", "A1"},
                    {"title", "City Racer"},
                    {"source", "Studio"},
                    {"clickBtnTxt", "Install"},
                    {"creativeType", 2},
                    {"imgUrlList", {server.url("/files/big.png")}}}}},
                 {"config", {{"closeBtnWidth", 40}, {"closeBtnHeight", 40}, {"closePosX", 516}}}};
    Json icon = {{"code", 200},
                 {"adList",
                  {{{"adId", "I9"}, {"icon", server.url("/files/icon.png")}, {"creativeType", 5}}}},
                 {"config", {{"closeBtnWidth", 30}, {"closeBtnHeight", 30}}},
                 {"icon", {{"type", 2}, {"horizontal", "right"}, {"vertical", "top"}}}};
    // The script has two dumps, card first and icon second, so the icon's sprite is read from dump
    // 1.
    Played r =
        run(returningPlayer() + "native " + quoted(full) + "\nsettle\nscreen\ndump\n" + "tap " +
            kCard + "AdImageGroup\n" + "tap " + kCard + "AdBtn\n" + "tap " + kCard +
            "AdCloseBtn/AdCloseIcon\n" + "show NativeAds/ADCanvasInfo/NativeAd\n" + "native icon " +
            quoted(icon) + "\nsettle\ndump\n" + "tap " + kMini + "Icon_miniAdImage\n" + "tap " +
            kMini + "Icon_miniAdCloseBtn/Icon_miniAdCloseIcon\n" +
            "show NativeAds/ADCanvasIconInfo/Icon_NativeGroup\n");
    // The message after << is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(r.ofType("error").empty()) << r.ofType("error").front();
    std::vector<std::string> reports;
    // Matching the id in parentheses leaves out the host messages that concern neither ad.
    for (const std::string& m : r.sent())
        if (m.find("(A1)") != std::string::npos || m.find("(I9)") != std::string::npos)
            reports.push_back(m);
    // The order counts: the card's three taps give four reports, because a click and startDownload
    // go out together.
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "reportAdShow(A1)", "reportAdClick(A1)", "reportAdClick(A1)",
                           "startDownload(A1)", "reportAdclose(A1)", "icon_reportAdShow(I9)",
                           "icon_reportAdClick(I9)", "icon_reportAdclose(I9)"}));
    EXPECT_EQ(spriteOf(r, kCard + "AdImageGroup/AdImage"), server.url("/files/big.png"));
    EXPECT_EQ(spriteOf(r, kMini + "Icon_miniAdImage", 1), server.url("/files/icon.png"));
    EXPECT_TRUE(r.logged("图片加载完成"));

    // What the screen shows of the card: its texts, and its buttons within reach.
    const Json screen = r.ofType("screen").at(0);
    std::set<std::string> texts, controls;
    for (const auto& t : screen["texts"]) texts.insert(t["text"]);
    for (const auto& c : screen["controls"]) controls.insert(c["path"]);
    for (const char* words : {"City Racer", "Studio", "Install"})
        EXPECT_TRUE(texts.contains(words));
    for (const char* part : {"AdBtn", "AdImageGroup", "AdCloseBtn/AdCloseIcon"})
        EXPECT_TRUE(controls.contains(kCard + part)) << part;

    EXPECT_EQ(r.shown(0)["active"], false);
    EXPECT_EQ(r.shown(1)["active"], false);
    // One request per picture: neither is fetched twice.
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(NativeAdsTest, BadRecordsAndPicturesShowOrReportNothingAndChangeNoStoredValue) {
    Json failing = {{"code", 200},
                    {"adList",
                     {{{"adId", "B2"},
                       {"creativeType", 8},
                       {"imgUrlList",
                        {server.url("/files/big.png"), server.url("/files/missing.png"),
                         server.url("/to-file"), "ftp://127.0.0.1/x.png"}}}}}};
    const std::string keys =
        "get int Brawns\nget int CoinsAvalaibleInGame\nget int UnloackedLevelsCount\n";
    std::string script = returningPlayer() + keys;
    // These arguments are quoted by hand because quoted() can only produce well-formed JSON, and
    // the second is cut off before its closing brace.
    for (std::string bad : {"\"\"", "\"{\\\"code\\\": 200\"", "\"[1, 2]\"",
                            "\"{\\\"code\\\": \\\"200\\\", \\\"adList\\\": []}\""})
        script += "native " + bad + "\nnative icon " + bad + "\n";
    script += "native card {}\nframes 2\nshow NativeAds/ADCanvasInfo/NativeAd\nnative " +
              quoted(failing) + "\nsettle\ndump\n" + keys;
    Played r = run(script);
    EXPECT_TRUE(r.logged("原生加载失败"));
    EXPECT_TRUE(r.logged("原生ICON加载失败"));
    // Bad records inside a valid command are logged, not raised as errors; the single error
    // belongs to "native card {}".
    ASSERT_EQ(r.ofType("error").size(), 1u);
    EXPECT_EQ(r.ofType("error")[0]["message"], "usage: native [icon] JSON");
    // This show ran before the B2 record was sent, so it proves the bad records left the card
    // hidden.
    EXPECT_EQ(r.shown(0)["active"], false);
    std::vector<std::string> reports;
    // "ownload" matches with either case of the first letter, so startDownload is caught too.
    for (const std::string& m : r.sent())
        if (m.find("report") != std::string::npos || m.find("ownload") != std::string::npos)
            reports.push_back(m);
    // An ad whose pictures partly fail still counts as shown, once.
    EXPECT_EQ(reports, std::vector<std::string>{"reportAdShow(B2)"});
    // The failed pictures stay empty, the one that came is shown, the URL past the slots is
    // not fetched.
    const std::string big = server.url("/files/big.png");
    EXPECT_EQ(spriteOf(r, kCard + "AdThreeGroup"), big);
    EXPECT_EQ(spriteOf(r, kCard + "AdThreeGroup/AdThreeImages[0]"), big);
    EXPECT_EQ(spriteOf(r, kCard + "AdThreeGroup/AdThreeImages[1]"), "");
    EXPECT_EQ(spriteOf(r, kCard + "AdThreeGroup/AdThreeImages[2]"), "");
    // The log line that starts a fetch must be absent, which tells a skipped URL from one that was
    // tried and failed.
    EXPECT_FALSE(r.logged("开始加载图片ftp://127.0.0.1/x.png"));

    const auto values = r.ofType("value");
    ASSERT_EQ(values.size(), 6u);
    // The three keys are read before and after the ads, so value i pairs with value i + 3, such as
    // 0 with 3.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(values[i]["key"], values[i + 3]["key"]);
        EXPECT_EQ(values[i]["value"], values[i + 3]["value"]) << values[i]["key"];
    }
}

}  // namespace
}  // namespace scenario

/*
 * Tests for the native ad path of the game bridge, from the host's JSON text to the card on screen
 * and the messages sent back. The first tests call the parser and the layout functions directly,
 * with no world. The card tests share a fixture that builds the full-screen and icon cards in a
 * world on first use, shows them records made from short JSON pieces, then checks active objects,
 * rects, sprites, the log and what the host was sent. Picture tests add a local web server and run
 * frames until downloads end. The last test drives the same cards by host calls, through the
 * receiver.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bridge_fixture.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_screen.hpp"
#include "engine/web/loopback_server.hpp"
#include "engine/web/web_client.hpp"
#include "game/bridge/native_ad_data.hpp"
#include "game/bridge/native_ad_layout.hpp"
#include "game/bridge/native_ad_views.hpp"
#include "support/test_png.hpp"

namespace {

using bridge_test::Sent;
using game::NativeMedia;
using Reports = std::vector<Sent>;

// Unknown members at the top level ("extra") and inside an ad ("unknown") are skipped rather than
// refused, so a host may send more than the game reads.
TEST(NativeAdRecord, ReadsEveryFieldAndLeavesAbsentOrNullOnesEmpty) {
    auto read = game::readNativeAd(R"({
        "code": 200, "extra": [1, {"x": 2}],
        "adList": [{"adId": "a7", "title": "T", "desc": "D", "source": "S", "icon": "http://i",
                    "imgUrlList": ["u1", "u2"], "videoUrlList": [], "videoRatio": ["16:9"],
                    "logoUrl": "L", "clickBtnTxt": "Go", "creativeType": 108,
                    "interactionType": 1, "unknown": true}],
        "config": {"closeBgBtn": true, "isTest": false, "isTextBtn": true, "closeBtnWidth": 40,
                   "closeBtnHeight": 30, "closePosX": -5, "closePosY": 6},
        "icon": {"type": 2, "horizontal": "left", "vertical": null, "horizontal_num": 10}})");
    // An assertion rather than an expectation, because the next line dereferences the optional
    // data and has to stop here when reading failed.
    ASSERT_TRUE(read) << read.error;
    const game::KVXNaviteAdData& d = *read.data;
    EXPECT_EQ(d.code, 200);
    ASSERT_EQ(d.adList.size(), 1u);
    const game::KVXNaviteAdItem& ad = d.adList[0];
    EXPECT_EQ(ad.adId, "a7");
    EXPECT_EQ(ad.imgUrlList, (std::vector<std::string>{"u1", "u2"}));
    EXPECT_EQ(ad.videoRatio, std::vector<std::string>{"16:9"});
    EXPECT_EQ(ad.creativeType, 108);
    EXPECT_EQ(ad.clickBtnTxt, "Go");
    EXPECT_TRUE(d.config.closeBgBtn && d.config.isTextBtn && !d.config.isTest);
    EXPECT_EQ(d.config.closePosX, -5);
    EXPECT_EQ(d.config.closeBtnHeight, 30);
    EXPECT_EQ(d.icon.type, 2);
    EXPECT_EQ(d.icon.horizontal, "left");
    // An explicit null reads like a missing member: the text stays empty. The number below it is
    // absent from the JSON and stays 0.
    EXPECT_EQ(d.icon.vertical, "");
    EXPECT_EQ(d.icon.horizontal_num, 10);
    EXPECT_EQ(d.icon.vertical_num, 0);

    // An object with no members is a valid record. Empty text is not, as the next test shows.
    auto empty = game::readNativeAd("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.data->code, 0);
    EXPECT_TRUE(empty.data->adList.empty());
    // The log's copy of a record reads back as the same record.
    auto again = game::readNativeAd(game::toJson(d).dump());
    ASSERT_TRUE(again);
    EXPECT_EQ(game::toJson(*again.data), game::toJson(d));
}

// Errors carry the path to the bad value, such as "adList[1]: imgUrlList[0]", with indexes counted
// from 0. One bad element deep in a list fails the whole record; nothing is returned in part.
TEST(NativeAdRecord, AWrongTypeOrAnythingPastTheLimitsFailsTheWholeRecord) {
    // Builds an array of 17 texts, one more than the 16 allowed. The spaces are plain JSON
    // whitespace and add no elements; the comma is left out before the first text only.
    std::string many = "[" + std::string(40, ' ');
    for (int i = 0; i < 17; ++i) many += std::string(i ? "," : "") + "\"u\"";
    many += "]";
    // Each `where` is a part of the expected message, not all of it. Whole numbers must also fit
    // the field: 3000000000 is refused although it has no fraction, since it is above 2147483647,
    // the largest 32-bit int.
    const struct {
        std::string json, where;
    } cases[] = {
        {"", "line 1"},
        {"[]", "expected an object"},
        {R"({"code": "200"})", "code: expected a whole number"},
        {R"({"code": 2.5})", "code: expected a whole number"},
        {R"({"code": 1e20})", "code: expected a whole number"},
        {R"({"code": 3000000000})", "code: expected a whole number"},
        {R"({"adList": {}})", "adList: expected an array"},
        {R"({"adList": [{"adId": 7}]})", "adList[0]: adId: expected a text"},
        {R"({"adList": [{}, {"imgUrlList": [1]}]})", "adList[1]: imgUrlList[0]: expected a text"},
        {R"({"config": {"isTest": "true"}})", "config: isTest: expected true or false"},
        {R"({"icon": {"horizontal_num": "1"}})", "icon: horizontal_num: expected a whole number"},
        {R"({"adList": [{"imgUrlList": )" + many + "}]}", "17 elements, more than 16"},
        {R"({"adList": [{"title": ")" + std::string(5000, 'x') + "\"}]}", "more than 4096"},
        {R"({"code": 200} x)", "line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json.substr(0, 80));
        auto read = game::readNativeAd(c.json);
        EXPECT_FALSE(read);
        EXPECT_NE(read.error.find(c.where), std::string::npos) << read.error;
    }
    // A record far over the byte limit is refused before it is parsed.
    EXPECT_FALSE(game::readNativeAd("[" + std::string(300 << 10, ' ') + "]"));
}

// The two flags differ on a list holding an empty URL. A row with needsList alone accepts it and
// the card shows without media, while needsFirst refuses the ad. The card test below shows this
// with types 7 and 2.
TEST(NativeAdLayout, TheMediaTableByCreativeType) {
    const struct {
        std::vector<int> types;
        NativeMedia media;
        bool needsList, needsFirst;
    } rows[] = {
        {{2, 3, 4, 102, 103, 104}, NativeMedia::BigImage, true, true},
        {{6, 9, 106, 109}, NativeMedia::VideoStill, true, true},
        {{7, 107}, NativeMedia::SmallImage, true, false},
        {{8, 108}, NativeMedia::ThreeImages, true, false},
        {{5, 105, 0, 1, 10, 101, -2, 200}, NativeMedia::None, false, false},
    };
    for (const auto& row : rows)
        for (int type : row.types) {
            // Names the type in a failure, since the expectations below run for every number of
            // every row.
            SCOPED_TRACE(type);
            EXPECT_EQ(game::mediaOf(type), row.media);
            EXPECT_EQ(game::needsPictureList(row.media), row.needsList);
            EXPECT_EQ(game::needsFirstPicture(row.media), row.needsFirst);
        }
}

// On a named edge the offset is counted inwards from that edge to the near side of the element, so
// half the element is added and the sign turns for right and top. For left/top with offsets 10 and
// 20: x = 10 + 50 = 60, y = -(20 + 25) = -45. With no edge named on an axis, the anchor is 0.5 and
// the offset is used as it is.
TEST(NativeAdLayout, IconPlacementByEdgesWithClamping) {
    // These sizes give the limits used below: 1024 - 50 = 974 across and 576 - 25 = 551 up or
    // down. Left with 2000 gives 2050, which is brought back to 974.
    const glm::vec2 element{100, 50}, screen{1024, 576};
    const struct {
        const char *horizontal, *vertical;
        int x, y;
        glm::vec2 anchor, position;
    } cases[] = {
        {"left", "top", 10, 20, {0, 1}, {60, -45}},
        {"left", "bottom", 10, 20, {0, 0}, {60, 45}},
        {"left", "middle", 10, 20, {0, 0.5f}, {60, 20}},
        {"right", "top", 10, 20, {1, 1}, {-60, -45}},
        {"right", "bottom", 10, 20, {1, 0}, {-60, 45}},
        {"right", "", 10, 20, {1, 0.5f}, {-60, 20}},
        {"centre", "top", 10, 20, {0.5f, 1}, {10, -45}},
        {"Left", "bottom", -10, 20, {0.5f, 0}, {-10, 45}},  // names match exactly
        {"", "", 10, 20, {0.5f, 0.5f}, {10, 20}},
        // Past the screen: back to (screen - half) on the side it went out.
        {"left", "top", 2000, 900, {0, 1}, {974, -551}},
        {"right", "bottom", 2000, 900, {1, 0}, {-974, 551}},
        {"", "", -5000, 5000, {0.5f, 0.5f}, {-974, 551}},
        {"", "", 974, -551, {0.5f, 0.5f}, {974, -551}},  // exactly at the limit stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.horizontal) + "/" + c.vertical + " " + std::to_string(c.x));
        game::KVXIconAd icon{.horizontal = c.horizontal,
                             .vertical = c.vertical,
                             .horizontal_num = c.x,
                             .vertical_num = c.y};
        game::IconPlacement placed = game::iconPlacement(element, icon, screen);
        // Exact comparison of floats holds here because every value is a whole number or 0.5,
        // which floats store without rounding.
        EXPECT_EQ(placed.anchor, c.anchor);
        EXPECT_EQ(placed.position, c.position);
    }
}

// The two cards built as content builds them, with every element in place.
class NativeAdCardTest : public bridge_test::BridgeTest {
protected:
    // Everything gets a rect at once, since the cards size and place their elements through
    // rect().
    engine::GameObject* element(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* o = world.createObject(name, parent);
        o->makeRect();
        return o;
    }
    engine::Image* image(const std::string& name, engine::GameObject* parent) {
        return element(name, parent)->addComponent<engine::Image>();
    }
    engine::Text* text(const std::string& name, engine::GameObject* parent) {
        return element(name, parent)->addComponent<engine::Text>();
    }

    // Fills the references both card types share. `root` is the parent of the elements and `owner`
    // carries the component. They are separate because the cards switch the root off to hide, and
    // the component sits on the canvas above it, which stays active.
    template <class Card>
    Card* build(engine::GameObject* root, engine::GameObject* owner) {
        auto* card = owner->addComponent<Card>();
        card->AdImageGroup = element("AdImageGroup", root);
        card->AdImage = image("AdImage", card->AdImageGroup.get());
        card->AdSmallGroup = element("AdSmallGroup", root);
        card->AdSmallImage = image("AdSmallImage", card->AdSmallGroup.get());
        // This group has an Image of its own besides the three below it. The picture test expects
        // the first URL's picture there as well as in AdThreeImages[0].
        card->AdThreeGroup = &image("AdThreeGroup", root)->gameObject();
        for (int i = 0; i < 3; ++i)
            card->AdThreeImages.push_back(
                image("AdThreeImages[" + std::to_string(i) + "]", card->AdThreeGroup.get()));
        card->AdVideoGroup = element("AdVideoGroup", root);
        card->Advideo = image("Advideo", card->AdVideoGroup.get());
        card->AdTextGroup = element("AdTextGroup", root);
        // The button needs an Image because the card tints it to mark the close area; the icon
        // below it is a plain element.
        card->AdCloseBtn = &image("AdCloseBtn", root)->gameObject();
        card->AdCloseIcon = element("AdCloseIcon", card->AdCloseBtn.get());
        card->AdSourceText = text("AdSourceText", root);
        card->AdTitle = text("AdTitle", root);
        return card;
    }

    // Builds the card on the first call and returns the same one afterwards. Until a test calls
    // this the world has no full card, which the receiver test relies on.
    game::ADCanvasInfo& full() {
        if (!full_) {
            engine::GameObject* canvas = element("ADCanvasInfo", nullptr);
            canvas->addComponent<engine::Canvas>();
            canvas->addComponent<engine::CanvasScaler>();
            engine::GameObject* root = element("NativeAd", canvas);
            // Starts hidden, so an active root later proves that a show call switched it on.
            root->setActive(false);
            full_ = build<game::ADCanvasInfo>(root, canvas);
            full_->NativeAd = root;
            full_->AdBtn = element("AdBtn", root);
            full_->AdBtnText = text("AdBtnText", full_->AdBtn.get());
            // One frame runs only after every reference is set, so the card never meets a frame
            // half wired.
            world.tick(1.0 / 60);
        }
        return *full_;
    }

    // Built like the full card, with one more level: the group holds the large form and the mini
    // form side by side, and the shared elements belong to the large one. Hiding the group hides
    // both forms.
    game::ADCanvasIconInfo& icon() {
        if (!icon_) {
            engine::GameObject* canvas = element("ADCanvasIconInfo", nullptr);
            engine::GameObject* root = element("Icon_NativeGroup", canvas);
            root->setActive(false);
            engine::GameObject* ad = element("Icon_NativeAd", root);
            // The sizes of the two forms enter the positions expected in the placement test, so
            // changing 300 x 126 or 110 x 110 changes those numbers too.
            ad->rect()->sizeDelta = {300, 126};
            icon_ = build<game::ADCanvasIconInfo>(ad, canvas);
            icon_->Icon_NativeGroup = root;
            icon_->Icon_NativeAd = ad;
            icon_->Icon_miniAD = element("Icon_miniAD", root);
            icon_->Icon_miniAD->rect()->sizeDelta = {110, 110};
            icon_->Icon_miniAdImage = image("Icon_miniAdImage", icon_->Icon_miniAD.get());
            icon_->Icon_miniAdCloseBtn =
                &image("Icon_miniAdCloseBtn", icon_->Icon_miniAD.get())->gameObject();
            world.tick(1.0 / 60);
        }
        return *icon_;
    }

    // A record of one ad; `ad` and `config` are JSON members added to the defaults.
    static game::KVXNaviteAdData record(const std::string& ad, const std::string& config = "",
                                        int code = 200, const std::string& iconRecord = "{}") {
        // The pieces are pasted in as text, so `ad` and `config` must be lists of members without
        // outer braces or a leading comma. `iconRecord` must be a complete object.
        auto read = game::readNativeAd(
            R"({"code": )" + std::to_string(code) +
            R"(, "adList": [{"adId": "ad1", "title": "Title", "source": "Maker", "clickBtnTxt": "Get")" +
            (ad.empty() ? "" : ", " + ad) + R"(}], "config": {)" + config + R"(}, "icon": )" +
            iconRecord + "}");
        // An ASSERT can't be used in a function that returns a value. On a parse failure the test
        // is marked failed and goes on with an empty record, which has no ads and so is not shown.
        EXPECT_TRUE(read) << read.error;
        return read.data.value_or(game::KVXNaviteAdData{});
    }

    // Keeps the order of sending and drops unrelated messages. "ownload" without its first letter
    // matches either case, so "startDownload" is found with or without the "icon_" prefix.
    std::vector<Sent> reports() const {
        std::vector<Sent> out;
        for (const Sent& s : host.sent)
            if (s.name.find("report") != std::string::npos ||
                s.name.find("ownload") != std::string::npos)
                out.push_back(s);
        return out;
    }

    // Frames until the card's downloads are answered; false past a bound.
    bool settle() {
        // A steady clock is not moved by changes of the system time, so the ten seconds are real
        // ones.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            world.web().waitIdle(std::chrono::milliseconds(20));
            world.tick(1.0 / 60);
        } while (world.web().busy() && std::chrono::steady_clock::now() < deadline);
        // Judged by the web client and not by the clock, so downloads that end in the very last
        // round still count as settled.
        return !world.web().busy();
    }

    // Empty until full() or icon() is first called.
    engine::Handle<game::ADCanvasInfo> full_;
    engine::Handle<game::ADCanvasIconInfo> icon_;
};

// A refused ad must leave no trace: the root inactive, no group on, the texts empty and no report
// sent.
TEST_F(NativeAdCardTest, EachMediaRowShowsItsGroupOrNothingWhenItsPictureIsMissing) {
    auto& card = full();
    // `group` is the one media group expected to be on; null means that all four are off, which
    // holds both for refused ads and for ads shown without media. A three-picture ad is shown with
    // two URLs as well.
    const struct {
        int type;
        std::string urls;
        bool shown;
        engine::GameObject* group;
    } cases[] = {
        {2, R"([""])", false, nullptr},  // a big image without its URL: not shown, not reported
        {104, "[]", false, nullptr},
        {9, R"([""])", false, nullptr},
        {7, R"([""])", true, nullptr},  // a small image goes on without media
        {7, "[]", false, nullptr},
        {8, "[]", false, nullptr},
        {5, "[]", true, nullptr},
        {0, R"(["x"])", true, nullptr},
        {3, R"(["x"])", true, card.AdImageGroup.get()},
        {106, R"(["x"])", true, card.AdVideoGroup.get()},
        {107, R"(["x"])", true, card.AdSmallGroup.get()},
        {108, R"(["x", "y"])", true, card.AdThreeGroup.get()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.urls);
        // Each case starts from a closed card. Without this a refused ad could pass or fail by
        // what the case before it left on screen. The host's messages are cleared after the close,
        // so only the show is counted.
        card.onCallNativeClose();
        host.sent.clear();
        bool shown = card.showNativeAD(record(R"("creativeType": )" + std::to_string(c.type) +
                                              R"(, "imgUrlList": )" + c.urls));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(card.NativeAd->activeSelf(), c.shown);
        EXPECT_EQ(reports(), c.shown ? Reports({{"reportAdShow", "ad1"}}) : Reports());
        for (engine::GameObject* group : {card.AdImageGroup.get(), card.AdSmallGroup.get(),
                                          card.AdThreeGroup.get(), card.AdVideoGroup.get()})
            EXPECT_EQ(group->activeSelf(), group == c.group) << group->name();
        EXPECT_EQ(card.AdTitle->text, c.shown ? "Title" : "");
        EXPECT_EQ(card.AdBtnText->text, c.shown ? "Get" : "");
    }
    // No ad available: nothing shown or reported, whatever the list holds.
    host.sent.clear();
    // Type 5 needs no picture and was shown above, so here the code 204 alone is the reason for
    // the refusal. The next line has the right code but no ads.
    EXPECT_FALSE(card.showNativeAD(record(R"("creativeType": 5)", "", 204)));
    EXPECT_FALSE(card.showNativeAD(game::readNativeAd(R"({"code": 200})").data.value()));
    EXPECT_TRUE(reports().empty());
}

// The second round shows a new record without closing the first, so it also checks that the tint
// of a test ad is taken off again.
TEST_F(NativeAdCardTest, TheCloseAreaIsSizedPlacedAndSeenOnlyOnATestAd) {
    auto& card = full();
    for (bool test : {true, false}) {
        card.showNativeAD(record(R"("creativeType": 5)",
                                 R"("closeBtnWidth": 40, "closeBtnHeight": 30, "closePosX": 500,
                                    "closePosY": 8, "isTest": )" +
                                     std::string(test ? "true" : "false")));
        const engine::RectTransform& rect = *card.AdCloseBtn->rect();
        EXPECT_EQ(rect.sizeDelta, glm::vec2(40, 30));
        // The record counts y downwards and the rect counts it upwards, so 8 becomes -8. x is
        // taken as it is.
        EXPECT_EQ(rect.anchoredPosition, glm::vec2(500, -8));
        glm::vec4 colour = card.AdCloseBtn->getComponent<engine::Image>()->color;
        // Only the alpha depends on isTest. On a normal ad the area keeps its size and place but
        // is fully transparent.
        EXPECT_EQ(colour, glm::vec4(0, 1, 34 / 255.f, test ? 120 / 255.f : 0.f));
    }
}

TEST_F(NativeAdCardTest, ClicksReportByTheirFlagsAndCloseReportsOnceTheHostsHideNot) {
    for (bool icon : {false, true}) {
        SCOPED_TRACE(icon ? "icon card" : "full card");
        // The cast gives both branches a common type; the two card classes are siblings, and the
        // conditional could not pick a reference type from them alone.
        game::NativeAdCard& card = icon ? static_cast<game::NativeAdCard&>(this->icon()) : full();
        std::string p = icon ? "icon_" : "";
        for (bool flags : {false, true}) {
            host.sent.clear();
            std::string set = flags ? "true" : "false";
            ASSERT_TRUE(
                card.showNativeAD(record(R"("creativeType": 5, "icon": "", "imgUrlList": ["x"])",
                                         R"("closeBgBtn": )" + set + R"(, "isTextBtn": )" + set)));
            // The order of these calls is the order of the expected messages. The first two, on
            // the background and the text group, report a click only when their flag in the config
            // is set.
            card.clickNativeCloseBg();
            card.clickNativeTextGroup();
            card.clickNativeBtn();
            card.onNativeDownload();
            card.onNativeClose();
            std::vector<Sent> expected{{p + "reportAdShow", "ad1"}};
            // Inserts two equal clicks, one for each flagged area. Both flags are always set
            // together here.
            if (flags) expected.insert(expected.end(), 2, {p + "reportAdClick", "ad1"});
            // Sent whatever the flags are. Names are compared exactly, including the small c in
            // "reportAdclose".
            expected.insert(expected.end(), {{p + "reportAdClick", "ad1"},
                                             {p + "startDownload", "ad1"},
                                             {p + "reportAdclose", "ad1"}});
            EXPECT_EQ(reports(), expected);
            EXPECT_FALSE(card.AdCloseIconBtn || card.AdTextGroupBtn);  // the close resets them
        }
        host.sent.clear();
        // The host's own hide, onCallNativeClose, sends no close report, unlike onNativeClose
        // above; it leaves only the log line.
        card.showNativeAD(record(R"("creativeType": 5)"));
        card.onCallNativeClose();
        EXPECT_EQ(reports(), Reports({{p + "reportAdShow", "ad1"}}));
        EXPECT_TRUE(logged.contains("关闭广告"));
    }
}

TEST_F(NativeAdCardTest, TheIconCardIsPlacedAndItsMiniModeShowsOnePicture) {
    auto& card = icon();
    // Set before the first show, because placement is held within the screen size.
    world.service<engine::UiScreen>().setSize({1024, 576});
    // Left without its closing brace so that the mini case can add a type to the same placement.
    const std::string placement = R"({"horizontal": "left", "vertical": "top",
                                      "horizontal_num": 10, "vertical_num": 20)";
    ASSERT_TRUE(card.showNativeAD(record(R"("creativeType": 5)", "", 200, placement + "}")));
    EXPECT_TRUE(card.Icon_NativeAd->activeSelf());
    EXPECT_FALSE(card.Icon_miniAD->activeSelf());
    EXPECT_EQ(card.Icon_NativeAd->rect()->anchorMin, glm::vec2(0, 1));
    // Half of 300 x 126 is 150 and 63, so left 10 gives 160 and top 20 gives -83. The mini form is
    // placed from its own size even while it is off: 10 + 55 = 65 and -(20 + 55) = -75.
    EXPECT_EQ(card.Icon_NativeAd->rect()->anchoredPosition, glm::vec2(160, -83));
    EXPECT_EQ(card.Icon_miniAD->rect()->anchoredPosition, glm::vec2(65, -75));

    // Mini: the item's icon, else the first picture; no picture at all shows nothing.
    const std::string mini = placement + R"(, "type": 2})";
    host.sent.clear();
    // Showing doesn't wait for the picture. The call succeeds and reports once the download has
    // been started, so no reachable server is needed here.
    ASSERT_TRUE(card.showNativeAD(
        record(R"("creativeType": 2, "icon": "", "imgUrlList": ["http://127.0.0.1:1/a.png"])",
               R"("closeBtnWidth": 20, "closeBtnHeight": 20, "isTest": true)", 200, mini)));
    EXPECT_TRUE(card.Icon_miniAD->activeSelf());
    EXPECT_FALSE(card.Icon_NativeAd->activeSelf());
    EXPECT_TRUE(logged.contains("开始加载图片http://127.0.0.1:1/a.png"));
    EXPECT_EQ(card.Icon_miniAdCloseBtn->rect()->sizeDelta, glm::vec2(20, 20));
    // With neither an icon nor pictures the mini form has nothing to show. The refused call also
    // hides the group that the ad before it had left on, and sends no second report.
    EXPECT_FALSE(card.showNativeAD(record(R"("creativeType": 5, "icon": "")", "", 200, mini)));
    EXPECT_FALSE(card.Icon_NativeGroup->activeSelf());
    EXPECT_EQ(reports(), Reports({{"icon_reportAdShow", "ad1"}}));
}

// The server outlives the world, so that the world's connections close before it stops.
struct Served {
    engine::webtest::LoopbackServer server;
};
// Bases are destroyed in the reverse of this order, so Served has to stay first. Swapped, the
// server would stop while the world still held connections to it.
class NativeAdPictureTest : public Served, public NativeAdCardTest {};

TEST_F(NativeAdPictureTest, ThePicturesComeOverTheWebAndAFailedOneLeavesItsImageEmpty) {
    server.serve("big.png", support::png(64, 32));
    server.serve("text.png", "not a picture");
    server.serve("huge.png", support::png(400, 400));
    auto& card = full();
    // The limit lies just above the size of the small picture, so that one passes and the 400 x
    // 400 one is refused. It is set before the show, which starts the downloads.
    card.pictureMaxBytes = int(support::png(64, 32).size()) + 16;
    const std::string urls =
        "[\"" + server.url("/files/big.png") + "\", \"" + server.url("/files/text.png") + "\", \"" +
        server.url("/files/huge.png") + "\", \"" + server.url("/files/missing.png") + "\", \"" +
        server.url("/to-file") + "\"]";
    ASSERT_TRUE(card.showNativeAD(record(R"("creativeType": 108, "imgUrlList": )" + urls)));
    ASSERT_TRUE(settle());
    // The first URL fills both the group's own Image and slot 0; slots 1 and 2 take the second and
    // third URLs. The list is longer than the three slots.
    auto* own = card.AdThreeGroup->getComponent<engine::Image>();
    ASSERT_NE(own->sprite, nullptr);
    EXPECT_EQ(own->sprite->size, glm::vec2(64, 32));
    ASSERT_NE(card.AdThreeImages[0]->sprite, nullptr);
    EXPECT_EQ(card.AdThreeImages[1]->sprite, nullptr);  // not a picture
    EXPECT_EQ(card.AdThreeImages[2]->sprite, nullptr);  // over the size limit
    EXPECT_TRUE(logged.contains("图片加载完成"));
    EXPECT_TRUE(logged.contains("请求完毕False"));
    // Pictures that fail don't take the ad down or change what is reported: it counts as shown
    // once.
    EXPECT_EQ(reports(), Reports({{"reportAdShow", "ad1"}}));

    // A picture still on its way when the next ad comes does not land on it.
    ASSERT_TRUE(card.showNativeAD(
        record(R"("creativeType": 2, "imgUrlList": [")" + server.url("/stall") + "\"]")));
    // The close comes while the server is still holding the answer back. Opening the gate first
    // would let the picture arrive in time and the check would prove nothing.
    card.onCallNativeClose();
    server.gate.open();
    EXPECT_FALSE(world.web().busy());  // closing the card dropped its download
    EXPECT_EQ(card.AdImage->sprite, nullptr);
}

// The order matters: the first two calls must come before full() and icon(), since they check what
// is logged when there is no card to show or hide.
TEST_F(NativeAdCardTest, TheReceiverShowsParsedRecordsAndRefusesTheRest) {
    addReceiver();
    hostCalls("callNaviteData", R"({"code": 200, "adList": [{"adId": "z"}]})");
    EXPECT_TRUE(logged.contains("请添加广告预制体"));
    hostCalls("hideIconNavite", "");
    EXPECT_TRUE(logged.contains("请添加ICON广告预制体"));
    auto& card = full();
    auto& small = icon();
    host.sent.clear();
    // Empty text, unfinished JSON, a wrong type and a list instead of an object. Each is refused
    // for both cards with a log line, with nothing sent to the host.
    for (const char* bad : {"", "{", R"({"code": "200"})", R"([1])"}) {
        hostCalls("callNaviteData", bad);
        hostCalls("callIconNaviteData", bad);
    }
    EXPECT_TRUE(logged.contains("原生加载失败"));
    EXPECT_TRUE(logged.contains("原生ICON加载失败"));
    EXPECT_TRUE(host.sent.empty());
    EXPECT_FALSE(card.NativeAd->activeSelf());

    hostCalls("callNaviteData", R"({"code": 200, "adList": [{"adId": "z", "creativeType": 5}]})");
    EXPECT_TRUE(card.NativeAd->activeSelf());
    hostCalls("hideNavite", "");
    EXPECT_FALSE(card.NativeAd->activeSelf());
    // This ad has no creativeType, so it reads as 0, which needs no pictures and is shown.
    hostCalls("callIconNaviteData", R"({"code": 200, "adList": [{"adId": "i"}]})");
    EXPECT_TRUE(small.Icon_NativeGroup->activeSelf());
    // Only the exact text "true" switches the group on; anything else tried here, even "True",
    // switches it off. Each round ends switched on, so the next text again has something to hide.
    for (const char* text : {"True", "", "false"}) {
        hostCalls("IconSetActive", text);
        EXPECT_FALSE(small.Icon_NativeGroup->activeSelf()) << text;
        hostCalls("IconSetActive", "true");
        EXPECT_TRUE(small.Icon_NativeGroup->activeSelf());
    }
    hostCalls("hideIconNavite", "");
    EXPECT_FALSE(small.Icon_NativeGroup->activeSelf());
    // Compares everything sent, not just the reports: hiding and switching by the host send
    // nothing back.
    EXPECT_EQ(host.sent, (Reports({{"reportAdShow", "z"}, {"icon_reportAdShow", "i"}})));
}

}  // namespace

/*
 * Checks the scene components that arrange themselves by what the host says. Views that follow the
 * channel record ask for it on their first frame, and the answer then sets insets, visibility or
 * the e-mail line. An answer serves one request, so a test gives as many answers as it expects
 * requests. The last two tests cover views that work without the record: one asks for an icon ad,
 * the other hides its view when told to.
 */
#include <gtest/gtest.h>

#include <string>

#include "bridge_fixture.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"
#include "game/bridge/channel_views.hpp"

using namespace game;
using bridge_test::BridgeTest;

namespace {

class ChannelViewsTest : public BridgeTest {
protected:
    // The receiver has to be there before a view's first frame: a channel request made without one
    // is dropped, and host calls are addressed to an object of its name.
    ChannelViewsTest() { addReceiver(); }

    // Lets the views take their first frame, then answers each request with `record`.
    void answerEvery(const std::string& record, int requests) {
        // The requests are made in this frame. An answer sent before it would find none waiting
        // and would only be stored.
        world.tick(1.0 / 60);
        for (int i = 0; i < requests; ++i) hostCalls("callChannel", record);
    }
};

TEST_F(ChannelViewsTest, AdaptScreenInsetsBySafeSize) {
    struct Case {
        bool portrait;
        glm::vec2 offsetMin, offsetMax;
        int hight, width;
    };
    for (Case c : {Case{false, {40, 0}, {-40, 0}, 0, 40}, Case{true, {0, 0}, {0, 40}, 40, 0}}) {
        SCOPED_TRACE(c.portrait ? "portrait" : "landscape");
        engine::GameObject* form = world.createObject("form");
        engine::RectTransform& rect = form->makeRect();
        // Stretched over the whole parent with no extra size, so that the landscape offsets of 40
        // and -40 read below are the inset itself.
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        auto* adapt = world.createObject("adapt")->addComponent<AdaptScreen>();
        adapt->formTransForm = engine::Handle<engine::GameObject>(form);
        adapt->IsPortrait = c.portrait;
        answerEvery(R"({"safeSize": 40})", 1);
        EXPECT_EQ(rect.offsetMin(), c.offsetMin);
        EXPECT_EQ(rect.offsetMax(), c.offsetMax);
        EXPECT_EQ(adapt->hight, c.hight);
        EXPECT_EQ(adapt->width, c.width);
    }
}

// One answer sets every marked object of its kind, those already hidden and
// those of other parents too; the other kind follows its own switch.
TEST_F(ChannelViewsTest, MarkedObjectsFollowTheirChannelSwitch) {
    engine::GameObject* panel = world.createObject("panel");
    engine::GameObject* icons[] = {world.createObject("icon"), world.createObject("icon", panel),
                                   world.createObject("icon", panel)};
    for (auto* icon : icons) icon->addComponent<AdShowIcon>();
    // Switched off before its first frame. The three answers below match the two active icons and
    // the side object, and this icon still has to follow.
    icons[2]->setActive(false);
    engine::GameObject* side = world.createObject("side");
    side->addComponent<AdShowSideBar>();

    answerEvery(R"({"showAdIcon": false, "showSideCard": true})", 3);
    for (auto* icon : icons) EXPECT_FALSE(icon->activeSelf());
    EXPECT_TRUE(side->activeSelf());

    // The new icon's first frame asks again, and the answer turns on the older icons along with
    // it, the ones hidden by the first round included.
    auto* late = world.createObject("late")->addComponent<AdShowIcon>();
    answerEvery(R"({"showAdIcon": true, "showSideCard": false})", 1);
    for (auto* icon : icons) EXPECT_TRUE(icon->activeSelf());
    EXPECT_TRUE(late->gameObject().activeSelf());
    EXPECT_TRUE(side->activeSelf()) << "only its own first frame asks";
}

// Each control shows exactly when its switch is on; the e-mail line names the address.
TEST_F(ChannelViewsTest, AdShowViewFollowsTheRecord) {
    auto* view = world.createObject("view")->addComponent<AdShowView>();
    // The controls are set before the first tick, because the answer to the request made there
    // switches them on or off.
    view->policyButton = world.createObject("policy")->addComponent<engine::Button>();
    view->moreButton = world.createObject("more")->addComponent<engine::Button>();
    view->resButton = world.createObject("logout")->addComponent<engine::Button>();
    view->emailText = world.createObject("mail")->addComponent<engine::Text>();
    answerEvery(R"({"ysclBtn": true, "moreGames": false, "showLogout": true, "showMail": true,
                    "mail": "help@example.com"})",
                1);
    EXPECT_TRUE(view->policyButton->gameObject().activeSelf());
    EXPECT_FALSE(view->moreButton->gameObject().activeSelf());
    EXPECT_TRUE(view->resButton->gameObject().activeSelf());
    EXPECT_TRUE(view->emailText->gameObject().activeSelf());
    EXPECT_EQ(view->emailText->text, "Email:help@example.com");

    // Leaves only what the clicks send, without onReady and the channel request.
    host.sent.clear();
    // The handlers are called by name and not through the buttons, so the one for the more button
    // sends although its button is hidden.
    for (const char* handler :
         {"OnClickPolicyButton", "OnClickMoreButton", "OnClickLogoutButton", "OnClickQuitButton"})
        view->classInfo().method(handler)->call(*view, "");
    EXPECT_EQ(host.sent, (std::vector<bridge_test::Sent>{{"YinSiZhengCe", ""},
                                                         {"ADShowMoreExciting", ""},
                                                         {"onLogout", ""},
                                                         {"ADShowQuit", ""}}));
}

TEST_F(ChannelViewsTest, AdShowNotBtnViewAsksForTheIconAdOnce) {
    world.createObject("icon ad")->addComponent<AdShowNotBtnView>();
    host.sent.clear();
    world.tick(1.0 / 60);
    // A second frame, to show that the request is not repeated.
    world.tick(1.0 / 60);
    EXPECT_EQ(host.sent, (std::vector<bridge_test::Sent>{{"showIconNavtive", "0_100"}}));
}

TEST_F(ChannelViewsTest, TheMaskHidesItsViewAtFirstAndWhenTheHostAsks) {
    engine::GameObject* view = world.createObject("view");
    // The mask sits on another object than its view, so it stays active to hear the host after it
    // has hidden the view.
    auto* mask = world.createObject("mask")->addComponent<JADMask>();
    mask->View = engine::Handle<engine::GameObject>(view);
    world.tick(1.0 / 60);
    EXPECT_FALSE(view->activeSelf());
    // Shown again by hand, or the last check would pass on what the first frame did.
    view->setActive(true);
    hostCalls("abMask", "whatever");
    EXPECT_FALSE(view->activeSelf());
}

}  // namespace

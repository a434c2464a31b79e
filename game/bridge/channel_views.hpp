#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace game {

struct ChannelObj;

// Fits a layout to the host's safe area once the channel record comes.
class AdaptScreen : public engine::Component {
public:
    static void describe(engine::ClassBuilder<AdaptScreen>& c);

    engine::Handle<engine::GameObject> formTransForm;  // the layout inset
    bool IsPortrait = false;
    int hight = 0;  // last inset applied in portrait
    int width = 0;  // last inset applied in landscape

    void start() override;
};

// Marks an object the channel shows or hides: `AdShowIcon` by "showAdIcon",
// `AdShowSideBar` by "showSideCard". Each asks on its first frame; the answer
// sets every marked object of its kind in the scenes.
class AdShowIcon : public engine::Component {
public:
    static void describe(engine::ClassBuilder<AdShowIcon>& c);
    void start() override;
    void ChengeShow(bool show);
};

// A side-card button also opens the host's side card when tapped.
class AdShowSideBar : public engine::Component {
public:
    static void describe(engine::ClassBuilder<AdShowSideBar>& c);
    void start() override;
    void ChengeShow(bool show);
    void OpenSideCard();
};

// A page's channel controls: the privacy, more-games and logout buttons and
// the e-mail line, each shown exactly when the channel says; its handlers are
// for the page's buttons to call by name.
class AdShowView : public engine::Component {
public:
    static void describe(engine::ClassBuilder<AdShowView>& c);

    engine::Handle<engine::Button> policyButton;
    engine::Handle<engine::Button> moreButton;
    engine::Handle<engine::Button> resButton;
    engine::Handle<engine::Text> emailText;

    void start() override;
    void OnClickPolicyButton();
    void OnClickMoreButton();
    void OnClickLogoutButton();
    void OnClickQuitButton();
};

// Asks the host for its icon native ad on its first frame.
class AdShowNotBtnView : public engine::Component {
public:
    static void describe(engine::ClassBuilder<AdShowNotBtnView>&) {}
    void start() override;
};

// The host's mask over the game: hidden from its first frame, and again
// whenever the host asks (the receiver's "abMask").
class JADMask : public engine::Component {
public:
    static void describe(engine::ClassBuilder<JADMask>& c);

    engine::Handle<engine::GameObject> View;

    void start() override { Show(); }
    void Show();
};

}  // namespace game

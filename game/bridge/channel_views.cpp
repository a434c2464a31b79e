/*
 * Components that shape the interface by the host's channel record. On start, the layout, icon,
 * side-bar and page components ask for the record through whenChannelAnswers and change their
 * objects when it arrives; until then the scene's own settings stand. The icon and side-bar
 * markers apply the answer to their whole kind, the others to the parts they hold. Button handlers
 * pass straight on to AdShow.
 */
#include "game/bridge/channel_views.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/bridge/channel.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/bridge/client_ide_system.hpp"
#include "game/bridge/safe_area.hpp"

namespace game {

namespace {

// Asks for the channel record for `asker`; an answer that comes once it is
// gone changes nothing.
template <class T, class Apply>
void whenChannelAnswers(T& asker, Apply apply) {
    // The callback holds a handle instead of a reference, because the asker may be destroyed, for
    // example by a scene change, before the answer comes.
    ClientIdeSystem::Control(asker.world(), ClientIde::ChannelInfo,
                             [self = engine::Handle<T>(&asker), apply](const ChannelObj& channel) {
                                 if (T* there = self.get()) apply(*there, channel);
                             });
}

// Every object of the scenes marked with `Marker`, active or not, shown or hidden.
template <class Marker>
void showMarked(engine::SceneTree& tree, bool show) {
    // Inactive objects are included, since a marker hidden by one answer could otherwise not be
    // shown again by a later one.
    for (Marker* marked : tree.findObjectsOfType<Marker>(true)) marked->ChengeShow(show);
}

}  // namespace

void AdaptScreen::describe(engine::ClassBuilder<AdaptScreen>& c) {
    c.field("formTransForm", &AdaptScreen::formTransForm)
        .field("IsPortrait", &AdaptScreen::IsPortrait)
        .field("hight", &AdaptScreen::hight)
        .field("width", &AdaptScreen::width);
}

void AdaptScreen::start() {
    whenChannelAnswers(*this, [](AdaptScreen& self, const ChannelObj& channel) {
        // With formTransForm empty, the component insets its own object. A form that is set but
        // has no rect does not fall back to it: nothing changes, and the stored inset stays as
        // well.
        engine::GameObject* form = self.formTransForm.get();
        engine::RectTransform* rect = form ? form->rect() : self.gameObject().rect();
        if (!rect) return;
        (self.IsPortrait ? self.hight : self.width) = channel.safeSize;
        insetBySafeArea(*rect, self.IsPortrait, channel.safeSize);
    });
}

// Nothing is registered: the marker has no fields to load and no method for buttons to call.
void AdShowIcon::describe(engine::ClassBuilder<AdShowIcon>&) {}

void AdShowIcon::start() {
    // With several markers in the scenes, each one's answer sets the whole group, so the last
    // answer decides.
    whenChannelAnswers(*this, [](AdShowIcon& self, const ChannelObj& channel) {
        showMarked<AdShowIcon>(self.tree(), channel.showAdIcon);
    });
}

void AdShowIcon::ChengeShow(bool show) {
    // Switches the whole object, with its children and other components, not just this marker.
    gameObject().setActive(show);
}

void AdShowSideBar::describe(engine::ClassBuilder<AdShowSideBar>& c) {
    c.method("OpenSideCard", &AdShowSideBar::OpenSideCard);
}

void AdShowSideBar::start() {
    whenChannelAnswers(*this, [](AdShowSideBar& self, const ChannelObj& channel) {
        showMarked<AdShowSideBar>(self.tree(), channel.showSideCard);
    });
}

void AdShowSideBar::ChengeShow(bool show) {
    gameObject().setActive(show);
}

void AdShowSideBar::OpenSideCard() {
    AdShow::AdSideBar(world());
}

// Scenes refer to these fields and handlers by the quoted names, so a renamed member must keep its
// string here.
void AdShowView::describe(engine::ClassBuilder<AdShowView>& c) {
    c.field("policyButton", &AdShowView::policyButton)
        .field("moreButton", &AdShowView::moreButton)
        .field("resButton", &AdShowView::resButton)
        .field("emailText", &AdShowView::emailText)
        .method("OnClickPolicyButton", &AdShowView::OnClickPolicyButton)
        .method("OnClickMoreButton", &AdShowView::OnClickMoreButton)
        .method("OnClickLogoutButton", &AdShowView::OnClickLogoutButton)
        .method("OnClickQuitButton", &AdShowView::OnClickQuitButton);
}

void AdShowView::start() {
    whenChannelAnswers(*this, [](AdShowView& self, const ChannelObj& channel) {
        // A page may leave out a control: an empty handle is skipped.
        auto show = [](auto& part, bool on) {
            if (part) part->gameObject().setActive(on);
        };
        show(self.policyButton, channel.ysclBtn);
        show(self.moreButton, channel.moreGames);
        show(self.resButton, channel.showLogout);
        show(self.emailText, channel.showMail);
        // The line is filled in even while hidden. Its label follows the language at the time of
        // the answer and is not renewed here if the language changes later.
        if (self.emailText) self.emailText->text = AdShow::AdMailLine(self.world(), channel.mail);
    });
}

void AdShowView::OnClickPolicyButton() {
    AdShow::AdYscl(world());
}

void AdShowView::OnClickMoreButton() {
    AdShow::AdMore(world());
}

void AdShowView::OnClickLogoutButton() {
    AdShow::AdLogout(world());
}

void AdShowView::OnClickQuitButton() {
    AdShow::AdQuit(world());
}

void AdShowNotBtnView::start() {
    ClientIdeSystem::Control(world(), ClientIde::iconNative, "0_100");
}

void JADMask::describe(engine::ClassBuilder<JADMask>& c) {
    // The outside name "HideView" is bound to Show(), which hides the view. The receiver's abMask
    // sends "HideView", so that string must stay.
    c.field("View", &JADMask::View).method("HideView", &JADMask::Show);
}

void JADMask::Show() {
    // Without a view there is nothing to hide, and the call does nothing.
    if (engine::GameObject* view = View.get()) view->setActive(false);
}

}  // namespace game

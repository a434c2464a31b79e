#include "game/bridge/channel_views.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/world/world.hpp"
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
    ClientIdeSystem::Control(asker.world(), ClientIde::ChannelInfo,
                             [self = engine::Handle<T>(&asker), apply](const ChannelObj& channel) {
                                 if (T* there = self.get()) apply(*there, channel);
                             });
}

// Every object of the scenes marked with `Marker`, active or not, shown or hidden.
template <class Marker>
void showMarked(engine::World& world, bool show) {
    for (Marker* marked : world.findObjectsOfType<Marker>(true)) marked->ChengeShow(show);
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
        engine::GameObject* form = self.formTransForm.get();
        engine::RectTransform* rect = form ? form->rect() : self.gameObject().rect();
        if (!rect) return;
        (self.IsPortrait ? self.hight : self.width) = channel.safeSize;
        insetBySafeArea(*rect, self.IsPortrait, channel.safeSize);
    });
}

void AdShowIcon::describe(engine::ClassBuilder<AdShowIcon>&) {}

void AdShowIcon::start() {
    whenChannelAnswers(*this, [](AdShowIcon& self, const ChannelObj& channel) {
        showMarked<AdShowIcon>(self.world(), channel.showAdIcon);
    });
}

void AdShowIcon::ChengeShow(bool show) {
    gameObject().setActive(show);
}

void AdShowSideBar::describe(engine::ClassBuilder<AdShowSideBar>&) {}

void AdShowSideBar::start() {
    whenChannelAnswers(*this, [](AdShowSideBar& self, const ChannelObj& channel) {
        showMarked<AdShowSideBar>(self.world(), channel.showSideCard);
    });
}

void AdShowSideBar::ChengeShow(bool show) {
    gameObject().setActive(show);
}

void JADMask::describe(engine::ClassBuilder<JADMask>& c) {
    c.field("View", &JADMask::View).method("HideView", &JADMask::Show);
}

void JADMask::Show() {
    if (engine::GameObject* view = View.get()) view->setActive(false);
}

}  // namespace game

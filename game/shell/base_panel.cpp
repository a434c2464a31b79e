/*
 * Takes a panel from creation through showing to hiding. awake secures an alpha group on the root
 * and on the first child and requests the channel record; start runs Init and then pops the
 * buttons. Showing and hiding queue tweens on the root, the content and the two groups, and the
 * end of the fade-out switches the object off and calls hideCellBack. comeBack undoes a hide in
 * progress by killing the tweens on those same targets. Deferred callbacks hold a Handle and look
 * the panel up again, because it may be gone when they run.
 */
#include "game/shell/base_panel.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/channel.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/bridge/client_ide_system.hpp"
#include "game/bridge/safe_area.hpp"
#include "game/shell/button_anime.hpp"

namespace game {

using engine::Ease;
using engine::TimeStream;

void BasePanel::describe(engine::ClassBuilder<BasePanel>& c) {
    c.field("OpenButtnAnime", &BasePanel::OpenButtnAnime)
        .field("fadeTime", &BasePanel::fadeTime)
        .field("rectTransform", &BasePanel::rectTransform)
        .field("formTransForm", &BasePanel::formTransForm)
        .field("IsPortrait", &BasePanel::IsPortrait)
        .field("buttons", &BasePanel::buttons)
        .field("canvasGroup", &BasePanel::canvasGroup)
        .field("panelCanvasGroup", &BasePanel::panelCanvasGroup)
        .field("hight", &BasePanel::hight)
        .field("width", &BasePanel::width)
        .method("ShowPanel", &BasePanel::ShowPanel)
        .method("PanelFadeIn", &BasePanel::PanelFadeIn)
        .method("PanelFadeOut", &BasePanel::PanelFadeOut);
}

namespace {

// Reuses a group the template already carries, so an object never gets a second one from here.
engine::AlphaGroup* alphaGroupOf(engine::GameObject& object) {
    auto* group = object.getComponent<engine::AlphaGroup>();
    return group ? group : object.addComponent<engine::AlphaGroup>();
}

}  // namespace

void BasePanel::awake() {
    panelCanvasGroup = alphaGroupOf(gameObject());
    // A panel without children keeps canvasGroup as it was, which is why later uses test it first.
    if (engine::GameObject* first = gameObject().child(0)) canvasGroup = alphaGroupOf(*first);
    ClientIdeSystem::Control(world(), ClientIde::ChannelInfo,
                             [self = engine::Handle<BasePanel>(this)](const ChannelObj& channel) {
                                 if (BasePanel* panel = self.get()) panel->applySafeArea(channel);
                             });
}

void BasePanel::start() {
    Init();
    ButtonsAnime();
}

// The wired formTransForm wins over the first child. The result is null when there is neither, so
// callers check it.
engine::GameObject* BasePanel::content() const {
    if (formTransForm) return formTransForm.get();
    return gameObject().child(0);
}

// The orientation picks the field that remembers the inset: a safeSize of 80 goes to hight in
// portrait and leaves width alone. Without a rect nothing is recorded or moved.
void BasePanel::applySafeArea(const ChannelObj& channel) {
    engine::GameObject* form = content();
    engine::RectTransform* rect = form ? form->rect() : nullptr;
    if (!rect) return;
    (IsPortrait ? hight : width) = channel.safeSize;
    insetBySafeArea(*rect, IsPortrait, channel.safeSize);
}

void BasePanel::ShowPanel() {
    PanelFadeIn();
}

void BasePanel::HidePanel(std::function<void()> cellBack) {
    PanelFadeOut();
    // The completion callback reads this member when it runs, not when the fade is queued, so
    // storing it after PanelFadeOut still reaches that fade.
    hideCellBack = std::move(cellBack);
}

// Fading in and the pop run in real time, so a panel that stops time still
// appears.
void BasePanel::PanelFadeIn() {
    // A finished fade-out leaves the object inactive, so showing it again has to start here.
    gameObject().setActive(true);
    auto& tweens = tweensOf(world());
    for (auto* group : {panelCanvasGroup.get(), canvasGroup.get()}) {
        if (!group) continue;
        group->setAlpha(0.f);
        tweens.fade(group, 1.f, 0.3f).timeStream(TimeStream::Real);
    }
    engine::GameObject* form = content();
    if (!form) return;
    if (auto* rect = form->rect()) rect->anchoredPosition = {0.f, 0.f};
    // The pop takes 0.1 + 0.12 + 0.1 = 0.32 seconds, about as long as the fade. No start scale is
    // set, so the first leg grows from whatever the content has, which is zero after a completed
    // shrink.
    tweens.sequence(form)
        .append(tweens.scale(form, glm::vec3(1.5f), 0.1f))
        .append(tweens.scale(form, glm::vec3(0.8f), 0.12f))
        .append(tweens.scale(form, glm::vec3(1.0f), 0.1f))
        .timeStream(TimeStream::Real);
}

// The slide and the shrink run in real time; the alpha fade, whose end removes
// the panel, runs in game time, so a panel hidden while time stands still is
// removed only once time runs again.
void BasePanel::PanelFadeOut() {
    auto& tweens = tweensOf(world());
    if (canvasGroup) canvasGroup->setAlpha(1.f);
    if (engine::GameObject* form = content()) {
        if (auto* rect = form->rect()) {
            // The slide always begins at the resting position, even when an earlier move left the
            // content elsewhere. The shrink ends at 0.3 seconds, before the 0.5 second slide does.
            rect->anchoredPosition = {0.f, 0.f};
            tweens.anchorMove(form, {0.f, -1100.f}, 0.5f)
                .ease(Ease::OutQuint)
                .timeStream(TimeStream::Real);
        }
        form->transform().setLocalScale(glm::vec3(1.f));
        tweens.scale(form, glm::vec3(0.f), 0.3f).timeStream(TimeStream::Real);
    }
    // The sequence belongs to the root object, which lets comeBack cancel it with a kill on that
    // object. The second fade is joined, so both run side by side in 0.5 seconds.
    auto fade = tweens.sequence(&gameObject());
    if (panelCanvasGroup) fade.append(tweens.fade(panelCanvasGroup.get(), 0.f, 0.5f));
    if (canvasGroup) fade.join(tweens.fade(canvasGroup.get(), 0.f, 0.5f));
    fade.timeStream(TimeStream::Game).onComplete([self = engine::Handle<BasePanel>(this)] {
        BasePanel* panel = self.get();
        if (!panel) return;
        panel->gameObject().setActive(false);
        // Calling a copy keeps the function alive even if it destroys the panel or replaces
        // hideCellBack while running.
        if (auto done = panel->hideCellBack) done();
    });
}

void BasePanel::startHiding() {
    hiding_ = true;
    takeInput(false);
}

void BasePanel::comeBack() {
    auto& tweens = tweensOf(world());
    // Tweens die before the values are restored, since a live one would overwrite them on its next
    // step. Root, groups and content are each killed because each is a tween target of its own.
    tweens.kill(gameObject());
    // Dropped so that a later PanelFadeOut started without HidePanel does not call the cancelled
    // hide's callback.
    hideCellBack = nullptr;
    for (auto* group : {panelCanvasGroup.get(), canvasGroup.get()}) {
        if (!group) continue;
        tweens.kill(*group);
        group->setAlpha(1.f);
    }
    if (engine::GameObject* form = content()) {
        tweens.kill(*form);
        if (auto* rect = form->rect()) rect->anchoredPosition = {0.f, 0.f};
        form->transform().setLocalScale(glm::vec3(1.f));
    }
    hiding_ = false;
    takeInput(true);
}

void BasePanel::takeInput(bool on) {
    if (panelCanvasGroup) {
        panelCanvasGroup->interactable = on;
        panelCanvasGroup->blocksRaycasts = on;
    }
    setEnabled(on);
}

void BasePanel::ButtonsAnime() {
    if (buttons.empty() || !OpenButtnAnime) return;
    auto& tweens = tweensOf(world());
    for (const auto& handle : buttons) {
        engine::GameObject* button = handle.get();
        if (!button) continue;
        // Buttons start invisible and grow in game time, so they stay at zero scale while time
        // stands still.
        button->transform().setLocalScale(glm::vec3(0.f));
        tweens.scale(button, glm::vec3(1.f), fadeTime)
            .ease(Ease::OutBounce)
            .timeStream(TimeStream::Game)
            .onComplete([self = engine::Handle<engine::GameObject>(button)] {
                // ButtonAnime records its base scale when it starts, so it is added only once the
                // button is full size; added sooner it would take a scale from the middle of the
                // bounce. The check keeps a second entry animation from adding another.
                if (engine::GameObject* b = self.get(); b && !b->getComponent<ButtonAnime>())
                    b->addComponent<ButtonAnime>();
            });
    }
}

}  // namespace game

/*
 * Draws from nine boxes, each with a fixed prize, until none is left. dwIds holds the ids still
 * covered: Init() removes the boxes saved as opened, and OnDraw() removes each one it pays.
 * DrawBox() and AdDrawBox() are the free and the video way in, and both lead to drawOne(). Covers
 * and pictures are looked up by id, so Items and imgs must be listed in id order.
 */
#include "game/panels/gird_panel.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/field_codec.hpp"
#include "engine/log/log.hpp"
#include "engine/random/random.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/bridge/rewarded_video.hpp"
#include "game/shell/button_click.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

namespace {

// Even ids are coins and odd ones brawn, as GetDrawType() decides: box 3 pays 2 brawn, box 8 pays
// 2000 coins. The order here must stay in step with that function.
constexpr std::array kAmounts = {100, 1, 200, 2, 300, 3, 400, 4, 2000};  // by box id
constexpr Alert kAllCollected = {"恭喜已领取完全部九宫格奖励!",
                                 "Congratulations on receiving all the Nine Palaces rewards!"};

std::string openedKey(int id) {
    // One setting per box, for example GirdBox4; 1 means opened. Renaming the keys would cover
    // opened boxes again and let them pay twice.
    return "GirdBox" + std::to_string(id);
}

template <class T>
T* entry(const std::vector<engine::Handle<T>>& list, int id) {
    // Null for an id outside the list as well as for an empty slot, so a scene lacking a cover or
    // picture loses the visuals but not the prize.
    return id >= 0 && id < static_cast<int>(list.size()) ? list[id].get() : nullptr;
}

}  // namespace

void GirdItem::describe(engine::ClassBuilder<GirdItem>& c) {
    c.field("id", &GirdItem::id).field("state", &GirdItem::state).field("box", &GirdItem::box);
}

void GirdItem::UpdateState(int newState) {
    state = newState;
    // States other than 0 and 1 are stored but leave the cover as it is.
    if (box && (state == 0 || state == 1)) box->setActive(state == 0);
}

void GirdImg::describe(engine::ClassBuilder<GirdImg>& c) {
    c.field("id", &GirdImg::id)
        .field("type", &GirdImg::type)
        .field("state", &GirdImg::state)
        .field("reward", &GirdImg::reward);
}

void GirdImg::InitItem(const engine::Sprite* picture) {
    if (!reward) return;
    reward->sprite = picture;
    // Scaled to nothing so that a covered prize cannot be seen; a box opened earlier grows back at
    // once. The state must be set before this call.
    reward->gameObject().transform().setLocalScale(glm::vec3(0.f));
    if (state == 1) ShowImg();
}

// On unscaled time, so it grows whatever the time scale.
void GirdImg::ShowImg() {
    if (!reward) return;
    engine::GameObject& picture = reward->gameObject();
    tweensOf(world()).scale(&picture, glm::vec3(1.f), 1.f).timeStream(engine::TimeStream::Real);
    reward->setNativeSize();
}

Prize GirdPanel::prizeOf(int id) {
    // at() throws for an id outside 0 to 8; a negative one turns into a huge index and is caught
    // the same way.
    return {GetDrawType(id), kAmounts.at(static_cast<std::size_t>(id))};
}

void GirdPanel::describe(engine::ClassBuilder<GirdPanel>& c) {
    c.base<BasePanel>()
        .field("closeBtn", &GirdPanel::closeBtn)
        .field("openBtn", &GirdPanel::openBtn)
        .field("freeBtn", &GirdPanel::freeBtn)
        .field("Items", &GirdPanel::Items)
        .field("imgs", &GirdPanel::imgs)
        .field("sprites", &GirdPanel::sprites)
        .field("dwIds", &GirdPanel::dwIds)
        .field("drawCount", &GirdPanel::drawCount)
        .field("drawLimitCount", &GirdPanel::drawLimitCount)
        .method("DrawBox", &GirdPanel::DrawBox)
        .method("AdDrawBox", &GirdPanel::AdDrawBox);
}

void GirdPanel::Init() {
    auto& settings = settingsOf(world());
    for (const auto& item : Items) {
        if (!item) continue;
        item->state = settings.getInt(openedKey(item->id), 0);
        item->UpdateState(item->state);
        // Opened boxes leave the draw, so they cannot be drawn and paid again.
        if (item->state == 1) std::erase(dwIds, item->id);
    }
    for (const auto& img : imgs) {
        if (!img) continue;
        img->type = GetDrawType(img->id);
        img->state = settings.getInt(openedKey(img->id), 0);
        img->InitItem(GetImg(img->type));
    }
    onClick(closeBtn, [this] { UIManager::Instance(world()).HidePanel<GirdPanel>(); });
    // Hidden before the check below, which may show it again through offerVideo(); the other way
    // round, the video button would stay hidden.
    if (openBtn) openBtn->gameObject().setActive(false);
    onClick(openBtn, [this] { AdDrawBox(); });
    onClick(freeBtn, [this] { DrawBox(); });
    // Seven or fewer covered means at least two of the nine are open, so the free draws are over.
    // With one open, eight remain and the free button stays.
    if (dwIds.size() <= 7) offerVideo();
}

void GirdPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdOther(world());
}

const engine::Sprite* GirdPanel::GetImg(int type) const {
    // Falls back to null when the sprite list is too short for the type.
    std::size_t entry = type == Prize::Brawn ? 1 : 0;
    return entry < sprites.size() ? sprites[entry] : nullptr;
}

int GirdPanel::GetDrawType(int id) {
    return id == 1 || id == 3 || id == 5 || id == 7 ? Prize::Brawn : Prize::Coins;
}

void GirdPanel::DrawBox() {
    if (dwIds.empty()) {
        AdShow::AdAlert(world(), kAllCollected.ch, kAllCollected.en);
        return;
    }
    ++drawCount;
    // With a limit of 2, the first press draws, and the second draws and then swaps the free
    // button for the video one. Later presses would draw nothing.
    if (drawCount <= drawLimitCount) drawOne();
    if (drawCount == drawLimitCount) offerVideo();
}

void GirdPanel::AdDrawBox() {
    rewardedVideo(*this, "GirdDraw",
                  [this] {
                      // Checked when the reward arrives, not when the button is pressed, because
                      // drawOne() needs at least one covered box.
                      if (dwIds.empty())
                          AdShow::AdAlert(world(), kAllCollected.ch, kAllCollected.en);
                      else
                          drawOne();
                  },
                  {}, {"进行抽奖失败!", "Failed to draw lottery!"});
}

void GirdPanel::drawOne() {
    // Callers make sure dwIds is not empty. The id is copied out because OnDraw() erases it from
    // the list.
    int id = dwIds[randomOf(world()).range(0, static_cast<int>(dwIds.size()))];
    OnDraw(id);
    if (GirdItem* cover = entry(Items, id)) cover->UpdateState(1);
    if (GirdImg* picture = entry(imgs, id)) picture->ShowImg();
}

void GirdPanel::OnDraw(int dwId) {
    engine::World& w = world();
    Prize prize = prizeOf(dwId);
    log().info(rewardLine(prize));
    pay(w, prize);
    // Saved and flushed along with the payment, before the result is announced, so the next Init()
    // finds the box opened.
    settingsOf(w).setInt(openedKey(dwId), 1);
    settingsOf(w).flush();
    std::erase(dwIds, dwId);
    // The wallet's views follow it by themselves.
    announce(w, prize, nullptr);
}

void GirdPanel::offerVideo() {
    // One way only: nothing in this class brings the free button back.
    if (openBtn) openBtn->gameObject().setActive(true);
    if (freeBtn) freeBtn->gameObject().setActive(false);
}

}  // namespace game

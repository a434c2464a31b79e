/*
 * Shows a promotional picture named in the configuration document and opens its link when pressed.
 * awake registers the object and start calls init through invoke; init copies the link and the
 * picture address into the statics and starts download, which crops the picture and hands it to
 * the Image component. A press reaches AfterClick through invoke too, and does nothing until init
 * has stored a link.
 */
#include "game/services/exit_page_image.hpp"

#include <algorithm>

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/host/host.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/web/picture_sprite.hpp"
#include "engine/web/web_awaiter.hpp"
#include "engine/world/world_access.hpp"
#include "game/services/config_document.hpp"
#include "game/services/game_configs.hpp"
#include "game/services/values.hpp"

namespace game {

namespace {

// Looks the element up afresh on each call. No facade, no document and no such element all give
// the same empty result.
std::optional<ConfigElement> exitPromotion(engine::World& world) {
    gameConfigs* facade = gameConfigs::mee(world);
    const ConfigDocument* doc = facade ? facade->xmlDoc() : nullptr;
    return doc ? doc->first("exitpopupimg") : std::nullopt;
}

// The rectangle from the bottom left corner, as much of it as the picture has.
engine::Picture bottomLeft(const engine::Picture& picture, int width, int height) {
    engine::Picture part;
    part.width = std::min(width, picture.width);
    part.height = std::min(height, picture.height);
    // The bottom part is the last rows, at four bytes a pixel. A 400 by 200 picture cut to 300 by
    // 160 copies rows 40 to 199 and the first 1200 bytes of each.
    for (int row = picture.height - part.height; row < picture.height; ++row) {
        auto from = picture.rgba.begin() + std::ptrdiff_t(row) * picture.width * 4;
        part.rgba.insert(part.rgba.end(), from, from + std::ptrdiff_t(part.width) * 4);
    }
    return part;
}

}  // namespace

void ExitPageImage::describe(engine::ClassBuilder<ExitPageImage>& c) {
    // invoke finds these methods by name, so the strings must match those used in start and
    // onPointerDown.
    c.method("init", &ExitPageImage::init).method("AfterClick", &ExitPageImage::AfterClick);
}

ExitPageImage::Statics& ExitPageImage::statics(engine::World& world) {
    return treeOf(world).service<Statics>();
}

void ExitPageImage::awake() {
    statics(world()).obj = this;
}

void ExitPageImage::start() {
    invoke("init", 0);
}

void ExitPageImage::init() {
    std::optional<ConfigElement> promotion = exitPromotion(world());
    if (!promotion) return;
    Statics& s = statics(world());
    s.linkToTryMe = (*promotion)["linkto"];
    s.linkToTryMeImageLink = (*promotion)["img"];
    log().info("exit promotion: " + s.linkToTryMe);
    startRoutine(download());
}

engine::Routine ExitPageImage::download() {
    std::string url = statics(world()).linkToTryMeImageLink;
    log().info("exit picture: " + url);
    engine::WebResult result =
        co_await engine::webGet(webOf(world()), url, {.decodePicture = true});
    if (!result.ok || !result.picture) {
        // A failed download switches off the whole object, not only its image.
        gameObject().setActive(false);
        co_return;
    }
    // picture_ keeps the sprite alive; the Image is given only the bare pointer, so picture_ must
    // hold it for as long as it is shown.
    picture_ = engine::spriteOf(url, bottomLeft(*result.picture, kShownWidth, kShownHeight));
    if (auto* image = getComponent<engine::Image>()) image->sprite = picture_.get();
}

void ExitPageImage::onPointerDown(const engine::PointerEvent&) {
    invoke("AfterClick", 0);
}

void ExitPageImage::AfterClick() {
    std::optional<ConfigElement> promotion = exitPromotion(world());
    // A stored link of fewer than three characters counts as none. The link that is opened is read
    // from the document again.
    if (!promotion || characterCount(statics(world()).linkToTryMe) < 3) return;
    const std::string& link = (*promotion)["linkto"];
    log().info("exit promotion opened: " + link);
    // The analytics message is optional: without an H_Scroller object the link still opens.
    if (engine::GameObject* scroller = tree().find("H_Scroller"))
        scroller->sendMessage("pluginAnalytics", "exitpromo");
    hostOf(world()).openURL(link);
}

}  // namespace game

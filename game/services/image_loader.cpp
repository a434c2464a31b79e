/*
 * Takes the player from the loader scene to the menu scene, with a picture ad in between when the
 * host asks for one. A wanted picture is downloaded, turned into a sprite and shown; a tap on the
 * close button or on the view then closes it. With no ad, a failed download or a closed ad,
 * control ends in loadmenusomedelay, where AsyncOperationObj lets the scene load start once.
 * menuImg is set only while an ad is shown, and both taps and the button's placing depend on it.
 * The taps are connected in start.
 */
#include "game/services/image_loader.hpp"

#include <algorithm>

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/host/host.hpp"
#include "engine/json/read_json.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_screen.hpp"
#include "engine/web/picture_sprite.hpp"
#include "engine/web/url.hpp"
#include "engine/web/web_client.hpp"
#include "engine/world/world_access.hpp"
#include "game/services/android_calls.hpp"
#include "game/services/game_configs.hpp"
#include "game/services/values.hpp"

namespace game {

namespace {

// Kept as a service of the scene tree and filled in start, so mee finds no loader before that.
struct LiveImageLoader {
    engine::Handle<ImageLoader> mee;
};

// The text between a link's first and second "=": the click report's target.
std::string_view clickTarget(std::string_view link) {
    std::size_t first = link.find('=');
    if (first == std::string_view::npos) return {};
    std::string_view rest = link.substr(first + 1);
    // With no second "=" the search gives npos and the whole rest is taken: "?id=a.b" gives "a.b".
    return rest.substr(0, rest.find('='));
}

}  // namespace

void ImageLoader::describe(engine::ClassBuilder<ImageLoader>& c) {
    using L = ImageLoader;
    c.field("menuLevelName", &L::menuLevelName)
        .field("gamePackageName", &L::gamePackageName)
        .field("menuLevelLoadTime", &L::menuLevelLoadTime)
        .field("closeBtn", &L::closeBtn)
        .field("closeButtonIsLeftSide", &L::closeButtonIsLeftSide)
        .field("ProgressBar", &L::ProgressBar)
        .field("adView", &L::adView)
        .field("adPicture", &L::adPicture)
        .field("closeButton", &L::closeButton)
        // A host hands both texts as one JSON array: ["1", "https://.../ad.png"].
        .call("loadImageForMenuAd",
              [](L& loader, std::string_view json) {
                  engine::JsonReadResult parsed = engine::readJson(json);
                  const nlohmann::json* args = parsed ? &*parsed.value : nullptr;
                  // The size is tested before the elements are indexed, and both types before get,
                  // which throws on a value that is not a string.
                  if (args && args->is_array() && args->size() == 2 && (*args)[0].is_string() &&
                      (*args)[1].is_string())
                      loader.loadImageForMenuAd((*args)[0].get<std::string>(),
                                                (*args)[1].get<std::string>());
                  else
                      loader.log().warning(
                          "ImageLoader: loadImageForMenuAd wants [menuAdVal, imageToLoad]");
              })
        .method("menuClickFun", &L::menuClickFun)
        .method("loadmenusomedelay", &L::loadmenusomedelay)
        .method("tapThrough", &L::tapThrough);
}

ImageLoader* ImageLoader::mee(engine::World& world) {
    return treeOf(world).service<LiveImageLoader>().mee.get();
}

void ImageLoader::awake() {
    gameConfigs::statics(world()).gamePackageID = gamePackageName;
    // update overwrites the bar's scale, so the original is saved here for its y and z.
    if (ProgressBar) progressBarLocalScale = ProgressBar->transform().localScale();
}

void ImageLoader::start() {
    tree().service<LiveImageLoader>().mee = this;
    gameConfigs::statics(world()).gamePackageID = gamePackageName;
    if (!closeBtn) {
        log().warning("Hello...Pls add Close button image to the CloseBtn style in ImageLoader");
        hostOf(world()).call(AndroidCall::developerMessage, "Check: Close Button In ImageLoader.");
    }
    // The click handlers hold a handle instead of a bare pointer, so a click that arrives after
    // the loader is gone does nothing.
    engine::Handle<ImageLoader> self = this;
    if (closeButton)
        closeButton->onClick.add([self] {
            if (self) self->menuClickFun();
        });
    if (adView)
        if (auto* button = adView->getComponent<engine::Button>())
            button->onClick.add([self] {
                if (self) self->tapThrough();
            });
}

void ImageLoader::onDestroy() {
    if (www2) webOf(world()).cancel(www2);
}

void ImageLoader::loadImageForMenuAd(std::string_view menuAdVal, std::string_view imageToLoad) {
    // Text that cannot be read as a number counts as 0, so only a value of 1 goes on to the ad.
    if (decimalInteger(menuAdVal).value_or(0) != 1) return loadMenuAfterDelay();
    if (characterCount(imageToLoad) < 3) {
        // A wanted ad without a picture to show: the player goes on to the menu.
        log().warning("menu ad without a picture: \"" + std::string(imageToLoad) + "\"");
        return loadMenuAfterDelay();
    }
    // A request made while an ad is downloading or shown is dropped. This class does not clear the
    // flag after a failure or a close, so a loader downloads at most one picture.
    if (isShowingMenuAd) return;
    isShowingMenuAd = true;
    // The answer may come after this call has returned, and imageToLoad is only a view, so the
    // callback gets its own copy of the text.
    std::string url(imageToLoad);
    engine::Handle<ImageLoader> self = this;
    www2 = webOf(world()).get(url, {.decodePicture = true},
                              [self, url](const engine::WebResult& result) {
                                  if (self) self->downloaded(result, url);
                              });
}

void ImageLoader::downloaded(const engine::WebResult& result, const std::string& url) {
    // Without a decoded picture there is nothing to show or to close, so the menu loads at once,
    // without the wait of menuLevelLoadTime.
    if (!result.ok || !result.picture) {
        log().warning("menu ad picture failed: " + url);
        return loadmenusomedelay();
    }
    // picture_ owns the sprite. adPicture gets only a bare pointer below, so picture_ has to be
    // kept for as long as the picture is shown.
    picture_ = engine::spriteOf(url, std::move(*result.picture));
    engine::GameObject* marker = tree().createObject("menuImg");
    marker->transform().setPosition({0.f, 0.f, 11.f});
    // Scaled to nothing, the object shows nothing itself: its existence is the sign that an ad is
    // open.
    marker->transform().setLocalScale(glm::vec3(0.f));
    menuImg = marker;
    if (adPicture) adPicture->sprite = picture_.get();
    if (closeButton)
        if (auto* image = closeButton->getComponent<engine::Image>()) image->sprite = closeBtn;
    if (adView) adView->setActive(true);
}

void ImageLoader::update() {
    // The bar moves only between the start of the download and the start of the menu load. Its x
    // scale is the progress itself, 0.4 at 40 percent, whatever its x scale was before.
    if (!isShowingMenuAd || AsyncOperationObj || !www2 || !ProgressBar) return;
    float progress = std::clamp(webOf(world()).progress(www2), 0.f, 1.f);
    ProgressBar->transform().setLocalScale(
        {progress, progressBarLocalScale.y, progressBarLocalScale.z});
}

// The close button's place follows the screen's width, every frame the ad shows.
void ImageLoader::lateUpdate() {
    if (!menuImg || !closeButton) return;
    engine::RectTransform* rect = closeButton->gameObject().rect();
    if (!rect) return;
    int width = static_cast<int>(tree().service<engine::UiScreen>().size().x);
    glm::ivec4 box = closeButtonRect(width, closeButtonIsLeftSide);
    // Anchor and pivot are both the top left corner. The box counts y downwards and the canvas
    // upwards, hence the minus sign on box.y.
    rect->anchorMin = rect->anchorMax = {0.f, 1.f};
    rect->pivot = {0.f, 1.f};
    rect->anchoredPosition = {float(box.x), -float(box.y)};
    rect->sizeDelta = {float(box.z), float(box.w)};
}

glm::ivec4 ImageLoader::closeButtonRect(int screenWidth, bool leftSide) {
    // At a width of 1200 the left place is x = 100 and the right one 1200 - 100 = 1100. The box is
    // 80 wide, so on the right it ends at 1180, inside the screen.
    int x = leftSide ? screenWidth / 12 : screenWidth - screenWidth / 12;
    return {x, 10, screenWidth / 15, screenWidth / 15};
}

// Clearing menuImg makes the first tap the only one that counts: menuClickFun and tapThrough both
// return when it is null.
void ImageLoader::closeAd() {
    if (menuImg) tree().destroy(menuImg.get());
    menuImg = nullptr;
    if (adView) adView->setActive(false);
    setEnabled(false);
}

void ImageLoader::menuClickFun() {
    if (!menuImg) return;
    closeAd();
    loadmenusomedelay();
}

// A tap on the close button closes the ad and opens nothing.
void ImageLoader::tapThrough() {
    if (!menuImg) return;
    // A copy, because a referrer may be appended below and the shared setting has to keep its
    // value.
    std::string link = gameConfigs::statics(world()).menuAdClickLink;
    closeAd();
    if (characterCount(link) < 3) {
        log().info("no link with menu page add.");
        return loadMenuAfterDelay();
    }
    // The report goes out before the referrer is appended. Afterwards the text between the first
    // two "=" of "?id=a.b" would be "a.b&referrer" instead of "a.b".
    if (gameConfigs* facade = gameConfigs::mee(world()))
        facade->clickstorePHP(clickTarget(link), "menuad");
    // A link that already names a referrer keeps its own.
    if (link.find("referrer") == std::string::npos)
        link += "&referrer=" + engine::percentEncoded(gamePackageName) + "_menuad";
    hostOf(world()).openURL(link);
    loadmenusomedelay();
}

void ImageLoader::loadMenuAfterDelay() {
    // The text is the name under which describe registers the method, so the two have to change
    // together.
    if (menuLevelLoadTime > 0)
        invoke("loadmenusomedelay", menuLevelLoadTime);
    else
        loadmenusomedelay();
}

// Once: a second way to the menu finds it loading already.
void ImageLoader::loadmenusomedelay() {
    if (AsyncOperationObj) return;
    if (gameConfigs* facade = gameConfigs::mee(world())) facade->showAsyncLoader();
    gameConfigs::statics(world()).LoadedNextScene = true;
    // Set before the scene load, this turns away a delayed call that is still due and stops update
    // from moving the bar.
    AsyncOperationObj = true;
    loadScene(world(), menuLevelName);
}

}  // namespace game

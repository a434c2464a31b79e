/*
 * Turns the host's ad record into a card on screen and sends what the player does with it back to
 * the host. showNativeAD drives both kinds of card: it clears the card through the virtual
 * infoNative, fills in the shared texts and flags, lets the subclass's layOut place its own
 * elements and start the downloads, and then shows the root and reports. Pictures arrive later
 * through coroutines, so a card can be up before they do. Each report carries adId, which stays as
 * it is until another ad is shown.
 */
#include "game/bridge/native_ad_views.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_screen.hpp"
#include "engine/web/picture_sprite.hpp"
#include "engine/web/web_awaiter.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/bridge/client_ide_system.hpp"
#include "game/bridge/native_ad_data.hpp"
#include "game/bridge/native_ad_layout.hpp"

namespace game {

namespace {

// A null element is skipped, so callers can pass a handle's get() without a check of their own.
void setActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

void setText(engine::Text* text, const std::string& words) {
    if (text) text->text = words;
}

}  // namespace

// Called by each card's describe() with its own prefix, so "Icon_" makes the title "Icon_AdTitle".
// The two tap flags, adId, the picture limits and the methods take no prefix and have the same
// names on both cards.
template <class T>
void NativeAdCard::describeCard(engine::ClassBuilder<T>& c, const std::string& prefix) {
    c.field(prefix + "AdImageGroup", &NativeAdCard::AdImageGroup)
        .field(prefix + "AdImage", &NativeAdCard::AdImage)
        .field(prefix + "AdSmallGroup", &NativeAdCard::AdSmallGroup)
        .field(prefix + "AdSmallImage", &NativeAdCard::AdSmallImage)
        .field(prefix + "AdThreeGroup", &NativeAdCard::AdThreeGroup)
        .field(prefix + "AdThreeImages", &NativeAdCard::AdThreeImages)
        .field(prefix + "AdVideoGroup", &NativeAdCard::AdVideoGroup)
        .field(prefix + "Advideo", &NativeAdCard::Advideo)
        .field(prefix + "AdTextGroup", &NativeAdCard::AdTextGroup)
        .field(prefix + "AdCloseBtn", &NativeAdCard::AdCloseBtn)
        .field(prefix + "AdCloseIcon", &NativeAdCard::AdCloseIcon)
        .field(prefix + "AdSourceText", &NativeAdCard::AdSourceText)
        .field(prefix + "AdTitle", &NativeAdCard::AdTitle)
        .field("AdTextGroupBtn", &NativeAdCard::AdTextGroupBtn)
        .field("AdCloseIconBtn", &NativeAdCard::AdCloseIconBtn)
        .field("adId", &NativeAdCard::adId)
        .field("pictureMaxBytes", &NativeAdCard::pictureMaxBytes)
        .field("pictureSeconds", &NativeAdCard::pictureSeconds)
        .method("clickNativeBtn", &NativeAdCard::clickNativeBtn)
        .method("onNativeDownload", &NativeAdCard::onNativeDownload)
        .method("onNativeClose", &NativeAdCard::onNativeClose)
        .method("clickNativeCloseBg", &NativeAdCard::clickNativeCloseBg)
        .method("clickNativeTextGroup", &NativeAdCard::clickNativeTextGroup)
        .method("onCallNativeClose", &NativeAdCard::onCallNativeClose);
}

void NativeAdCard::infoNative() {
    stopAllRoutines();  // a picture of the last ad must not land on the next
    for (engine::GameObject* group :
         {AdImageGroup.get(), AdSmallGroup.get(), AdThreeGroup.get(), AdVideoGroup.get()})
        setActive(group, false);
    AdTextGroupBtn = false;
    AdCloseIconBtn = false;
    setText(AdSourceText.get(), "");
    setText(AdTitle.get(), "");
    std::vector<engine::Image*> images{AdImage.get(), AdSmallImage.get(), Advideo.get()};
    if (AdThreeGroup) images.push_back(AdThreeGroup->getComponent<engine::Image>());
    for (const auto& slot : AdThreeImages) images.push_back(slot.get());
    // The images hold bare pointers to sprites that pictures_ owns, so each is unhooked before
    // pictures_ lets the sprites go.
    for (engine::Image* image : images)
        if (image) image->sprite = nullptr;
    pictures_.clear();
}

// Gives up at the first obstacle: a code other than kAvailable, an empty adList, or a layOut that
// returns false. Only the first ad of the list is used, however many the record holds.
bool NativeAdCard::showNativeAD(const KVXNaviteAdData& data) {
    infoNative();
    // The replace handler puts a substitute character where a host string is not valid UTF-8; the
    // default handler would throw, and a log line would stop the ad.
    log().info(toJson(data).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    // An ad that cannot be shown leaves no card of an earlier one up.
    auto nothingShown = [this] {
        // Clears a second time because layOut may already have set texts, shown a group or started
        // a download before it failed.
        infoNative();
        setActive(root(), false);
        return false;
    };
    if (data.code != KVXNaviteAdData::kAvailable) return nothingShown();
    if (data.adList.empty()) {
        log().warning("native ad: code 200 with no ad in adList, nothing shown");
        return nothingShown();
    }
    const KVXNaviteAdItem& ad = data.adList.front();
    setText(AdSourceText.get(), ad.source);
    setText(AdTitle.get(), ad.title);
    AdTextGroupBtn = data.config.isTextBtn;
    AdCloseIconBtn = data.config.closeBgBtn;
    if (!layOut(data, ad)) return nothingShown();
    setActive(root(), true);
    // Set before the report, which sends adId along, and only once the ad is laid out, so a failed
    // one leaves the previous id in place.
    adId = ad.adId;
    report(reports_.show);
    return true;
}

// Shows one media group and starts its downloads, relying on infoNative having hidden all four
// groups before. With a list holding just "", type 2 (a big image) returns false, while type 7 (a
// small image) returns true and the card goes on with its texts alone. A type that mediaOf does
// not know needs no list and also returns true.
bool NativeAdCard::showMedia(const KVXNaviteAdItem& ad) {
    NativeMedia media = mediaOf(ad.creativeType);
    const std::vector<std::string>& urls = ad.imgUrlList;
    if (needsPictureList(media) && urls.empty()) return false;
    const std::string first = urls.empty() ? "" : urls.front();
    if (needsFirstPicture(media) && first.empty()) return false;
    switch (media) {
        case NativeMedia::BigImage:
            setActive(AdImageGroup.get(), true);
            loadPicture(first, AdImage);
            break;
        case NativeMedia::VideoStill:
            setActive(AdVideoGroup.get(), true);
            loadPicture(first, Advideo);
            break;
        case NativeMedia::SmallImage:
            if (first.empty()) break;  // the card goes on without media
            setActive(AdSmallGroup.get(), true);
            loadPicture(first, AdSmallImage);
            break;
        case NativeMedia::ThreeImages:
            setActive(AdThreeGroup.get(), true);
            // The first URL is loaded here and again for slot 0 below: three URLs with three slots
            // start four downloads.
            if (AdThreeGroup) loadPicture(first, AdThreeGroup->getComponent<engine::Image>());
            // URLs past the slots have nowhere to go.
            for (std::size_t i = 0; i < urls.size() && i < AdThreeImages.size(); ++i)
                loadPicture(urls[i], AdThreeImages[i]);
            break;
        case NativeMedia::None:
            break;
    }
    return true;
}

// Static and given its area, because the icon card uses it for two different areas, one for each
// of its modes.
void NativeAdCard::setUpCloseArea(engine::GameObject* area, const KVXNaviteAdData& data) {
    if (!area) return;
    const KVXADConfig& c = data.config;
    if (engine::RectTransform* rect = area->rect()) {
        rect->sizeDelta = {float(c.closeBtnWidth), float(c.closeBtnHeight)};
        // The host counts closePosY downwards while y grows upwards here, hence the sign: a
        // position of 10, 20 becomes (10, -20).
        rect->anchoredPosition = {float(c.closePosX), -float(c.closePosY)};
    }
    // Invisible unless the host marks the ad as a test.
    if (auto* image = area->getComponent<engine::Image>())
        image->color = {0.f, 1.f, 34.f / 255.f, c.isTest ? 120.f / 255.f : 0.f};
}

// With no image to fill, no download is started. The routine belongs to this component, so
// stopAllRoutines in infoNative ends it.
void NativeAdCard::loadPicture(const std::string& url, engine::Handle<engine::Image> image) {
    if (image) startRoutine(DonwoladPic(url, image));
}

// Both parameters are taken by value because the coroutine outlives the call that started it: a
// reference to the caller's string could dangle after the first wait, and the handle lets the
// image be looked up again when the answer is in.
engine::Routine NativeAdCard::DonwoladPic(std::string url, engine::Handle<engine::Image> image) {
    log().info("开始加载图片" + url);
    // A negative pictureMaxBytes counts as 0; converted directly to std::size_t it would become a
    // huge limit. The same limit is given to the download and to the decoding of the picture.
    engine::WebRequestOptions options{.decodePicture = true,
                                      .timeoutSeconds = pictureSeconds,
                                      .maxBytes = std::size_t(std::max(pictureMaxBytes, 0))};
    options.pictureLimits.maxBytes = options.maxBytes;
    log().info("请求中");
    engine::WebResult result = co_await engine::webGet(webOf(world()), url, options);
    log().info(std::string("请求完毕") + (result.ok ? "True" : "False"));
    if (!result.ok || !result.picture) {
        log().info(result.error + "-----------------");
        co_return;
    }
    auto sprite = engine::spriteOf(url, std::move(*result.picture));
    if (engine::Image* shown = image.get()) shown->sprite = sprite.get();
    // Keeps the sprite alive for as long as the image points to it, until the next infoNative.
    pictures_.push_back(std::move(sprite));
    log().info("图片加载完成");
}

void NativeAdCard::report(std::string_view message) {
    ClientIdeSystem::Control(world(), message, adId);
}

// An empty adId means that no ad has been shown yet, so there is nothing to report a click on. The
// taps on the texts and on the close area end up here too, when their flags allow it.
void NativeAdCard::clickNativeBtn() {
    log().info("点击广告");
    if (!adId.empty()) report(reports_.click);
}

void NativeAdCard::onNativeDownload() {
    log().info("点击下载按钮");
    if (!adId.empty()) report(reports_.download);
}

// infoNative leaves adId alone, so the report after it still names the ad being closed.
void NativeAdCard::onNativeClose() {
    log().info("关闭广告");
    setActive(root(), false);
    infoNative();
    report(reports_.close);
}

// The flag comes from the record's closeBgBtn and is false again after infoNative. This counts the
// tap as a click on the ad; it does not hide the card.
void NativeAdCard::clickNativeCloseBg() {
    log().info("点击关闭");
    if (AdCloseIconBtn) clickNativeBtn();
}

void NativeAdCard::clickNativeTextGroup() {
    log().info("点击文字");
    if (AdTextGroupBtn) clickNativeBtn();
}

void NativeAdCard::onCallNativeClose() {
    setActive(root(), false);
    infoNative();
}

// The messages are matched by position to show, click, download and close in Reports, so their
// order matters. Reports keeps only string views, so the texts must outlive the card.
ADCanvasInfo::ADCanvasInfo()
    : NativeAdCard({ClientIde::ReportAdShow, ClientIde::ReportAdClick, ClientIde::StartDownload,
                    ClientIde::ReportAdClose}) {}

void ADCanvasInfo::describe(engine::ClassBuilder<ADCanvasInfo>& c) {
    describeCard(c, "");
    c.field("NativeAd", &ADCanvasInfo::NativeAd)
        .field("AdBtn", &ADCanvasInfo::AdBtn)
        .field("AdBtnText", &ADCanvasInfo::AdBtnText);
}

void ADCanvasInfo::start() {
    fitCanvas();
}

// A square screen counts as landscape. A screen of 1080 by 1920 is portrait: the reference becomes
// 576 by 1024 and the width is matched.
void ADCanvasInfo::fitCanvas() {
    auto* scaler = getComponent<engine::CanvasScaler>();
    if (!scaler) return;
    glm::vec2 screen = tree().service<engine::UiScreen>().size();
    bool portrait = screen.y > screen.x;
    scaler->screenMatchMode = engine::ScreenMatchMode::MatchWidthOrHeight;
    scaler->referenceResolution = portrait ? glm::vec2(576, 1024) : glm::vec2(1024, 576);
    scaler->setMatchWidthOrHeight(portrait ? 0.f : 1.f);
}

// The base class does not know the button's text, so it is cleared here; showNativeAD reaches this
// override through the virtual call.
void ADCanvasInfo::infoNative() {
    NativeAdCard::infoNative();
    setText(AdBtnText.get(), "");
}

bool ADCanvasInfo::layOut(const KVXNaviteAdData& data, const KVXNaviteAdItem& ad) {
    fitCanvas();  // the screen may have turned since the first frame
    setText(AdBtnText.get(), ad.clickBtnTxt);
    setUpCloseArea(AdCloseBtn.get(), data);
    return showMedia(ad);
}

ADCanvasIconInfo::ADCanvasIconInfo()
    : NativeAdCard({ClientIde::IconReportAdShow, ClientIde::IconReportAdClick,
                    ClientIde::IconStartDownload, ClientIde::IconReportAdClose}) {}

void ADCanvasIconInfo::describe(engine::ClassBuilder<ADCanvasIconInfo>& c) {
    describeCard(c, "Icon_");
    c.field("Icon_NativeGroup", &ADCanvasIconInfo::Icon_NativeGroup)
        .field("Icon_NativeAd", &ADCanvasIconInfo::Icon_NativeAd)
        .field("Icon_miniAD", &ADCanvasIconInfo::Icon_miniAD)
        .field("Icon_miniAdImage", &ADCanvasIconInfo::Icon_miniAdImage)
        .field("Icon_miniAdCloseBtn", &ADCanvasIconInfo::Icon_miniAdCloseBtn)
        .field("Icon_miniAdCloseIcon", &ADCanvasIconInfo::Icon_miniAdCloseIcon);
}

// The mini picture is not among the images the base class clears, yet its sprite is owned by the
// same pictures_, so its pointer has to be dropped here as well.
void ADCanvasIconInfo::infoNative() {
    NativeAdCard::infoNative();
    setActive(Icon_miniAD.get(), false);
    setActive(Icon_NativeAd.get(), false);
    if (Icon_miniAdImage) Icon_miniAdImage->sprite = nullptr;
}

// Switches the whole group without clearing the ad or reporting anything.
void ADCanvasIconInfo::SetRootActive(bool active) {
    setActive(Icon_NativeGroup.get(), active);
}

// Both anchors are set to one point, and the size is read from sizeDelta. An element 200 wide at
// "left" with an offset of 20 gets anchor 0 and position 100 + 20 = 120; with an offset of 850 on
// a screen 1000 wide, 950 is brought back to 900.
void ADCanvasIconInfo::positionAssay(engine::GameObject* element, const KVXIconAd& icon) {
    engine::RectTransform* rect = element ? element->rect() : nullptr;
    if (!rect) return;
    IconPlacement placed =
        iconPlacement(rect->sizeDelta, icon, tree().service<engine::UiScreen>().size());
    rect->anchorMin = rect->anchorMax = placed.anchor;
    rect->anchoredPosition = placed.position;
}

// Both elements are placed whatever the mode, but only the one in use is switched on, and only
// once its content is known to be there.
bool ADCanvasIconInfo::layOut(const KVXNaviteAdData& data, const KVXNaviteAdItem& ad) {
    positionAssay(Icon_NativeAd.get(), data.icon);
    positionAssay(Icon_miniAD.get(), data.icon);
    log().info(toJson(data.icon).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (data.icon.type != kMini) {
        setUpCloseArea(AdCloseBtn.get(), data);
        if (!showMedia(ad)) return false;
        setActive(Icon_NativeAd.get(), true);
        return true;
    }
    setUpCloseArea(Icon_miniAdCloseBtn.get(), data);
    std::string url = ad.icon;
    // The mini mode ignores creativeType: it shows the ad's icon or, without one, the first
    // picture of the list. With neither, the ad is not shown.
    if (url.empty()) {
        if (ad.imgUrlList.empty()) return false;
        url = ad.imgUrlList.front();
    }
    loadPicture(url, Icon_miniAdImage);
    setActive(Icon_miniAD.get(), true);
    return true;
}

}  // namespace game

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/resources/resources.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

struct KVXNaviteAdData;
struct KVXNaviteAdItem;
struct KVXIconAd;

// What both native-ad cards hold and do: the host's ad laid out in the game's
// own elements, its pictures downloaded, and its shows, clicks, downloads and
// closes reported back by the ad's id. Content names each element like its
// field, with the card's prefix ("" or "Icon_").
class NativeAdCard : public engine::Component {
public:
    engine::Handle<engine::GameObject> AdImageGroup;
    engine::Handle<engine::Image> AdImage;
    engine::Handle<engine::GameObject> AdSmallGroup;
    engine::Handle<engine::Image> AdSmallImage;
    engine::Handle<engine::GameObject> AdThreeGroup;  // its own Image takes the first picture
    std::vector<engine::Handle<engine::Image>> AdThreeImages;
    engine::Handle<engine::GameObject> AdVideoGroup;
    engine::Handle<engine::Image> Advideo;  // shows the first picture as a still
    engine::Handle<engine::GameObject> AdTextGroup;
    engine::Handle<engine::GameObject> AdCloseBtn;  // the close area, sized by the host
    engine::Handle<engine::GameObject> AdCloseIcon;
    engine::Handle<engine::Text> AdSourceText;
    engine::Handle<engine::Text> AdTitle;

    // Whether a tap on the texts, or on the close area, counts as a click on the ad.
    bool AdTextGroupBtn = false;
    bool AdCloseIconBtn = false;
    std::string adId;  // of the ad shown last

    // A picture larger, or slower to come, than these is not shown.
    int pictureMaxBytes = 2 << 20;
    int pictureSeconds = 10;

    // Hides the media, clears the flags, texts and pictures, and drops the
    // downloads still under way.
    virtual void infoNative();
    // Shows the record's first ad and reports the show; false when nothing was
    // shown (no ad available, or the media it needs are missing).
    bool showNativeAD(const KVXNaviteAdData& data);

    void clickNativeBtn();
    void onNativeDownload();
    void onNativeClose();
    void clickNativeCloseBg();
    void clickNativeTextGroup();
    // The host's hide: no report.
    void onCallNativeClose();

    // A picture from `url` into `image`, when it comes; none on failure.
    engine::Routine DonwoladPic(std::string url, engine::Handle<engine::Image> image);

protected:
    struct Reports {
        std::string_view show, click, download, close;
    };
    explicit NativeAdCard(Reports reports) : reports_(reports) {}

    template <class T>
    static void describeCard(engine::ClassBuilder<T>& c, const std::string& prefix);

    virtual engine::GameObject* root() const = 0;
    // Lays out the ad's own part (texts, close area, media); false to show nothing.
    virtual bool layOut(const KVXNaviteAdData& data, const KVXNaviteAdItem& ad) = 0;

    // The media by creativeType into the groups above; false when they cannot be shown.
    bool showMedia(const KVXNaviteAdItem& ad);
    // Sizes, places and tints a close area by the record's config.
    static void setUpCloseArea(engine::GameObject* area, const KVXNaviteAdData& data);
    void loadPicture(const std::string& url, engine::Handle<engine::Image> image);

private:
    void report(std::string_view message);

    Reports reports_;
    std::vector<std::shared_ptr<const engine::Sprite>> pictures_;
};

// The full native-ad card.
class ADCanvasInfo : public NativeAdCard {
public:
    static void describe(engine::ClassBuilder<ADCanvasInfo>& c);

    ADCanvasInfo();

    engine::Handle<engine::GameObject> NativeAd;  // the root
    engine::Handle<engine::GameObject> AdBtn;
    engine::Handle<engine::Text> AdBtnText;

    void start() override;
    void infoNative() override;
    // Fits the canvas to the screen's shape: its width in portrait, its height in landscape.
    void fitCanvas();

protected:
    engine::GameObject* root() const override { return NativeAd.get(); }
    bool layOut(const KVXNaviteAdData& data, const KVXNaviteAdItem& ad) override;
};

// The smaller icon card, placed by the host against the screen's edges, with
// a mini mode that shows one picture.
class ADCanvasIconInfo : public NativeAdCard {
public:
    static void describe(engine::ClassBuilder<ADCanvasIconInfo>& c);

    ADCanvasIconInfo();

    engine::Handle<engine::GameObject> Icon_NativeGroup;  // the root
    engine::Handle<engine::GameObject> Icon_NativeAd;     // the card
    engine::Handle<engine::GameObject> Icon_miniAD;
    engine::Handle<engine::Image> Icon_miniAdImage;
    engine::Handle<engine::GameObject> Icon_miniAdCloseBtn;
    engine::Handle<engine::GameObject> Icon_miniAdCloseIcon;

    static constexpr int kMini = 2;  // icon.type

    void infoNative() override;
    void SetRootActive(bool active);
    // Anchors and places `element` by the host's edges and offsets.
    void positionAssay(engine::GameObject* element, const KVXIconAd& icon);

protected:
    engine::GameObject* root() const override { return Icon_NativeGroup.get(); }
    bool layOut(const KVXNaviteAdData& data, const KVXNaviteAdItem& ad) override;
};

}  // namespace game

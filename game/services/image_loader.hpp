#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/web/web_request.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class World;
struct Sprite;
struct WebResult;
}  // namespace engine

namespace game {

// The menu image ad on the loader scene: before the menu scene loads it may
// download an ad picture, shows it with a close button and a download bar,
// and offers a tap-through link. The ad is shown in `adView` (a canvas without a
// scaler, so the close button's place is in screen pixels), its picture in
// `adPicture`; a tap anywhere on the view but on the close button opens the ad.
class ImageLoader : public engine::Component {
public:
    static void describe(engine::ClassBuilder<ImageLoader>& c);

    // The live loader, or null.
    static ImageLoader* mee(engine::World& world);

    std::string menuLevelName = "EnterUrMenupageName";  // the scene after the ad
    std::string gamePackageName = "YouPackageName";     // this game's store package id
    int menuLevelLoadTime = 1;  // seconds before the menu loads when no ad shows; 0: at once
    const engine::Sprite* closeBtn = nullptr;  // the close button's picture
    bool closeButtonIsLeftSide = false;
    engine::Handle<engine::GameObject> ProgressBar;
    engine::Handle<engine::GameObject> adView;
    engine::Handle<engine::Image> adPicture;
    engine::Handle<engine::Button> closeButton;

    engine::Handle<engine::GameObject> menuImg;  // the shown ad, until it is closed
    engine::WebRequestId www2 = 0;
    bool isShowingMenuAd = false;
    bool AsyncOperationObj = false;  // the menu scene is loading
    glm::vec3 progressBarLocalScale{1.f};

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

    // The facade's request: `menuAdVal` "1" wants the ad at `imageToLoad`.
    void loadImageForMenuAd(std::string_view menuAdVal, std::string_view imageToLoad);
    void menuClickFun();
    void loadmenusomedelay();
    // A tap on the shown ad.
    void tapThrough();

    // The close button's box in screen pixels from the top left: x, y, width, height.
    static glm::ivec4 closeButtonRect(int screenWidth, bool leftSide);

private:
    void downloaded(const engine::WebResult& result, const std::string& url);
    void closeAd();
    void loadMenuAfterDelay();

    std::shared_ptr<const engine::Sprite> picture_;
};

}  // namespace game

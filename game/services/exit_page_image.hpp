#pragma once

#include <memory>
#include <string>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Routine;
class World;
struct Sprite;
}  // namespace engine

namespace game {

// The promotional picture on the exit page, from the configuration document's
// "exitpopupimg"; pressing it opens the promoted link.
class ExitPageImage : public engine::Component {
public:
    static void describe(engine::ClassBuilder<ExitPageImage>& c);

    // The class's static state, one per game instance.
    struct Statics {
        std::string linkToTryMe;
        std::string linkToTryMeImageLink;
        engine::Handle<ExitPageImage> obj;
    };
    static Statics& statics(engine::World& world);

    // The part of the downloaded picture shown, from its bottom left corner.
    static constexpr int kShownWidth = 300, kShownHeight = 160;

    void awake() override;
    void start() override;
    void onPointerDown(const engine::PointerEvent&) override;

    void init();
    void AfterClick();

private:
    engine::Routine download();

    std::shared_ptr<const engine::Sprite> picture_;
};

}  // namespace game

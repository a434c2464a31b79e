#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace engine {
class World;
}

namespace game {

// The social +1 button as the platform's button service keeps it: one button
// for a link, with a size, an annotation and a place at a screen edge.
struct PlusButton {
    enum class Size { Standard };
    enum class Annotation { Bubble };
    enum class Gravity { MiddleRight };

    std::string url;
    Size size = Size::Standard;
    Annotation annotation = Annotation::Bubble;
    Gravity gravity = Gravity::MiddleRight;
    glm::ivec2 position{0};
    bool visible = true;
    int refreshes = 0;
};

// Offers the +1 button for this game's store page.
class PlusButtonsAPIExample : public engine::Component {
public:
    static void describe(engine::ClassBuilder<PlusButtonsAPIExample>& c);

    // The live instance (registered on its first frame), or null.
    static PlusButtonsAPIExample* mee(engine::World& world);
    // Whether the button is to stay hidden; true until it is shown.
    static bool& isHidden(engine::World& world);

    std::string PlusUrl;  // the store's web page of a game, from the settings
    std::optional<PlusButton> button;

    void awake() override;
    void start() override;

    void CreatePlusButtons();
    void HideButtons();
    void ShoweButtons();
    void ChangePosPostButton(int x, int y);
    // The app goes to the background (true) or comes back (false).
    void OnApplicationPause(bool paused);
};

}  // namespace game

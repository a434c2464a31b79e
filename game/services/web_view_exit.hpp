#pragma once

#include <string>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace engine {
class World;
}

namespace game {

// The back key while the host's web views may be open: it closes the open
// one; with none open it marks the exit page open when its address is known,
// else leaves the level or the app.
class WebViewExit : public engine::Component {
public:
    static void describe(engine::ClassBuilder<WebViewExit>& c);

    // The exit page's address, copied from the facade.
    static std::string& ExitPageURL(engine::World& world);

    bool IsMoreGamesShowing = false;
    bool IsExitShowing = false;

    void update() override;
    void ShowExit();
};

}  // namespace game

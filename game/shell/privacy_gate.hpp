#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace game {

// The first scene: fits its canvas to the screen's orientation and opens the
// start scene at once. Its accept/decline dialog shows only when the host asks.
class JPrivacyPolicy : public engine::Component {
public:
    static void describe(engine::ClassBuilder<JPrivacyPolicy>& c);

    engine::Handle<engine::GameObject> view;  // the accept/decline dialog

    void start() override;
    void openGame();
    void showPPScene();
    void onEnter();  // accept
    void onExit();   // decline: the host's quit dialog
    void showPP();   // the policy text, shown by the host
};

}  // namespace game

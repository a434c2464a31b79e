#pragma once

#include <string_view>

#include "engine/audio/audio_source.hpp"
#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

// The classic coin store (scene "store"): three coin packs that only say which
// was pressed, and a way back to the menu.
class store : public engine::Component {
public:
    static void describe(engine::ClassBuilder<store>& c);

    engine::Handle<engine::AudioSource> storeclick;

    void Close();
    void Buy1() { pressed("buy1"); }
    void Buy2() { pressed("buy2"); }
    void Buy3() { pressed("buy3"); }

private:
    void pressed(std::string_view what);
};

}  // namespace game

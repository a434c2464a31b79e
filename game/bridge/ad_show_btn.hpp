#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

#include <string_view>

namespace game {

// The object whose AdShowBtn reports a win each time it shows.
inline constexpr std::string_view kLevelUnlockedPanel = "LevelUnlockedPanel";

// Ad points for a panel's buttons to call by name; on the object
// "LevelUnlockedPanel" it also tells the host of the win each time it shows.
class AdShowBtn : public engine::Component {
public:
    static void describe(engine::ClassBuilder<AdShowBtn>& c);

    void onEnable() override;

    void show_01();
    void show_05();
    void show_06();
    void show_08();
    void show_09();
    void showPause();
};

}  // namespace game

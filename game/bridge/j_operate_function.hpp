#pragma once

#include <string>
#include <string_view>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace game {

// Starts the game a host operation asks for ("Lucky bag rain", "Random
// props") by copying that game's starter template under its own object; the
// starter opens the game's panel and goes when the game ends.
class JOperateFunction : public engine::Component {
public:
    static void describe(engine::ClassBuilder<JOperateFunction>& c);

    std::string LBR;  // the lucky-bag-rain starter's template
    std::string RP;   // the random-props starter's template

    void AcceptOperate(std::string_view type);
};

}  // namespace game

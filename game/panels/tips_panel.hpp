#pragma once

#include <functional>
#include <vector>

#include "engine/resources/assets.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/shell/base_panel.hpp"

namespace game {

// The reward tip: the picture of what was won (coins or brawn), how many, and
// a button to take it.
class TipsPanel : public BasePanel {
public:
    static void describe(engine::ClassBuilder<TipsPanel>& c);

    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> countText;
    engine::Handle<engine::Button> getBtn;
    std::vector<const engine::Sprite*> sprites;  // 0 coins, 1 brawn
    std::function<void()> GetAction;             // runs once, when the prize is taken

    void Init() override;
    void ShowPanel() override;

    void UpdateContext(int type, int count, std::function<void()> callback);
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/resources/assets.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/panels/prize.hpp"
#include "game/shell/base_panel.hpp"

namespace game {

// The cover of one box of the nine-box draw.
class GirdItem : public engine::Component {
public:
    static void describe(engine::ClassBuilder<GirdItem>& c);

    int id = 0;
    int state = 0;  // 0 covered, 1 opened
    engine::Handle<engine::GameObject> box;

    void UpdateState(int newState);
    void InitItem() { UpdateState(state); }
};

// The prize picture under a box's cover; it grows into view once the box is open.
class GirdImg : public engine::Component {
public:
    static void describe(engine::ClassBuilder<GirdImg>& c);

    int id = 0;
    int type = Prize::Coins;
    int state = 0;  // 1 once opened
    engine::Handle<engine::Image> reward;

    void InitItem(const engine::Sprite* picture);
    void ShowImg();
};

// Nine covered boxes, each hiding a fixed prize that it pays once per
// install. Each opening of the panel gives two free draws while fewer than
// two boxes are open; after that a draw costs a video.
class GirdPanel : public BasePanel {
public:
    static void describe(engine::ClassBuilder<GirdPanel>& c);

    // What box `id` (0 to 8) pays.
    static Prize prizeOf(int id);

    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> openBtn;  // a draw for a video
    engine::Handle<engine::Button> freeBtn;
    std::vector<engine::Handle<GirdItem>> Items;           // by box id
    std::vector<engine::Handle<GirdImg>> imgs;             // by box id
    std::vector<const engine::Sprite*> sprites;            // 0 coins, 1 brawn
    std::vector<int> dwIds = {0, 1, 2, 3, 4, 5, 6, 7, 8};  // the boxes still covered
    int drawCount = 0;                                     // free draws of this opening
    int drawLimitCount = 2;

    void Init() override;
    void ShowPanel() override;

    const engine::Sprite* GetImg(int type) const;
    static int GetDrawType(int id);
    void DrawBox();
    void AdDrawBox();
    void OnDraw(int dwId);

private:
    void drawOne();
    void offerVideo();
};

}  // namespace game

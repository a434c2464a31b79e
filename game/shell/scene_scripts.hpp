#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace game {

// Each scene's script decides, on the scene's first frame, which panel shows
// and what the host hears.

class StartScene : public engine::Component {
public:
    void start() override;
};

class MenuScene : public engine::Component {
public:
    void start() override;
};

// Between a panel and a mission: the loading bar, then the mission that the
// stored level number names.
class LoadScene : public engine::Component {
public:
    static void describe(engine::ClassBuilder<LoadScene>& c);
    void start() override;
    void levelstart();
};

class GameScene : public engine::Component {
public:
    static void describe(engine::ClassBuilder<GameScene>& c);
    // The in-game panel shows as the scene is created, before any first frame.
    void awake() override;
    void start() override;
    void ShowAd();
};

// The starters of the two tap-reward games, which open their panel as they
// come (the host's operations make copies of them); `Show` opens it again.
class FDScene : public engine::Component {
public:
    static void describe(engine::ClassBuilder<FDScene>& c);
    void start() override { Show(); }
    void Show();
};

class FDYScene : public engine::Component {
public:
    static void describe(engine::ClassBuilder<FDYScene>& c);
    void start() override { Show(); }
    void Show();
};

// Keeps its object across scene loads.
class DontDestroy : public engine::Component {
public:
    void awake() override;
};

}  // namespace game

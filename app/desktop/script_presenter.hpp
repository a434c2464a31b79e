#pragma once

#include <filesystem>
#include <optional>

#include "app/desktop/frame_stats.hpp"
#include "app/desktop/host/dev_host.hpp"
#include "app/desktop/window.hpp"
#include "app/headless/driver.hpp"

namespace desktop {

class Renderer;
class SoundPlayer;

// Shows a script's frames in the window as the headless driver runs it, with
// the host's alerts as toasts, and saves its screenshots into a folder. The
// driver's own host answers the game, so a run goes as it does headless.
class ScriptPresenter final : public headless::Presenter {
public:
    ScriptPresenter(Window& window, Renderer& renderer, SoundPlayer& sound,
                    std::optional<std::filesystem::path> pictures, FrameStats& stats,
                    const std::string& language);

    void frame(engine::World& world) override;
    bool screenshot(engine::World& world, const std::string& name, std::string& error) override;
    bool closed() const override { return closed_; }
    void sent(std::string_view method, std::string_view argument) override;

private:
    void draw(engine::World& world);

    Window& window_;
    Renderer& renderer_;
    SoundPlayer& sound_;
    std::optional<std::filesystem::path> pictures_;
    FrameStats& stats_;
    DevHost toasts_;  // only shows alerts: it is told nothing else
    bool closed_ = false;
};

}  // namespace desktop

/*
 * Shows a scripted run in a window. Each frame drains the window's events, updates sound and
 * toasts, draws the world with the toasts on top, presents it and reports the scene's name to the
 * statistics. screenshot goes through the same draw without presenting, so the saved picture
 * includes the toasts.
 */
#include "app/desktop/script_presenter.hpp"

#include <system_error>

#include "app/desktop/audio/sound_player.hpp"
#include "app/desktop/render/renderer.hpp"
#include "engine/ui/ui_screen.hpp"
#include "engine/world/world.hpp"

namespace desktop {

ScriptPresenter::ScriptPresenter(Window& window, Renderer& renderer, SoundPlayer& sound,
                                 std::optional<std::filesystem::path> pictures, FrameStats& stats,
                                 const std::string& language)
    : window_(window),
      renderer_(renderer),
      sound_(sound),
      pictures_(std::move(pictures)),
      stats_(stats),
      toasts_({.language = language}) {}

void ScriptPresenter::sent(std::string_view method, std::string_view argument) {
    // Other methods are ignored here.
    if (method == "ADShowAlert" || method == "ADShowTost") toasts_.call(method, argument);
}

void ScriptPresenter::frame(engine::World& world) {
    // The script is the only input; the window only has to answer and close.
    SDL_Event event;
    // Empties the whole queue each frame; a quit request is only noted in closed_, and the frame
    // still completes.
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) closed_ = true;
    sound_.update(world);
    toasts_.update(world, world.time().unscaledDeltaTime());
    draw(world);
    window_.present();
    stats_.shown(world.activeScene().name());
}

void ScriptPresenter::draw(engine::World& world) {
    glm::ivec2 drawable = window_.drawableSize();
    // Set before drawing, so the UI has the window's current size in this very frame.
    world.service<engine::UiScreen>().setSize(drawable);
    renderer_.drawFrame(world, drawable);
    toasts_.draw(renderer_.overlay());
}

bool ScriptPresenter::screenshot(engine::World& world, const std::string& name,
                                 std::string& error) {
    // Without a picture directory a screenshot counts as done, and nothing is drawn.
    if (!pictures_) return true;
    std::error_code ec;
    std::filesystem::create_directories(*pictures_, ec);
    // A shown frame's buffer is gone: draw it again to read it.
    draw(world);
    auto file = *pictures_ / (name + ".png");
    if (!renderer_.saveScreenshot(file, window_.drawableSize())) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace desktop

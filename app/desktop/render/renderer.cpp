#include "app/desktop/render/renderer.hpp"

#include "app/desktop/render/screenshot.hpp"
#include "app/desktop/render/ui_renderer.hpp"
#include "app/desktop/render/world_renderer.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/world/world.hpp"

namespace desktop {

struct Renderer::State {
    explicit State(const std::filesystem::path& fontFile) : ui(fontFile) {}
    WorldRenderer world;
    UiRenderer ui;
};

Renderer::Renderer(const std::filesystem::path& fontFile)
    : state_(std::make_unique<State>(fontFile)) {}

Renderer::~Renderer() = default;

void Renderer::drawFrame(engine::World& world, glm::ivec2 drawable) {
    state_->ui.beginFrame(drawable);
    // Under a screen that hides it (the menu, a panel over the whole screen), the world and
    // its clear would be filled only to be covered.
    if (!state_->ui.addItems(engine::drawList(world))) state_->world.draw(world, drawable);
    state_->ui.drawAdded();
}

Painter& Renderer::overlay() {
    return state_->ui;
}

bool Renderer::saveScreenshot(const std::filesystem::path& file, glm::ivec2 drawable) const {
    return writeScreenshot(file, drawable);
}

}  // namespace desktop

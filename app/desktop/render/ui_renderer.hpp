#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "app/desktop/render/gl_objects.hpp"
#include "app/desktop/render/layer_cache.hpp"
#include "app/desktop/render/painter.hpp"
#include "app/desktop/render/shader_program.hpp"
#include "app/desktop/render/sprite_textures.hpp"
#include "app/desktop/render/text_textures.hpp"
#include "engine/ui/draw_list.hpp"

namespace desktop {

// The 2D part of a frame: textured and plain quads in window pixels, blended
// over what is there. It draws the UI canvases and is the Painter of overlays.
// A batch of quads is uploaded at once, and those in a row that share a
// texture are one draw call. Of a frame's canvases, what lies under an opaque
// quad over the whole screen is not drawn, and the bottom that stays as it was
// is copied from a LayerCache.
class UiRenderer final : public Painter {
public:
    explicit UiRenderer(const std::filesystem::path& fontFile);

    // Before a frame's 2D drawing, on a screen of `size` pixels.
    void beginFrame(glm::ivec2 size);
    // Images and texts, back to front, to be drawn by drawAdded. True when they hide all
    // that lies under them (an opaque quad over the whole screen), which need not be drawn.
    bool addItems(const std::vector<engine::DrawItem>& items);
    void drawAdded();
    void drawItems(const std::vector<engine::DrawItem>& items) {
        addItems(items);
        drawAdded();
    }

    glm::vec2 screenSize() const override { return screen_; }
    // How many texts have been set since this was made (each is kept while drawn).
    std::size_t textsSet() const { return texts_.setCount(); }
    // How many times the bottom of the canvases that stays as it was has been drawn again.
    std::size_t layersMade() const { return layer_.made(); }
    void fillRect(const engine::UiRect& rect, glm::vec4 color) override;
    void drawText(std::string_view text, const engine::UiRect& box, float pixelSize,
                  glm::vec4 color, engine::TextAlignment alignment) override;

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;  // premultiplied
    };
    void addQuad(GLuint texture, engine::UiRect rect, glm::vec2 uvMin, glm::vec2 uvMax,
                 glm::vec4 color, float degrees = 0.f);
    // How much a text's box is scaled from rest, its width at rest, and which text it is.
    struct TextZoom {
        glm::vec2 factor;
        float restWidth;
        const void* id = nullptr;
    };
    void addText(std::string_view text, const engine::UiRect& box, float pixelSize, glm::vec4 color,
                 engine::TextAlignment alignment, TextZoom zoom);
    void addImage(const engine::DrawItem& item);
    enum class Layers { Drawn, Kept };  // Kept: the frame's canvases, whose bottom may be kept
    void flush(Layers layers = Layers::Drawn);
    void drawQuads(std::size_t first, std::size_t end);

    std::optional<engine::UiRect> clip_;  // the item being added is cut to this box

    struct Program {
        Program(const char* vertex, const char* fragment)
            : shader(vertex, fragment), screenSize(shader.uniform("screenSize")) {}
        ShaderProgram shader;
        GLint screenSize;
    };
    Program textured_, plain_;  // plain: the quads of the white texture, fills
    GlVertexArray vertexArray_;
    GlBuffer vertexBuffer_;
    GlTexture white_;
    SpriteTextures sprites_;
    TextTextures texts_;
    glm::vec2 screen_{1.f};
    std::vector<Vertex> vertices_;          // six a quad
    std::vector<GLuint> textures_;          // one a quad
    std::optional<std::size_t> lastCover_;  // the last opaque quad over the whole screen
    LayerCache layer_;
};

// Where a text of `size` pixels sits in `box` for `alignment`, on whole pixels.
engine::UiRect placeText(const engine::UiRect& box, glm::vec2 size,
                         engine::TextAlignment alignment);

}  // namespace desktop

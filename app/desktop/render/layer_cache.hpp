#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "app/desktop/render/gl_objects.hpp"

namespace desktop {

// The bottom of a frame's 2D drawing kept as a picture while it stays as it was: under a
// panel popping in, the menu below is copied instead of drawn again, which spares a
// software renderer most of its fill. The quads it is given start with an opaque one
// over the whole screen, so what lies under them does not change the picture.
//
// A quad is known by its vertices' bytes and its texture; a run of them is kept once it
// has been the same for two frames in a row.
class LayerCache {
public:
    LayerCache() = default;
    ~LayerCache();
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    // How many of `quads` (each `quadBytes` of `vertices` and one texture) to copy from
    // the layer this frame; `render(count)` is called, with the layer bound to draw into,
    // when the layer has to be made again. 0: draw them all as usual.
    template <class Render>
    std::size_t use(std::span<const std::byte> vertices, std::span<const GLuint> textures,
                    std::size_t quadBytes, glm::ivec2 screen, Render&& render);
    // Copies the layer's picture into the framebuffer bound to draw into.
    void copy() const;
    // How many times a layer has been made.
    std::size_t made() const { return made_; }

private:
    struct Quads {
        std::vector<std::byte> vertices;
        std::vector<GLuint> textures;
        // How many of the first quads of `vertices`/`textures` are these.
        std::size_t matching(std::span<const std::byte> v, std::span<const GLuint> t,
                             std::size_t quadBytes) const;
    };
    void resize(glm::ivec2 screen);

    Quads previous_, kept_;
    std::size_t keptCount_ = 0, made_ = 0;
    glm::ivec2 size_{0};
    GLuint framebuffer_ = 0;  // made with the first layer
    GlTexture picture_;
};

template <class Render>
std::size_t LayerCache::use(std::span<const std::byte> vertices, std::span<const GLuint> textures,
                            std::size_t quadBytes, glm::ivec2 screen, Render&& render) {
    const std::size_t same = previous_.matching(vertices, textures, quadBytes);
    previous_.vertices.assign(vertices.begin(), vertices.end());
    previous_.textures.assign(textures.begin(), textures.end());
    const bool kept = keptCount_ > 0 && size_ == screen &&
                      kept_.matching(vertices, textures, quadBytes) >= keptCount_;
    // Kept and nothing more has settled on it: copy. Two quads or fewer are not worth it.
    if (kept && same <= keptCount_) return keptCount_;
    if (same <= 2) {
        keptCount_ = 0;
        return 0;
    }
    resize(screen);
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    render(same);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
    kept_.vertices.assign(vertices.begin(), vertices.begin() + same * quadBytes);
    kept_.textures.assign(textures.begin(), textures.begin() + same);
    keptCount_ = same;
    ++made_;
    return same;
}

}  // namespace desktop

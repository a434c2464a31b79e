/*
 * Holds the parts of LayerCache that do not depend on the render callback. `use` compares the
 * frame's quads through matching, and calls resize before it draws a layer again; copy then blits
 * the finished picture. resize and copy put back the framebuffer binding they change, because the
 * caller is drawing into its own.
 */
#include "app/desktop/render/layer_cache.hpp"

#include <algorithm>

namespace desktop {

LayerCache::~LayerCache() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

std::size_t LayerCache::Quads::matching(std::span<const std::byte> v, std::span<const GLuint> t,
                                        std::size_t quadBytes) const {
    // Stays within both lists, as either frame may have fewer quads.
    const std::size_t count = std::min(textures.size(), t.size());
    std::size_t n = 0;
    while (n < count && textures[n] == t[n] &&
           std::memcmp(vertices.data() + n * quadBytes, v.data() + n * quadBytes, quadBytes) == 0)
        ++n;
    return n;
}

void LayerCache::resize(glm::ivec2 screen) {
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    // `use` calls this for each remake, so storage is allocated again only when the screen size
    // changes.
    if (size_ == screen) return;
    size_ = screen;
    glBindTexture(GL_TEXTURE_2D, picture_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, screen.x, screen.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.id(),
                           0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
}

void LayerCache::copy() const {
    GLint source = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &source);
    // Only the read side is changed; the draw binding is the destination.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(source));
}

}  // namespace desktop

/*
 * Ties the lifetime of OpenGL names to C++ objects. GlObject holds the ownership rules once, and a
 * Kind supplies the matching pair of glGen and glDelete calls through static functions, so the
 * wrapper stores nothing but the name. Since construction already calls OpenGL, an object cannot
 * be made before there is a current context.
 */
#pragma once

#include <utility>

#include <epoxy/gl.h>

namespace desktop {

// An OpenGL object name owned like a unique_ptr: made on construction, deleted
// with it. Only while the context that made it is current.
template <class Kind>
class GlObject {
public:
    GlObject() : id_(Kind::create()) {}
    ~GlObject() {
        if (id_) Kind::destroy(id_);
    }
    // The source is left with 0, which its destructor skips, so the name is deleted once.
    GlObject(GlObject&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    // Swaps, so the name held here before is deleted when `other` goes, not at once.
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint id() const { return id_; }

private:
    GLuint id_;
};

struct GlBufferKind {
    static GLuint create() {
        GLuint id = 0;
        glGenBuffers(1, &id);
        return id;
    }
    static void destroy(GLuint id) { glDeleteBuffers(1, &id); }
};

struct GlVertexArrayKind {
    static GLuint create() {
        GLuint id = 0;
        glGenVertexArrays(1, &id);
        return id;
    }
    static void destroy(GLuint id) { glDeleteVertexArrays(1, &id); }
};

struct GlTextureKind {
    static GLuint create() {
        GLuint id = 0;
        glGenTextures(1, &id);
        return id;
    }
    static void destroy(GLuint id) { glDeleteTextures(1, &id); }
};

struct GlFramebufferKind {
    static GLuint create() {
        GLuint id = 0;
        glGenFramebuffers(1, &id);
        return id;
    }
    static void destroy(GLuint id) { glDeleteFramebuffers(1, &id); }
};

struct GlRenderbufferKind {
    static GLuint create() {
        GLuint id = 0;
        glGenRenderbuffers(1, &id);
        return id;
    }
    static void destroy(GLuint id) { glDeleteRenderbuffers(1, &id); }
};

using GlBuffer = GlObject<GlBufferKind>;
using GlVertexArray = GlObject<GlVertexArrayKind>;
using GlTexture = GlObject<GlTextureKind>;
using GlFramebuffer = GlObject<GlFramebufferKind>;
using GlRenderbuffer = GlObject<GlRenderbufferKind>;

}  // namespace desktop

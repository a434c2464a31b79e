#pragma once

#include <epoxy/gl.h>

namespace desktop {

// A linked GLSL program from a vertex and a fragment shader. Our shaders are
// part of the program, so one that does not build is a bug: the constructor
// throws std::runtime_error with the driver's log.
class ShaderProgram {
public:
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    GLuint id() const { return id_; }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_;
};

}  // namespace desktop

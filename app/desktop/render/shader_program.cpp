/*
 * Builds a GLSL program from two sources, fitting them to the current context on the way. The
 * constructor compiles each stage, links them and throws with the driver's log at the first
 * failure, having deleted what it made until then. Once built, the object owns just the program.
 */
#include "app/desktop/render/shader_program.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

namespace desktop {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(length > 0 ? length : 0, '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log;
}

// Our shaders are written for desktop OpenGL 3.3; OpenGL ES 3.0 takes them as
// they are once told its version and a float precision.
std::string forContext(const char* source) {
    constexpr std::string_view kDesktop = "#version 330 core\n";
    std::string text = source;
    // GLSL wants the version ahead of all else, so the line is replaced, not preceded. A source
    // that starts otherwise passes unchanged.
    if (!epoxy_is_desktop_gl() && text.starts_with(kDesktop))
        text.replace(0, kDesktop.size(), "#version 300 es\nprecision highp float;\n");
    return text;
}

GLuint compile(GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    std::string text = forContext(source);
    const char* chars = text.c_str();
    glShaderSource(shader, 1, &chars, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string log = infoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The vertex shader is a bare name that nothing else would delete when the fragment shader
        // fails.
        glDeleteShader(vertex);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    // While attached, the shaders are only marked for deletion; they go with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        // The log is read before its program is deleted, and deleted here because a constructor
        // that throws gets no destructor call.
        std::string log = infoLog(id_, true);
        glDeleteProgram(id_);
        throw std::runtime_error("shader program does not link: " + log);
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(id_);
}

}  // namespace desktop

/*
 * Compiles a vertex and a fragment shader and links them into one GL program. Build stores the
 * result only when both stages and the link succeed; on failure it logs the driver's text, frees
 * what it made and leaves the held program as it was.
 */
#include "Engine/Rendering/Gl/GlProgram.h"

#include <vector>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

GLuint Compile(const char* name, GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zero byte, so the text is a valid empty string when the driver has no log
        // to give.
        std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
        glGetShaderInfoLog(shader, length, nullptr, text.data());
        Log::Error("[Render] Shader {} ({}) failed to compile: {}", name,
                   stage == GL_VERTEX_SHADER ? "vertex" : "fragment", text.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (_program) glDeleteProgram(_program);
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
    // Both stages are compiled before either result is checked, so one run logs the errors of
    // both.
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL keeps an attached shader alive until its program is deleted, so only the program has to
    // be tracked from here on.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
        glGetProgramInfoLog(program, length, nullptr, text.data());
        Log::Error("[Render] Shader {} failed to link: {}", name, text.data());
        glDeleteProgram(program);
        return false;
    }
    _program = program;
    return true;
}

}  // namespace Engine

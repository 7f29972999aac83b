#pragma once

#include <string>

#include <epoxy/gl.h>

namespace Engine {

// A linked vertex + fragment program. Compile errors go to the log; the program is then invalid.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    bool Valid() const { return _program != 0; }
    void Use() const { glUseProgram(_program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

private:
    GLuint _program = 0;
};

}  // namespace Engine

/*
 * Collects 2D triangles on the CPU and sends them to GL in batches. The pending list holds one
 * texture and one clip at a time: a change of either, a write to or deletion of the queued
 * texture, or End makes Flush draw what is waiting. Begin sets the blend and depth state the
 * batches rely on. Initialize has to succeed before that, since it makes the programs, the vertex
 * layout and the white texture.
 */
#include "Engine/Rendering/Gl/GlPainter2D.h"

#include <cstddef>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Gl/GlShaders.h"

namespace Engine {

// Padding inside the vertex would break the stride and offsets that Initialize gives to GL.
static_assert(sizeof(Vertex2D) == 8 * sizeof(float), "Vertex2D is uploaded as is");

GlPainter2D::~GlPainter2D() {
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_white) glDeleteTextures(1, &_white);
}

bool GlPainter2D::Initialize() {
    if (!_program.Build("overlay", GlShaders::OVERLAY_VERTEX, GlShaders::OVERLAY_FRAGMENT) ||
        !_solidProgram.Build("solid overlay", GlShaders::OVERLAY_VERTEX, GlShaders::OVERLAY_SOLID_FRAGMENT))
        return false;
    _program.Use();
    // Uniform values stay with their program, so the sampler is set once; Flush binds the texture
    // to the same unit 0.
    glUniform1i(_program.Uniform("uTexture"), 0);
    _screenUniform = _program.Uniform("uScreen");
    _solidScreenUniform = _solidProgram.Uniform("uScreen");

    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, r)));
    glBindVertexArray(0);

    const unsigned char white[4] = {255, 255, 255, 255};
    // The id of this texture marks triangles drawn without one; Flush recognises it and switches
    // to the solid program, which needs no texture bound.
    _white = CreateTexture(1, 1, white).id;
    return _white != 0;
}

TextureHandle GlPainter2D::CreateTexture(int width, int height, const unsigned char* rgba) {
    if (width <= 0 || height <= 0) return {};
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Row 0 goes to t = 0, so v = 0 samples the top row of the caller's pixels.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {id, width, height};
}

void GlPainter2D::UpdateTexture(TextureHandle texture, int x, int y, int width, int height, const unsigned char* rgba) {
    if (!texture || width <= 0 || height <= 0) return;
    // In a texture 256 wide, x = 200 with width 64 would end at 264 and is refused as a whole, not
    // cut to fit.
    if (x < 0 || y < 0 || x + width > texture.width || y + height > texture.height) {
        Log::Warning("[Render] Texture update outside texture {}", texture.id);
        return;
    }
    if (texture.id == _pendingTexture) Flush();  // queued triangles must see the old pixels
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void GlPainter2D::DestroyTexture(TextureHandle texture) {
    if (!texture) return;
    // Queued triangles still name this texture, so they are drawn before it is deleted.
    if (texture.id == _pendingTexture) Flush();
    GLuint id = texture.id;
    glDeleteTextures(1, &id);
}

void GlPainter2D::DrawTriangles(TextureHandle texture, const Vertex2D* vertices, int vertexCount) {
    if (vertexCount <= 0 || !vertices) return;
    if (!_active) {
        // The flag is not reset, so the warning appears once in the painter's life, however many
        // triangles are dropped.
        if (!_warnedOutside) Log::Warning("[Render] 2D triangles drawn outside the overlay hook are dropped");
        _warnedOutside = true;
        return;
    }
    const GLuint id = texture ? texture.id : _white;
    if (id != _pendingTexture) {
        // Flush reads _pendingTexture, so the new id may be stored only after the old batch is
        // out.
        Flush();
        _pendingTexture = id;
    }
    _pending.insert(_pending.end(), vertices, vertices + vertexCount);
}

void GlPainter2D::SetClip(int x, int y, int width, int height) {
    // A width of 0 or less turns clipping off, and the other values then don't matter. A negative
    // height with a positive width becomes 0, which lets nothing through.
    const bool clipped = width > 0;
    if (clipped == _clipped && (!clipped || (_clip[0] == x && _clip[1] == y && _clip[2] == width && _clip[3] == height)))
        return;
    // What is queued belongs to the old clip and is drawn under it. Outside Begin and End the new
    // clip is only stored, and Begin applies it.
    Flush();
    _clipped = clipped;
    _clip[0] = x, _clip[1] = y, _clip[2] = width, _clip[3] = height < 0 ? 0 : height;
    if (_active) ApplyClip();
}

void GlPainter2D::ApplyClip() {
    if (_clipped) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(_clip[0], _clip[1], _clip[2], _clip[3]);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void GlPainter2D::Begin(int width, int height) {
    _active = true;
    _drawCalls = 0;
    _width = width;
    _height = height;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage: 0.5 drawn over 0.5 gives 0.5 + 0.5
    // * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ApplyClip();
}

void GlPainter2D::End() {
    // The last batch must go out while its clip is still on.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    _active = false;
}

void GlPainter2D::Flush() {
    if (_pending.empty()) return;
    if (_pendingTexture == _white) {
        _solidProgram.Use();
        glUniform2f(_solidScreenUniform, static_cast<float>(_width), static_cast<float>(_height));
    } else {
        _program.Use();
        glUniform2f(_screenUniform, static_cast<float>(_width), static_cast<float>(_height));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _pendingTexture);
    }
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // Giving the buffer a new store for each batch spares the driver from waiting until earlier
    // draws have finished reading the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_pending.size() * sizeof(Vertex2D)), _pending.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_pending.size()));
    ++_drawCalls;
    glBindVertexArray(0);
    // Clearing keeps the vector's capacity, so later batches of similar size don't allocate again.
    _pending.clear();
}

}  // namespace Engine

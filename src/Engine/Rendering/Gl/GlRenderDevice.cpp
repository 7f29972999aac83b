/*
 * Draws frames through OpenGL: instanced meshes, particles and coloured triangles, then the 2D
 * overlay. BeginFrame stores the frame's settings, chooses between the window and a smaller
 * off-screen target and loads the scene uniforms, and the scene draws that follow rely on that
 * state. BeginOverlay stretches a smaller pass over the window and opens the painter; EndFrame
 * closes it and marks the picture as ready for ReadPixels and PrepareShow. Mesh buffers are made
 * at first use and kept by mesh id for the device's life.
 */
#include "Engine/Rendering/Gl/GlRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Gl/GlShaders.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine {

// The strides and attribute offsets used below hold only while these types have no padding.
static_assert(sizeof(ParticleInstance) == 8 * sizeof(float), "particles are uploaded as is");
static_assert(sizeof(ColorVertex) == 7 * sizeof(float), "colour vertices are uploaded as is");
static_assert(sizeof(MeshVertex) == 6 * sizeof(float), "mesh vertices are uploaded as is");
static_assert(sizeof(Matrix4) == 16 * sizeof(float), "instance matrices are uploaded as is");

namespace {
// GL takes an offset into the bound buffer through a pointer parameter.
void* Offset(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }
}  // namespace

std::unique_ptr<GlRenderDevice> GlRenderDevice::Create() {
    std::unique_ptr<GlRenderDevice> device(new GlRenderDevice());
    // A device that fails halfway is destroyed here; the names it never made are 0, which GL's
    // delete calls ignore.
    if (!device->Initialize()) return nullptr;
    return device;
}

// The GL context must still be current here and until the members are gone, as the painter and the
// programs delete their own GL objects after this body.
GlRenderDevice::~GlRenderDevice() {
    for (auto& [id, m] : _meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    const GLuint buffers[] = {_instanceBuffer, _particleCorners, _particleInstances, _colorBuffer};
    glDeleteBuffers(4, buffers);
    const GLuint arrays[] = {_particleVao, _colorVao};
    glDeleteVertexArrays(2, arrays);
    DeleteTarget(_sceneTarget);
}

void GlRenderDevice::DeleteTarget(Target& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    const GLuint buffers[] = {target.color, target.depth};
    // EnsureTarget makes the colour and depth buffers together, so one check covers both.
    // Resetting the record afterwards lets the next EnsureTarget start afresh.
    if (target.color) glDeleteRenderbuffers(2, buffers);
    target = {};
}

bool GlRenderDevice::MeshProgram::Build(const char* name, const char* vertex, const char* fragment) {
    if (!program.Build(name, vertex, fragment)) return false;
    // These three change with the material, so DrawInstances needs them for each batch and their
    // locations are looked up once. The frame's uniforms are looked up by name when set.
    color = program.Uniform("uColor");
    emission = program.Uniform("uEmission");
    unlit = program.Uniform("uUnlit");
    return true;
}

bool GlRenderDevice::Initialize() {
    // The effect programs are built when first used: a scene without particles or trails, and the
    // first frame of one with them, does not wait for their compilation.
    const std::string meshVertex = std::string(GlShaders::MESH_VERTEX_PRELUDE) + GlShaders::MESH_VERTEX_BODY;
    // Both programs share the vertex body and differ in the prelude put before it.
    const std::string backdropVertex = std::string(GlShaders::BACKDROP_VERTEX_PRELUDE) + GlShaders::MESH_VERTEX_BODY;
    if (!_meshProgram.Build("mesh", meshVertex.c_str(), GlShaders::MESH_FRAGMENT) ||
        !_backdropProgram.Build("backdrop", backdropVertex.c_str(), GlShaders::BACKDROP_FRAGMENT) ||
        !_painter.Initialize())
        return false;

    glGenBuffers(1, &_instanceBuffer);

    // Only a software rasteriser pays for clearing depth; a GPU clears it for next to nothing, and
    // keeps the whole range's precision.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = renderer ? renderer : "";
    // A missing renderer string gives an empty name and so counts as a GPU, with one slice and a
    // depth clear in each frame.
    const bool software = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
                          name.find("Software Rasterizer") != std::string::npos;
    _depthSlices = DepthSlices(software ? SOFTWARE_DEPTH_SLICES : 1);

    // Particles: one quad of corners, drawn once per particle.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenVertexArrays(1, &_particleVao);
    glBindVertexArray(_particleVao);
    glGenBuffers(1, &_particleCorners);
    glBindBuffer(GL_ARRAY_BUFFER, _particleCorners);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), Offset(0));
    glGenBuffers(1, &_particleInstances);
    // An attribute pointer remembers the buffer bound when it is set, so the instance buffer has
    // to be bound before attributes 1 and 2 are described.
    glBindBuffer(GL_ARRAY_BUFFER, _particleInstances);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance), Offset(0));
    // A divisor of 1 moves this attribute on once per particle; attribute 0 has none and moves on
    // with each corner.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance), Offset(offsetof(ParticleInstance, color)));
    glVertexAttribDivisor(2, 1);

    glGenVertexArrays(1, &_colorVao);
    glBindVertexArray(_colorVao);
    glGenBuffers(1, &_colorBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _colorBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), Offset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), Offset(offsetof(ColorVertex, color)));
    glBindVertexArray(0);

    // GL holds errors until asked, so this one check covers the setup calls above.
    if (GLenum error = glGetError(); error != GL_NO_ERROR) {
        Log::Error("[Render] GL error 0x{:x} while setting up the renderer", error);
        return false;
    }
    return true;
}

void GlRenderDevice::EnsureTarget(Target& target, int width, int height) {
    if (target.framebuffer && width == target.width && height == target.height) return;
    // The names are made once; a change of size only gives the same renderbuffers new storage and
    // attaches them again.
    if (!target.framebuffer) {
        glGenFramebuffers(1, &target.framebuffer);
        glGenRenderbuffers(1, &target.color);
        glGenRenderbuffers(1, &target.depth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, target.color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("[Render] Off-screen target {}x{} is incomplete", width, height);
    target.width = width;
    target.height = height;
}

const GlRenderDevice::GpuMesh& GlRenderDevice::Upload(const Mesh& mesh) {
    // Looks up and inserts in one step. A known id returns at once without a look at the mesh's
    // data, so changed geometry needs a new id to be uploaded.
    auto [it, added] = _meshes.try_emplace(mesh.Id());
    GpuMesh& m = it->second;
    if (!added) return m;
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(MeshVertex)),
                 mesh.Vertices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));
    glGenBuffers(1, &m.indices);
    // The index buffer binding is part of the vertex array's state, so it must be made while m.vao
    // is bound and left in place until the array is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    m.indexCount = static_cast<GLsizei>(mesh.Indices().size());
    // The per-instance matrix: four columns read from the shared instance buffer.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Column c goes to location 2 + c at byte 16 * c, so the last one is location 5 at byte 48.
    // The vertex array keeps the buffer's name, so DrawInstances can refill the buffer without
    // describing it again.
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(2 + c);
        glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4), Offset(c * sizeof(Vector4)));
        glVertexAttribDivisor(2 + c, 1);
    }
    glBindVertexArray(0);
    return m;
}

// The program must already be in use, because glUniform calls act on the current one. A name the
// program lacks gives location -1, which GL ignores.
void GlRenderDevice::SetFrameUniforms(const GlProgram& program) {
    const Matrix4 viewProjection = _frame.projection * _frame.view;
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    // The floor programs have no such uniform; the others cut at it only while the clip is on.
    glUniform1f(program.Uniform("uFloor"), _frame.floorClip ? _frame.floorHeight : -1e30f);
}

void GlRenderDevice::UseDepthState(bool floor) {
    if (floor) {
        // GL writes no depth while the test is off, even with the depth mask on. Floor pieces
        // therefore cover each other purely by draw order and never hide what is drawn later.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CLIP_DISTANCE0);
        return;
    }
    glEnable(GL_DEPTH_TEST);
    if (_frame.floorClip)
        glEnable(GL_CLIP_DISTANCE0);
    else
        glDisable(GL_CLIP_DISTANCE0);
}

void GlRenderDevice::SetSceneUniforms(const MeshProgram& mesh, const FrameInfo& frame) {
    const GlProgram& program = mesh.program;
    program.Use();
    SetFrameUniforms(program);
    glUniform3fv(program.Uniform("uLightDirection"), 1, glm::value_ptr(frame.lightDirection));
    glUniform3f(program.Uniform("uLightColor"), frame.lightColor.r, frame.lightColor.g, frame.lightColor.b);
    glUniform3f(program.Uniform("uAmbient"), frame.ambient.r, frame.ambient.g, frame.ambient.b);
    glUniform3fv(program.Uniform("uCameraPosition"), 1, glm::value_ptr(frame.cameraPosition));
    glUniform3fv(program.Uniform("uCameraForward"), 1, glm::value_ptr(frame.cameraForward));
    glUniform3f(program.Uniform("uFogColor"), frame.fogColor.r, frame.fogColor.g, frame.fogColor.b);
    // Sends the start and the inverse of the length: a fog from 20 to 70 gives 20 and 0.02. An end
    // at or before the start sends two zeros, which also avoids a division by zero.
    const bool fog = frame.fogEnd > frame.fogStart;
    glUniform2f(program.Uniform("uFog"), fog ? frame.fogStart : 0.0f, fog ? 1.0f / (frame.fogEnd - frame.fogStart) : 0.0f);
    glUniform3f(program.Uniform("uHeightShade"), frame.heightShadeLow, frame.heightShadeHigh,
                frame.heightShadeStrength);
}

void GlRenderDevice::BeginFrame(const FrameInfo& frame) {
    _frame = frame;
    // A window of 1280x720 at scale 0.75 gives 960x540. The lower bound of 1 keeps a tiny scale
    // from asking for an empty target.
    const int sceneWidth = std::max(1, static_cast<int>(std::lround(frame.width * frame.sceneScale)));
    const int sceneHeight = std::max(1, static_cast<int>(std::lround(frame.height * frame.sceneScale)));
    // A scale of 1 or more leaves this false, and the scene is then drawn straight into the window
    // at its own size.
    _sceneScaled = sceneWidth < frame.width || sceneHeight < frame.height;
    if (_sceneScaled) {
        EnsureTarget(_sceneTarget, sceneWidth, sceneHeight);
    } else if (_sceneTarget.framebuffer) {
        // Back at full size the target is freed rather than kept, so its memory is held only while
        // scaling is on.
        DeleteTarget(_sceneTarget);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _sceneScaled ? _sceneTarget.framebuffer : 0);
    glViewport(0, 0, _sceneScaled ? sceneWidth : frame.width, _sceneScaled ? sceneHeight : frame.height);
    // glClear obeys both the scissor and the depth mask. A transparent draw leaves the mask off,
    // and without turning it on again the depth clear would do nothing.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(frame.background.r, frame.background.g, frame.background.b, 1.0f);
    // Framebuffer 0 stands for the window, so a switch between it and the off-screen target, like
    // a change of size, makes Next ask for a clear.
    const DepthSlices::Frame depth =
        _depthSlices.Next(_sceneScaled ? _sceneTarget.framebuffer : 0, _sceneScaled ? sceneWidth : frame.width,
                          _sceneScaled ? sceneHeight : frame.height);
    glClear(depth.clear ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
    glDepthRange(depth.nearValue, depth.farValue);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Meshes wind counter-clockwise in the left-handed world; the view's z flip makes that clockwise.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    // Each program keeps its own uniform values, so both are loaded once here and DrawInstances
    // can switch between them setting only the material's.
    SetSceneUniforms(_backdropProgram, frame);
    SetSceneUniforms(_meshProgram, frame);
}

// Counts scene draws only; the painter counts its own and EndFrame adds them.
void GlRenderDevice::CountDraw() {
    ++_counters.sceneDrawCalls;
    // A software rasteriser starts on what was sent only when it is flushed, and the binning of the
    // triangles runs on this thread: flushed every few draws, its rasteriser threads work through
    // the first part of the frame while this thread goes on with the rest, instead of waiting for
    // all of it. More often costs more than the overlap saves.
    if (++_drawsSinceFlush >= DRAWS_PER_FLUSH) {
        glFlush();
        _drawsSinceFlush = 0;
    }
}

void GlRenderDevice::DrawInstances(const InstanceBatch& batch) {
    if (!batch.mesh || !batch.material || batch.count <= 0 || batch.mesh->Indices().empty()) return;
    const GpuMesh& m = Upload(*batch.mesh);
    const Material& material = *batch.material;
    const bool transparent = material.IsTransparent();
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent surfaces are tested against depth but don't write it, so they can't hide
        // what is drawn after them. How they blend over each other depends on the order in which
        // the caller sends them.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    // An opaque floor piece covers whatever lower piece came before it, and the rest stands on it.
    UseDepthState(material.IsFloor());
    const MeshProgram& mesh = material.Backdrop() ? _backdropProgram : _meshProgram;
    mesh.program.Use();
    const Color& c = material.GetColor();
    const Color& e = material.GetEmission();
    glUniform4f(mesh.color, c.r, c.g, c.b, c.a);
    const bool unlit = material.Unlit();
    // An unlit material sends no emission, whatever its own value is.
    glUniform3f(mesh.emission, unlit ? 0.0f : e.r, unlit ? 0.0f : e.g, unlit ? 0.0f : e.b);
    glUniform1i(mesh.unlit, unlit ? 1 : 0);

    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // The matrices are copied during this call, so the caller may reuse its array as soon as
    // DrawInstances returns.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.count) * static_cast<GLsizeiptr>(sizeof(Matrix4)),
                 batch.matrices, GL_STREAM_DRAW);
    glBindVertexArray(m.vao);
    glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
    glBindVertexArray(0);
    CountDraw();
}

bool GlRenderDevice::EnsureProgram(LazyProgram& lazy, const char* name, const char* vertex, const char* fragment) {
    // Builds on the first call. A failure is remembered, so later draws don't compile the same
    // source again and repeat the log entry.
    if (!lazy.program.Valid() && !lazy.failed) lazy.failed = !lazy.program.Build(name, vertex, fragment);
    return !lazy.failed;  // a program that failed logged why once; its draws are skipped
}

void GlRenderDevice::DrawParticles(const ParticleInstance* particles, int count) {
    if (count <= 0 ||
        !EnsureProgram(_particleProgram, "particle", GlShaders::PARTICLE_VERTEX, GlShaders::PARTICLE_FRAGMENT))
        return;
    UseDepthState(false);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    const GlProgram& program = _particleProgram.program;
    program.Use();
    // The program may have been built only a moment ago, after BeginFrame, so it gets the frame's
    // uniforms here at each draw.
    SetFrameUniforms(program);
    glUniform3fv(program.Uniform("uCameraRight"), 1, glm::value_ptr(_frame.cameraRight));
    glUniform3fv(program.Uniform("uCameraUp"), 1, glm::value_ptr(_frame.cameraUp));
    glBindBuffer(GL_ARRAY_BUFFER, _particleInstances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count) * static_cast<GLsizeiptr>(sizeof(ParticleInstance)),
                 particles, GL_STREAM_DRAW);
    glBindVertexArray(_particleVao);
    // The four corners form a strip of two triangles, repeated for each particle: 500 particles
    // are one draw of 500 instances.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
    glBindVertexArray(0);
    CountDraw();
    // DrawInstances sets blending, depth mask and depth test itself but not culling, so culling
    // must be on again for the meshes that follow.
    glEnable(GL_CULL_FACE);
}

void GlRenderDevice::DrawColorTriangles(const ColorVertex* vertices, int count) {
    if (count <= 0 || !EnsureProgram(_colorProgram, "colour", GlShaders::COLOR_VERTEX, GlShaders::COLOR_FRAGMENT))
        return;
    UseDepthState(false);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    _colorProgram.program.Use();
    SetFrameUniforms(_colorProgram.program);
    glBindBuffer(GL_ARRAY_BUFFER, _colorBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count) * static_cast<GLsizeiptr>(sizeof(ColorVertex)),
                 vertices, GL_STREAM_DRAW);
    glBindVertexArray(_colorVao);
    // The count is in vertices, three to a triangle, so 6 draws two triangles.
    glDrawArrays(GL_TRIANGLES, 0, count);
    glBindVertexArray(0);
    CountDraw();
    // Restored for later mesh draws, as in DrawParticles.
    glEnable(GL_CULL_FACE);
}

void GlRenderDevice::BeginOverlay() {
    glFlush();  // the 3D pass goes to the rasteriser while the UI is put together
    _drawsSinceFlush = 0;
    // The floor cut belongs to the 3D pass and must not reach the overlay.
    glDisable(GL_CLIP_DISTANCE0);
    glDepthMask(GL_TRUE);
    if (_sceneScaled) {
        // Stretch the smaller 3D pass over the window; the overlay then draws at full size.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _sceneTarget.framebuffer);
        // The window becomes the draw target while the smaller one is read. The scissor is turned
        // off next because a blit obeys it too.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        // Only colour is copied: the painter draws without a depth test, so the scene's depth is
        // no longer needed.
        glBlitFramebuffer(0, 0, _sceneTarget.width, _sceneTarget.height, 0, 0, _frame.width, _frame.height,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, _frame.width, _frame.height);
    }
    _painter.Begin(_frame.width, _frame.height);
}

void GlRenderDevice::EndFrame() {
    // Ending the painter sends its last batch, so this has to come before its draw calls are read
    // below.
    _painter.End();
    _hasFrame = true;
    ++_counters.frames;
    _counters.overlayDrawCalls += _painter.DrawCalls();
    // One look per frame is cheap and catches a broken draw path without flooding the log.
    if (GLenum error = glGetError(); error != GL_NO_ERROR && !_reportedError) {
        Log::Error("[Render] GL error 0x{:x} during a frame", error);
        // Stays set for the device's life, so later errors are not logged from here.
        _reportedError = true;
    }
}

// Meant to run before each swap. It uses up the flag set by EndFrame, so a second call without a
// new frame clears the window to black instead of showing undefined contents.
void GlRenderDevice::PrepareShow(int drawableWidth, int drawableHeight) {
    if (_hasFrame) {
        _hasFrame = false;
        return;
    }
    // Nothing was drawn since the last swap, and a swapped back buffer holds no defined picture.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

bool GlRenderDevice::ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height) {
    // The picture can be read only between EndFrame and the next PrepareShow; outside that span
    // the outputs are left untouched.
    if (!_hasFrame) return false;
    width = _frame.width;
    height = _frame.height;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    _readBack.resize(row * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Rows are packed without padding, matching the row size of four bytes per pixel computed
    // above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, _readBack.data());
    // GL's rows start at the bottom; image files start at the top.
    rgba.resize(_readBack.size());
    // Copies the rows in reverse: with a height of 3, output row 0 comes from read row 2 and
    // output row 2 from read row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(&rgba[static_cast<std::size_t>(y) * row],
                    &_readBack[static_cast<std::size_t>(height - 1 - y) * row], row);
    // An error still pending from an earlier GL call also makes this false, even if the read
    // itself worked.
    return glGetError() == GL_NO_ERROR;
}

}  // namespace Engine

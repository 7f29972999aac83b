/*
 * Finds or adds the input and renderer systems, and links a new renderer to the window's device
 * through a weak pointer, which does not keep that device alive.
 */
#include "Engine/Rendering/GraphicsInstaller.h"

#include "Engine/Application/SdlBackend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

GraphicsSystems InstallGraphics(Runtime& runtime, Backend& backend) {
    Input* input = runtime.GetSystem<Input>();
    if (!input) input = &runtime.AddSystem<Input>();
    std::weak_ptr<RenderDevice> device;
    if (auto* sdl = dynamic_cast<SdlBackend*>(&backend)) {
        device = sdl->Device();
        if (device.expired()) Log::Error("[Render] The window back end is not initialised; nothing will be drawn");
    }
    // A renderer that already exists is returned as it is; the device found above only reaches a
    // new one.
    Renderer* renderer = runtime.GetSystem<Renderer>();
    if (!renderer) renderer = &runtime.AddSystem<Renderer>(std::move(device));
    return {*input, *renderer};
}

}  // namespace Engine

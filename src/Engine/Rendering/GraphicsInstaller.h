#pragma once

namespace Engine {

class Backend;
class Input;
class Renderer;
class Runtime;

struct GraphicsSystems {
    Input& input;
    Renderer& renderer;
};

// Adds the Input and Renderer systems to the runtime, Input first so it reads events before any
// other system's frame work. With an initialised SdlBackend the renderer draws through its GL
// device; with any other back end (headless) it draws nothing. Call after backend.Initialize and
// before the UI installs itself (it subscribes to Input::OnPointer and Renderer::OnDrawOverlay).
//
//   Engine::Runtime runtime;
//   std::unique_ptr<Engine::Backend> backend = headless ? std::make_unique<Engine::HeadlessBackend>()
//                                                       : std::make_unique<Engine::SdlBackend>();
//   if (!backend->Initialize(runtime)) return 1;   // or fall back to headless
//   Engine::InstallGraphics(runtime, *backend);
//   ... other systems, UI, scenes ...
//   return Engine::Application::Run(runtime, *backend, options);
GraphicsSystems InstallGraphics(Runtime& runtime, Backend& backend);

}  // namespace Engine

#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"

namespace Engine::UI {
class UISystem;
struct PointerEventData;
}  // namespace Engine::UI

namespace Game {

class SandboxLauncher;

// A tap (or click) on the floor that no UI element takes launches a ball toward the tapped point.
class SandboxTapLauncher : public Engine::Component {
public:
    explicit SandboxTapLauncher(SandboxLauncher& launcher) : _launcher(&launcher) {}

    int Taps() const { return _taps; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWorldPointerDown(const Engine::UI::PointerEventData& eventData);

    Engine::Ref<SandboxLauncher> _launcher;
    Engine::Ref<Engine::UI::UISystem> _ui;
    int _taps = 0;
};

}  // namespace Game

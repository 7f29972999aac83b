#pragma once

#include "Engine/Core/Component.h"
#include "Game/Backend/Gameplay/Configs/Scene/ArenaCameraSettings.h"
#include "Game/Backend/Gameplay/Configs/Scene/ArenaSettings.h"

namespace Engine {
class Camera;
}

namespace Game {

// Keeps its camera framing the whole field: placed when created, and again whenever the screen's
// shape changes (a window resized or a phone turned).
class ArenaCameraRig : public Engine::Component {
public:
    ArenaCameraRig(Engine::Camera& camera, const ArenaCameraSettings& settings, const ArenaSettings& field)
        : _camera(&camera), _settings(settings), _field(field) {}

    void Apply();

protected:
    void OnCreate() override { Apply(); }
    void EveryFrame() override;

private:
    Engine::Camera* _camera;
    ArenaCameraSettings _settings;
    const ArenaSettings& _field;
    float _aspect = 0.0f;
};

}  // namespace Game

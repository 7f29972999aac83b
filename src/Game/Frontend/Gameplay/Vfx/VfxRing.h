#pragma once

#include "Engine/Core/Math.h"
#include "Game/Backend/Gameplay/Configs/Vfx/VfxRingSettings.h"
#include "Game/Frontend/Gameplay/Vfx/VfxFlash.h"

namespace Game {

// The flash of a blast's edge: a flat ring of short segments laid at the blast's radius.
class VfxRing : public VfxFlash {
public:
    static constexpr int SEGMENTS = 24;
    static constexpr float HEIGHT = 0.05f;  // just above the floor, so it is not hidden in it

    explicit VfxRing(const VfxRingSettings& settings)
        : VfxFlash(settings.color, settings.lifetime), _thickness(settings.thickness) {}

    void Play(Engine::Vector3 center, float radius);
    float Radius() const { return _radius; }

protected:
    void OnCreate() override;

private:
    float _thickness;
    float _radius = 0.0f;
};

}  // namespace Game

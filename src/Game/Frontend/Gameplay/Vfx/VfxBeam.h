#pragma once

#include "Engine/Core/Math.h"
#include "Game/Frontend/Gameplay/Vfx/VfxFlash.h"
#include "Game/Backend/Gameplay/Configs/Vfx/VfxBeamSettings.h"

namespace Game {

// The flash along one laser strip: a flat band as wide as the strip that narrows as it fades.
class VfxBeam : public VfxFlash {
public:
    static constexpr float THICKNESS = 0.06f;

    explicit VfxBeam(const VfxBeamSettings& settings)
        : VfxFlash(settings.color, settings.lifetime), _length(settings.length) {}

    void Play(Engine::Vector3 start, Engine::Vector3 direction, float width);

protected:
    void OnCreate() override;
    void OnFade(float strength) override;

private:
    float _length;
    float _width = 0.0f;
};

}  // namespace Game

#include "Game/Frontend/Gameplay/Vfx/VfxBeam.h"

#include <glm/geometric.hpp>

#include "Engine/Core/Transform.h"
#include "Engine/Rendering/MeshRenderer.h"

namespace Game {

void VfxBeam::OnCreate() {
    AddPiece();
    VfxFlash::OnCreate();
}

void VfxBeam::Play(Engine::Vector3 start, Engine::Vector3 direction, float width) {
    if (glm::length(direction) <= 0.0f) return;
    const Engine::Vector3 along = glm::normalize(direction);
    _width = width;
    // The band's local z runs along the strip, from the hit enemy outward.
    GetTransform().SetPositionAndRotation(start + along * (_length * 0.5f), Engine::LookRotation(along));
    Restart();
}

void VfxBeam::OnFade(float strength) {
    Pieces().front()->GetTransform().SetLocalScale({_width * strength, THICKNESS, _length});
}

}  // namespace Game

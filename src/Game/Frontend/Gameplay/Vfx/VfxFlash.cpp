/*
 * Runs a timed fade over pieces that share one material: Restart zeroes the age and switches
 * everything on, then EveryFrame ages it, scales the alpha and passes the strength to OnFade until
 * it reaches zero. A subclass must add its pieces before calling this OnCreate, since only the
 * pieces present then receive the material.
 */
#include "Game/Frontend/Gameplay/Vfx/VfxFlash.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"

namespace Game {

void VfxFlash::OnCreate() {
    // One material per flash, so each fades on its own; unlit, it glows the same in fog and shade.
    _material = Engine::Material::Create(_color, Engine::Color::Black(), "VfxFlash");
    _material->SetUnlit(true);
    for (Engine::MeshRenderer* piece : _pieces) piece->SetMaterial(_material);
    Show(false);
}

Engine::MeshRenderer& VfxFlash::AddPiece() {
    Engine::SceneObject& piece = Object().GetScene().CreateObject("Piece", &GetTransform());
    auto& renderer = piece.AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::Cube);
    _pieces.push_back(&renderer);
    return renderer;
}

float VfxFlash::Strength() const {
    if (!Enabled() || _lifetime <= 0.0f) return 0.0f;
    // With a lifetime of 0.5 and an age of 0.125 this gives 0.75; any age past the lifetime clamps
    // to 0.
    return 1.0f - Engine::Clamp01(_age / _lifetime);
}

void VfxFlash::Restart() {
    _age = 0.0f;
    Show(true);
    _material->SetColor(_color);
    OnFade(1.0f);
}

void VfxFlash::EveryFrame() {
    _age += Engine::Time::DeltaTime();
    const float strength = Strength();
    // The final frame only hides the pieces, so OnFade is not called with zero from here.
    if (strength <= 0.0f) return Show(false);
    _material->SetColor(_color.WithAlpha(_color.a * strength));
    OnFade(strength);
}

void VfxFlash::Show(bool visible) {
    for (Engine::MeshRenderer* piece : _pieces) piece->SetEnabled(visible);
    SetEnabled(visible);
}

}  // namespace Game

/*
 * Lays a circle of box segments around a point and lets the base class fade them. Play recomputes
 * the whole layout each time, because the radius can differ from one blast to the next.
 */
#include "Game/Frontend/Gameplay/Vfx/VfxRing.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "Engine/Core/Transform.h"
#include "Engine/Rendering/MeshRenderer.h"

namespace Game {

void VfxRing::OnCreate() {
    // Pieces come first: the base OnCreate gives its material to those that exist and hides them.
    for (int i = 0; i < SEGMENTS; ++i) AddPiece();
    VfxFlash::OnCreate();
}

void VfxRing::Play(Engine::Vector3 center, float radius) {
    _radius = radius;
    // The height of the given center is ignored; the ring stays near the floor.
    GetTransform().SetPositionAndRotation({center.x, HEIGHT, center.z}, Engine::IdentityRotation());
    // 24 segments make a step of 15 degrees; at radius 2 the chord is 2 * 2 * sin(7.5 degrees),
    // about 0.522, stretched to about 0.564.
    const float step = glm::two_pi<float>() / static_cast<float>(SEGMENTS);
    // Segments a little longer than their chord, so the ring reads closed.
    const float chord = 2.0f * radius * std::sin(step * 0.5f) * 1.08f;
    for (int i = 0; i < SEGMENTS; ++i) {
        const float angle = step * static_cast<float>(i);
        const Engine::Vector3 out{std::cos(angle), 0.0f, std::sin(angle)};
        Engine::Transform& segment = Pieces()[static_cast<size_t>(i)]->GetTransform();
        segment.SetLocalPosition(out * radius);
        segment.SetLocalRotation(Engine::LookRotation({-out.z, 0.0f, out.x}));  // along the tangent
        segment.SetLocalScale({_thickness, 0.02f, chord});
    }
    Restart();
}

}  // namespace Game

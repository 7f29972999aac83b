#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Game {

// A short-lived glow made of a few flat pieces that fade together: the base of the laser beam and
// the blast ring. Idle, its pieces are hidden and it is off every frame list.
class VfxFlash : public Engine::Component {
public:
    VfxFlash(Engine::Color color, float lifetime) : _color(color), _lifetime(lifetime) {}

    bool IsShowing() const { return Enabled(); }
    // 1 when shown, falling to 0 at the end of its life.
    float Strength() const;

protected:
    void OnCreate() override;
    void EveryFrame() override;

    // Adds one piece, a unit cube child drawn in the flash's own material.
    Engine::MeshRenderer& AddPiece();
    const std::vector<Engine::MeshRenderer*>& Pieces() const { return _pieces; }
    // Shows the pieces and starts the fade over.
    void Restart();
    // The shape's own response to fading, for instance narrowing.
    virtual void OnFade(float /*strength*/) {}

private:
    void Show(bool visible);

    Engine::Color _color;
    float _lifetime;
    float _age = 0.0f;
    std::shared_ptr<Engine::Material> _material;
    std::vector<Engine::MeshRenderer*> _pieces;
};

}  // namespace Game

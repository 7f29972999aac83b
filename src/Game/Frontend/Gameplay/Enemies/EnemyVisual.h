#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Tweening/TweenHandle.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Game {

class EnemyData;
class HealthChangeData;
class IFloatingTextManager;
class VfxPoolManager;

// The hit feedback of one enemy: a damage number for every hit, a short flash (material swap) for
// every hit that leaves it alive, and a tint while it is frozen.
class EnemyVisual : public Engine::Component {
public:
    void Construct(IFloatingTextManager& floatingTextManager, VfxPoolManager& vfxPoolManager);
    // Scene data: the body's renderers (all flash together), the flash material and its length in
    // scaled seconds.
    void Setup(std::vector<Engine::MeshRenderer*> renderers, std::shared_ptr<Engine::Material> highlightMaterial,
               float flashDuration);

    // Follows a new model; the previous one's hits no longer reach this object.
    void Initialize(EnemyData& enemyData);
    // Lets go of the model (the enemy went back to its pool).
    void Release();
    void Flash(const HealthChangeData& data);
    void SpawnDamageText(const HealthChangeData& data);

    bool Flashing() const { return _flashing; }
    bool Tinted() const { return _tinted; }
    float FlashDuration() const { return _flashDuration; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void EveryFrame() override;
    void OnDestruction() override { Release(); }

private:
    void EndFlash();
    void ShowMaterials();

    std::vector<Engine::MeshRenderer*> _renderers;
    std::shared_ptr<Engine::Material> _highlightMaterial;
    float _flashDuration = 0.1f;
    // Per renderer: its own material, and the same tinted for a freeze (made once).
    std::vector<std::shared_ptr<Engine::Material>> _defaultMaterials;
    std::vector<std::shared_ptr<Engine::Material>> _frozenMaterials;
    Engine::TweenHandle _flashRoutine;
    bool _flashing = false;
    bool _tinted = false;
    EnemyData* _enemyData = nullptr;
    IFloatingTextManager* _floatingTextManager = nullptr;
    VfxPoolManager* _vfxPoolManager = nullptr;
};

}  // namespace Game

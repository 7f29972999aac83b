/*
 * Health changes arrive as events from the model and end in a material swap on the renderers. The
 * flash and freeze handlers only set a flag, and ShowMaterials turns the two flags into one
 * material per renderer. Freezing has no event here, so it is polled each frame. Setup and
 * Construct have to come before OnCreate, which builds the material lists from the renderers and
 * the tint.
 */
#include "Game/Frontend/Gameplay/Enemies/EnemyVisual.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Tweening/Tween.h"
#include "Game/Backend/Gameplay/Enemies/EnemyData.h"
#include "Game/Frontend/Gameplay/UI/FloatingText/IFloatingTextManager.h"
#include "Game/Frontend/Gameplay/Vfx/VfxPoolManager.h"

namespace Game {

void EnemyVisual::Construct(IFloatingTextManager& floatingTextManager, VfxPoolManager& vfxPoolManager) {
    _floatingTextManager = &floatingTextManager;
    _vfxPoolManager = &vfxPoolManager;
}

void EnemyVisual::Setup(std::vector<Engine::MeshRenderer*> renderers,
                        std::shared_ptr<Engine::Material> highlightMaterial, float flashDuration) {
    _renderers = std::move(renderers);
    _highlightMaterial = std::move(highlightMaterial);
    _flashDuration = flashDuration;
}

void EnemyVisual::OnCreate() {
    const Engine::Color tint = _vfxPoolManager ? _vfxPoolManager->FrozenTint() : Engine::Color::White();
    for (Engine::MeshRenderer* renderer : _renderers) {
        _defaultMaterials.push_back(renderer->GetMaterial());
        // Tinting a clone leaves the renderer's own material as it was, ready to be put back after
        // the thaw. Channels multiply: a red of 0.8 under a tint red of 0.5 gives 0.4, and alpha
        // is kept.
        auto frozen = renderer->GetMaterial()->Clone();
        const Engine::Color c = frozen->GetColor();
        frozen->SetColor({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a});
        frozen->SetEmission({tint.r * 0.25f, tint.g * 0.25f, tint.b * 0.25f, 1.0f});
        _frozenMaterials.push_back(std::move(frozen));
    }
}

void EnemyVisual::OnEnable() {
    // An instance deactivated mid-flash comes back unflashed.
    Engine::Tween::Kill(_flashRoutine);
    _flashing = false;
    _tinted = false;
    ShowMaterials();
}

void EnemyVisual::Initialize(EnemyData& enemyData) {
    // Unsubscribes from the previous model first; this also keeps a repeated call with the same
    // model from showing each hit twice.
    Release();
    _enemyData = &enemyData;
    enemyData.HealthData().OnChangeHp.Add<&EnemyVisual::SpawnDamageText>(this);
    enemyData.HealthData().OnChangeHp.Add<&EnemyVisual::Flash>(this);
    _tinted = false;
    EndFlash();
}

void EnemyVisual::Release() {
    if (!_enemyData) return;
    _enemyData->HealthData().OnChangeHp.Remove<&EnemyVisual::SpawnDamageText>(this);
    _enemyData->HealthData().OnChangeHp.Remove<&EnemyVisual::Flash>(this);
    _enemyData = nullptr;
}

void EnemyVisual::SpawnDamageText(const HealthChangeData& data) {
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof(digits), std::abs(data.Delta()));
    (void)ec;
    // to_chars writes no terminator, so the length comes from the end pointer.
    _floatingTextManager->SpawnFloatingText(GetTransform().Position(), std::string_view(digits, static_cast<size_t>(end - digits)));
}

void EnemyVisual::Flash(const HealthChangeData& data) {
    if (data.Current() <= 0) return;  // the killing hit shows its number only
    // A hit during a flash restarts it: with 0.1 s, hits at 0 and 0.06 end the flash at 0.16, not
    // at 0.1.
    Engine::Tween::Kill(_flashRoutine);
    _flashing = true;
    ShowMaterials();
    _flashRoutine = Engine::Tween::DelayedCall(*this, _flashDuration, [this] { EndFlash(); }, /*unscaledTime=*/false);
}

void EnemyVisual::EndFlash() {
    Engine::Tween::Kill(_flashRoutine);
    _flashing = false;
    ShowMaterials();
}

void EnemyVisual::EveryFrame() {
    // Without a model this counts as not frozen, so a leftover tint goes on the next frame.
    const bool frozen = _enemyData && _enemyData->StatusesData().HasFrozenStatus();
    if (frozen == _tinted) return;
    _tinted = frozen;
    ShowMaterials();
}

void EnemyVisual::ShowMaterials() {
    // The second bound makes this do nothing until OnCreate has filled the lists. A flash wins
    // over the freeze tint, which returns when the flash ends.
    for (size_t i = 0; i < _renderers.size() && i < _defaultMaterials.size(); ++i) {
        const auto& material = _flashing && _highlightMaterial ? _highlightMaterial
                               : _tinted                        ? _frozenMaterials[i]
                                                                : _defaultMaterials[i];
        _renderers[i]->SetMaterial(material);
    }
}

}  // namespace Game

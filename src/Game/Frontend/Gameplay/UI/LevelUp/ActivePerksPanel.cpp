/*
 * Draws the owned perks of a run as two rows of slots, rebuilt from scratch on each refresh.
 * RefreshPerks runs when the provider reports an applied perk or when called directly; it removes
 * the old slots, then Fill creates a full row per category. SetUp supplies the template and row
 * parents, Construct the run data and the injector, and without the latter two the rows stay
 * empty.
 */
#include "Game/Frontend/Gameplay/UI/LevelUp/ActivePerksPanel.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/UIRect.h"
#include "Game/Backend/Gameplay/Perks/IPerkProvider.h"
#include "Game/Backend/Gameplay/Perks/PerksData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkView.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"

namespace Game {

void ActivePerksPanel::Construct(IPlayerRunData& playerRunData, IPerkProvider& perkProvider,
                                 IDependencyProvider& dependencyProvider) {
    _playerRunData = &playerRunData;
    _perkProvider = &perkProvider;
    _dependencyProvider = &dependencyProvider;
    _perkProvider->OnApplyPerk().Add<&ActivePerksPanel::RefreshPerks>(this);
}

void ActivePerksPanel::OnDestruction() {
    if (_perkProvider) _perkProvider->OnApplyPerk().Remove<&ActivePerksPanel::RefreshPerks>(this);
    _perkProvider = nullptr;
}

void ActivePerksPanel::RefreshPerks() {
    for (Engine::Transform* parent : {_ballPerksParent, _passivePerksParent}) {
        if (!parent) continue;
        // Loops over a copy of the child list, so the loop does not depend on what the removals do
        // to the parent's own list.
        for (Engine::Transform* child : std::vector<Engine::Transform*>(parent->Children())) {
            // Gone at the end of the frame; detached now so the new slots are the only ones.
            child->Object().SetActive(false);
            child->Object().SetName("RemovedSlot");
            GetRuntime().Destroy(child->Object());
        }
    }
    // These pointers belong to slots just marked for destruction, so they go before the early
    // return too.
    _ballPerkViews.clear();
    _passivePerkViews.clear();
    if (!_playerRunData || !_dependencyProvider) return;
    if (_ballPerksParent) Fill(*_ballPerksParent, EPerkType::Ball, _ballPerkViews);
    if (_passivePerksParent) Fill(*_passivePerksParent, EPerkType::Passive, _passivePerkViews);
}

void ActivePerksPanel::Fill(Engine::Transform& parent, EPerkType type, std::vector<PerkView*>& views) {
    const PerksData& perks = _playerRunData->PerksData();
    const auto& owned = perks.GetPerksBy(type);
    const int slots = perks.MaxPerkPerCategory();
    for (int i = 0; i < slots; ++i) {
        const bool filled = static_cast<size_t>(i) < owned.size();
        // An owned perk's slot is injected (it opens the details pop-up); an empty one is a copy.
        Engine::SceneObject& object = filled ? _dependencyProvider->InstantiateObject(_perkViewTemplate, &parent)
                                             : GetRuntime().Instantiate(_perkViewTemplate, &parent);
        object.SetName("Perk" + std::to_string(i));
        // Centres the row on its parent: with four slots and a step of 170, x runs -255, -85, 85,
        // 255.
        if (auto* rect = object.GetComponent<Engine::UI::UIRect>())
            rect->SetAnchoredPosition({(static_cast<float>(i) - 0.5f * static_cast<float>(slots - 1)) * _slotStep, 0.0f});
        auto* view = object.GetComponent<PerkView>();
        if (!view) continue;
        // Only owned perks enter the list, so its size counts perks shown rather than slots.
        if (filled) {
            view->Initialize(*owned[static_cast<size_t>(i)]);
            views.push_back(view);
        } else {
            view->Clear();
        }
    }
}

}  // namespace Game

/*
 * Fills one card with a perk and shows or hides the pop-up through its transform's scale, with the
 * shown flag kept in step. Both ShowDescription overloads meet in Show, which fills the card
 * before scaling it up. A second Show while open replaces the perk in place.
 */
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkDetailsView.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Game/Backend/Gameplay/Perks/PerkData.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkCardView.h"

namespace Game {

void PerkDetailsView::SetUp(PerkCardView& view, Engine::UI::Button* closeButton) {
    _view = &view;
    if (closeButton) closeButton->OnClick.Add<&PerkDetailsView::HideDescription>(this);
}

void PerkDetailsView::ShowDescription(const PerkData& data) { Show(data.PerkDescriptor(), data.Level()); }

void PerkDetailsView::ShowDescription(const PerkDescriptor& perk) { Show(perk, 0); }

void PerkDetailsView::Show(const PerkDescriptor& perk, int level) {
    // The two-argument Initialize leaves the card's new-perk badge as it was.
    if (_view) _view->Initialize(perk, level);
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    _shown = true;
}

void PerkDetailsView::HideDescription() {
    GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    _shown = false;
}

}  // namespace Game

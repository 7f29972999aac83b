/*
 * Builds a card for every biome in the catalogue and moves a chosen index through them, showing
 * the card at that index and hiding the one before it. Initialize discards the old cards, fills
 * the new ones from the progression and opens on the current biome. NextBiome and PreviousBiome
 * then step the index, hide the arrow at either end and update the start buttons to suit the card.
 * The progression is only read, never changed, by browsing.
 */
#include "Game/Frontend/Meta/MainMenu/BiomeChooseView.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Game/Backend/Gameplay/Configs/Biomes/BiomeDatabase.h"
#include "Game/Frontend/Meta/MainMenu/BiomeView.h"

namespace Game {

namespace {

// Switches the button's whole object, and accepts null because the arrows and the endless button
// are optional widgets.
void SetShown(Engine::UI::Button* button, bool shown) {
    if (button) button->Object().SetActive(shown);
}

}  // namespace

void BiomeChooseView::Initialize() {
    if (!_biomeProvider || !_widgets.biomeDatabase || !_widgets._selectViewParent) {
        // Leaves before anything is touched, so existing cards survive a failed call.
        Engine::Log::Error("[Menu] The biome chooser is missing its progression, catalogue or card holder");
        return;
    }
    // Copy the list: destruction is deferred, but the children must not be walked while they go.
    const std::vector<Engine::Transform*> old = _widgets._selectViewParent->Children();
    for (Engine::Transform* child : old) GetRuntime().Destroy(child->Object());
    // These pointers belong to the cards just handed over for destruction, so they must go before
    // new ones are added.
    biomeViews.clear();

    const auto& biomes = _widgets.biomeDatabase->BiomSettingsList();
    for (int i = 0; i < static_cast<int>(biomes.size()); ++i) {
        const int currentLevel = _biomeProvider->GetCurrentBiomeLevel(i);
        Engine::SceneObject& card = Object().GetScene().Instantiate(_widgets.biomeView, _widgets._selectViewParent);
        auto* view = card.GetComponent<BiomeView>();
        // A template without its own BiomeView still works: the card gets a plain one.
        if (!view) view = &card.AddComponent<BiomeView>();
        biomeViews.push_back(view);
        // Positions in the catalogue double as the progression's biome indices, so the order of
        // the list matters.
        view->Initialize(biomes[static_cast<std::size_t>(i)], _biomeProvider->IsBiomeUnlocked(i),
                         _biomeProvider->IsBiomeCompleted(i), currentLevel);
    }

    const int index = _biomeProvider->CurrentBiomeIndex();
    for (int i = 0; i < static_cast<int>(biomeViews.size()); ++i) {
        if (i == index)
            biomeViews[static_cast<std::size_t>(i)]->ShowBiome();
        else
            biomeViews[static_cast<std::size_t>(i)]->HideBiome();
    }
    if (index == 0) SetShown(_widgets._previousBiomeButton, false);
    // With a single biome and index 0 both arrows end up hidden.
    if (static_cast<int>(biomes.size()) == index + 1) SetShown(_widgets._nextBiomeButton, false);
    chosenBiomeIndex = index;
}

void BiomeChooseView::NextBiome() {
    if (biomeViews.empty()) return;
    biomeViews[static_cast<std::size_t>(chosenBiomeIndex)]->HideBiome();
    chosenBiomeIndex += 1;
    // A step forward always leaves a card behind it, unless the clamp below applies.
    SetShown(_widgets._previousBiomeButton, true);
    const int last = static_cast<int>(biomeViews.size()) - 1;
    // With three biomes, stepping from 1 reaches 2 and hides the next arrow; a further call would
    // make 3 and is held at 2.
    if (chosenBiomeIndex >= last) {
        chosenBiomeIndex = last;
        SetShown(_widgets._nextBiomeButton, false);
    }
    biomeViews[static_cast<std::size_t>(chosenBiomeIndex)]->ShowBiome();
    RefreshStartButtons();
}

void BiomeChooseView::PreviousBiome() {
    if (biomeViews.empty()) return;
    biomeViews[static_cast<std::size_t>(chosenBiomeIndex)]->HideBiome();
    chosenBiomeIndex -= 1;
    SetShown(_widgets._nextBiomeButton, true);
    // Mirrors NextBiome: stepping back from 1 reaches 0 and hides the arrow, and -1 is held at 0.
    if (chosenBiomeIndex <= 0) {
        chosenBiomeIndex = 0;
        SetShown(_widgets._previousBiomeButton, false);
    }
    biomeViews[static_cast<std::size_t>(chosenBiomeIndex)]->ShowBiome();
    RefreshStartButtons();
}

void BiomeChooseView::RefreshStartButtons() {
    // The provider needs no null check: both callers return when there are no cards, and cards are
    // only made once Initialize has found a provider.
    const bool unlocked = _biomeProvider->IsBiomeUnlocked(chosenBiomeIndex);
    if (_widgets._startGameButton) _widgets._startGameButton->SetInteractable(unlocked);
    SetShown(_widgets.playEndlessModeButton, unlocked);
}

}  // namespace Game

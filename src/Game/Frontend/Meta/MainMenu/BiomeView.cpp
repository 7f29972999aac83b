/*
 * Fills one biome card from its settings and progress: name, icon, lock, glow, a row of level
 * markers and a progress line. The markers are instantiated from a template and placed by
 * AddMarker, then set to a state by Initialize. Showing and hiding the card slides its content
 * sideways instead of deactivating it.
 */
#include "Game/Frontend/Meta/MainMenu/BiomeView.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Game/Backend/Gameplay/Configs/Biomes/BiomeSettings.h"
#include "Game/Frontend/Meta/MainMenu/BiomeLevelIndicator.h"
#include "Game/Frontend/Meta/Widgets/ShapeIcon.h"

namespace Game {

void BiomeView::Initialize(const BiomeSettings& biomeSettings, bool isBiomeUnlocked, bool isBiomeCompleted,
                           int currentLevel) {
    Initialize(biomeSettings.biomeName, biomeSettings.biomeIcon, isBiomeUnlocked, isBiomeCompleted,
               biomeSettings.maxLevel(), currentLevel);
}

void BiomeView::Initialize(const std::string& biomeName2, const std::string& biomeIcon2, bool isBiomeUnlocked,
                           bool isBiomeCompleted, int maxLevels, int currentLevel) {
    if (_widgets.biomeName) _widgets.biomeName->SetText(biomeName2);
    if (_widgets.lockIcon) _widgets.lockIcon->SetActive(!isBiomeUnlocked);
    if (_widgets.glow) _widgets.glow->SetActive(isBiomeUnlocked);
    if (_widgets.biomeIcon) _widgets.biomeIcon->Show(biomeIcon2);
    std::string line;
    // Completion is tested first, so it wins over the unlocked flag. With 10 levels and a current
    // level of 999, 1000 is clamped to 10 and the line reads "10/10". The inner max keeps the
    // clamp's upper bound from falling below 1 when there are no levels.
    if (isBiomeCompleted) {
        for (int i = 0; i < maxLevels; ++i) AddMarker(i, maxLevels).CompletedLevel();
        // A passed biome reads 999: the line shows every level done.
        line = fmt::format("{}/{}", std::clamp(currentLevel + 1, 1, std::max(1, maxLevels)), maxLevels);
    } else if (!isBiomeUnlocked) {
        for (int i = 0; i < maxLevels; ++i) AddMarker(i, maxLevels).LockedLevel();
        line = fmt::format("0/{}", maxLevels);
    } else {
        for (int i = 0; i < maxLevels; ++i) AddMarker(i, maxLevels).Refresh(i, currentLevel);
        // Levels count from zero but are shown from one: current level 2 of 10 reads "3/10".
        line = fmt::format("{}/{}", currentLevel + 1, maxLevels);
    }
    if (_widgets.levels) _widgets.levels->SetText(line);
}

// Centers the row on the root: with 5 markers and a spacing of 40, index 0 lands at -80, index 2
// at 0 and index 4 at 80. A marker without a UIRect keeps the template's position.
BiomeLevelIndicator& BiomeView::AddMarker(int index, int count) {
    Engine::SceneObject& marker = Object().GetScene().Instantiate(_widgets.biomeLevelIndicatorTemplate, _widgets.biomeLevelRoot);
    auto* indicator = marker.GetComponent<BiomeLevelIndicator>();
    if (!indicator) indicator = &marker.AddComponent<BiomeLevelIndicator>();
    if (auto* rect = marker.GetComponent<Engine::UI::UIRect>())
        rect->SetAnchoredPosition({(static_cast<float>(index) - 0.5f * static_cast<float>(count - 1)) * _widgets.markerSpacing, 0.0f});
    _markers.push_back(indicator);
    return *indicator;
}

void BiomeView::ShowBiome() {
    if (_widgets.biomeLevelContent) _widgets.biomeLevelContent->SetAnchoredPosition({0.0f, 0.0f});
}

void BiomeView::HideBiome() {
    if (_widgets.biomeLevelContent) _widgets.biomeLevelContent->SetAnchoredPosition({HIDDEN_OFFSET, 0.0f});
}

bool BiomeView::IsShown() const {
    // The exact comparison works because ShowBiome writes a literal zero; any other x counts as
    // hidden, as does a card without content.
    return _widgets.biomeLevelContent && _widgets.biomeLevelContent->AnchoredPosition().x == 0.0f;
}

}  // namespace Game

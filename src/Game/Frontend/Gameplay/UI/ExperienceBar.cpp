/*
 * Mirrors the player's experience in a slider and two texts. Construct subscribes to the run data
 * and draws a first state with no experience. Refresh then follows each change until the last
 * level, where it drops its subscription and leaves the widgets to SetMaxLevel, which sets their
 * final state and unsubscribes as well.
 */
#include "Game/Frontend/Gameplay/UI/ExperienceBar.h"

#include <cmath>
#include <cstdio>

#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Backend/Gameplay/Configs/IExperienceConfig.h"
#include "Game/Backend/Gameplay/Player/ExperienceData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"

namespace Game {

void ExperienceBar::SetWidgets(Engine::UI::Slider& slider, Engine::UI::Text& levelText,
                               Engine::UI::Text& experienceText) {
    _slider = &slider;
    _levelText = &levelText;
    _experienceText = &experienceText;
}

void ExperienceBar::Construct(IPlayerRunData& playerRunData, IExperienceConfig& experienceConfig) {
    _playerRunData = &playerRunData;
    _experienceConfig = &experienceConfig;
    ExperienceData& experience = playerRunData.ExperienceData();
    experience.OnChangeExperience.Add<&ExperienceBar::Refresh>(this);
    experience.OnReachMaxLevel.Add<&ExperienceBar::SetMaxLevel>(this);
    // Widgets that are missing at this point are skipped, so SetWidgets has to come first for this
    // fill to be seen.
    Refresh(0);
}

void ExperienceBar::Refresh(int experience) {
    ExperienceData& data = _playerRunData->ExperienceData();
    const int level = data.Level();
    // Returns before asking for the required experience, since the last level has no next one to
    // work toward.
    if (level >= _experienceConfig->MaxLevel()) {
        data.OnChangeExperience.Remove<&ExperienceBar::Refresh>(this);
        return;
    }
    const int required = _experienceConfig->GetRequiredExperience(level);
    if (Engine::UI::Slider* slider = _slider.Get()) {
        // The maximum goes first, so the value is not set against the previous level's range.
        slider->SetMaxValue(static_cast<float>(required));
        slider->SetValueWithoutNotify(static_cast<float>(experience));
    }
    // A whole percentage, rounded half away from zero; a level that needs nothing reads as full.
    const int percent =
        required > 0 ? static_cast<int>(std::lround(100.0 * experience / static_cast<double>(required))) : 100;
    // Large enough for any 32-bit int: at most 11 characters, the percent sign and the terminator.
    char buffer[16];
    // With 120 required, 45 gives 37.5 and shows 38%; 46 gives 38.3, so the text is left alone.
    if (Engine::UI::Text* text = _experienceText.Get(); text && percent != _shownPercent) {
        std::snprintf(buffer, sizeof buffer, "%d%%", percent);
        text->SetText(buffer);
        _shownPercent = percent;
    }
    if (Engine::UI::Text* text = _levelText.Get(); text && level != _shownLevel) {
        // Levels count from zero, so level 0 reads "1".
        std::snprintf(buffer, sizeof buffer, "%d", level + 1);
        text->SetText(buffer);
        _shownLevel = level;
    }
}

void ExperienceBar::SetMaxLevel() {
    if (Engine::UI::Slider* slider = _slider.Get()) {
        slider->SetMaxValue(1.0f);
        slider->SetValueWithoutNotify(1.0f);
    }
    if (Engine::UI::Text* text = _experienceText.Get()) text->SetText("100%");
    if (Engine::UI::Text* text = _levelText.Get()) text->SetText("Max");
    _shownPercent = 100;
    // No level equals -1, so the cache never mistakes "Max" for a level number.
    _shownLevel = -1;
    _playerRunData->ExperienceData().OnReachMaxLevel.Remove<&ExperienceBar::SetMaxLevel>(this);
}

}  // namespace Game

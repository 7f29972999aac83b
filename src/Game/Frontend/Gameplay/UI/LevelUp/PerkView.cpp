/*
 * Shows a perk as an icon with a level and sends a tap on to the details pop-up. A slot holds an
 * owned perk (data and descriptor), a perk not owned (descriptor alone) or nothing, and
 * ShowDescription picks its call from which pointers are set. Initialize moves between these
 * states and Clear empties the slot.
 */
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkView.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Backend/Gameplay/Configs/Perks/PerkDescriptor.h"
#include "Game/Backend/Gameplay/Perks/PerkData.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkDetailsView.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkTexts.h"
#include "Game/Frontend/Meta/Widgets/ShapeIcon.h"

namespace Game {

void PerkView::SetUp(Widgets widgets, Texts texts, bool useLvlText) {
    _widgets = widgets;
    _texts = std::move(texts);
    _useLvlText = useLvlText;
    if (_widgets._button) _widgets._button->OnClick.Add<&PerkView::ShowDescription>(this);
}

void PerkView::Initialize(const PerkData& data) {
    _perkData = &data;
    _perkDescriptor = &data.PerkDescriptor();
    if (_widgets._icon) _widgets._icon->Show(data.PerkDescriptor().Icon());
    if (_widgets._active) _widgets._active->SetActive(true);
    SetLevel(data);
}

void PerkView::Initialize(const PerkDescriptor& perk) {
    // Dropping the old data matters when a view is reused: ShowDescription prefers data, so a
    // leftover pointer would open the previous perk.
    _perkData = nullptr;
    _perkDescriptor = &perk;
    if (_widgets._icon) _widgets._icon->Show(perk.Icon());
    if (_widgets._active) _widgets._active->SetActive(true);
    if (_widgets._levelText) _widgets._levelText->SetText(GetLevelText(1));
}

// Changes the text alone; the perk a tap opens stays the one given to Initialize. Level() 1 shows
// as "Lv. 2" with the default texts, or "2" when the view was set up without level text.
void PerkView::SetLevel(const PerkData& data) {
    if (!_widgets._levelText) return;
    _widgets._levelText->SetText(data.ReachedMaxLevel() ? _texts.max : GetLevelText(data.Level() + 1));
}

std::string PerkView::GetLevelText(int lvl) const {
    return _useLvlText ? PerkTexts::FormatNumber(_texts.level, lvl) : std::to_string(lvl);
}

void PerkView::ShowDescription() {
    if (!_perkDetailsView) return;
    // The data is passed at tap time, so the pop-up gets the level the perk has then, not the one
    // it had at Initialize.
    if (_perkData)
        _perkDetailsView->ShowDescription(*_perkData);
    else if (_perkDescriptor)
        _perkDetailsView->ShowDescription(*_perkDescriptor);
}

void PerkView::Clear() {
    _perkData = nullptr;
    _perkDescriptor = nullptr;
    if (_widgets._active) _widgets._active->SetActive(false);
    if (_widgets._levelText) _widgets._levelText->SetText("");
}

}  // namespace Game

/*
 * Fills a card's widgets from a perk descriptor and hands that descriptor to the OnSelect
 * listeners when the card is tapped. The longer Initialize builds on the shorter one, and a widget
 * that was not given is skipped. The descriptor is kept by pointer, so it must outlive its use by
 * the card.
 */
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkCardView.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Backend/Gameplay/Configs/Perks/PerkDescriptor.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkTexts.h"
#include "Game/Frontend/Meta/Widgets/ShapeIcon.h"

namespace Game {

void PerkCardView::SetUp(Widgets widgets, Texts texts) {
    _widgets = widgets;
    _texts = std::move(texts);
    if (_widgets._button) _widgets._button->OnClick.Add<&PerkCardView::SelectPerk>(this);
}

void PerkCardView::Initialize(const PerkDescriptor& perkDescriptor, int level) {
    _descriptor = &perkDescriptor;
    if (_widgets._perkName) _widgets._perkName->SetText(PerkTexts::NameOf(perkDescriptor, _texts.unknownName));
    if (_widgets._perkDescription)
        _widgets._perkDescription->SetText(PerkTexts::DescriptionOf(perkDescriptor, level, _texts.unknownDescription));
    if (_widgets._perkIcon) _widgets._perkIcon->Show(perkDescriptor.Icon());
}

void PerkCardView::Initialize(const PerkDescriptor& perkDescriptor, int level, bool showNewLabel, bool) {
    Initialize(perkDescriptor, level);
    if (_widgets._newPerkIcon) _widgets._newPerkIcon->SetActive(showNewLabel);
    // The shorter overload has just rewritten the name, so a card filled twice still carries one
    // suffix: level 1 with the default texts ends in " Lv. 2".
    if (_widgets._perkName)
        _widgets._perkName->SetText(_widgets._perkName->GetText() + PerkTexts::FormatNumber(_texts.levelSuffix, level + 1));
}

void PerkCardView::SelectPerk() {
    // A tap before the first Initialize has no perk to report and raises nothing.
    if (_descriptor) OnSelect.Invoke(*_descriptor);
}

}  // namespace Game

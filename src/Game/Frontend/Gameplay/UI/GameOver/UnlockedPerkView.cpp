/*
 * Keeps the perk's id even without a label, and fills the label, if set, with the name or the id.
 */
#include "Game/Frontend/Gameplay/UI/GameOver/UnlockedPerkView.h"

#include "Engine/UI/Text.h"
#include "Game/Backend/Gameplay/Configs/Perks/PerkDescriptor.h"

namespace Game {

void UnlockedPerkView::Initialize(const PerkDescriptor& perkDescriptor) {
    _perkId = perkDescriptor.Id();
    if (_name) _name->SetText(perkDescriptor.PerkName().empty() ? perkDescriptor.Id() : perkDescriptor.PerkName());
}

}  // namespace Game

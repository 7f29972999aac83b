/*
 * Describes a perk: its texts, icon, effect, numbers per level and unlock position. A caller fills
 * Fields and moves it into the constructor; from then on the perk is reached through const
 * getters. The effect and GetDescription both work from a level index that starts at 0.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Backend/Gameplay/Configs/Perks/EPerkType.h"
#include "Game/Backend/Gameplay/Configs/Perks/Effects/BasePerkEffectDescriptor.h"
#include "Game/Backend/Gameplay/Configs/Perks/PerkParameters.h"
#include "Game/Backend/Gameplay/Configs/Perks/UnlockRequirementsData.h"

namespace Game {

// One perk of the catalogue. Read-only once loaded.
class PerkDescriptor {
public:
    // Move-only because of the effect pointer, so it has to be passed with std::move.
    struct Fields {
        std::string id;
        std::string perkName;
        std::string description;
        std::string icon;
        std::unique_ptr<BasePerkEffectDescriptor> effect;
        // Qualified with the namespace because, inside PerkDescriptor, the plain name also belongs
        // to the getter below.
        std::vector<Game::PerkParameters> perkParameters;
        EPerkType perkType = EPerkType::Passive;
        UnlockRequirementsData unlockRequirements;
    };

    explicit PerkDescriptor(Fields fields);

    const std::string& Id() const { return _id; }
    const std::string& PerkName() const { return perkName; }
    const std::string& Icon() const { return _icon; }
    EPerkType PerkType() const { return _perkType; }
    const UnlockRequirementsData& UnlockRequirements() const { return _unlockRequirements; }
    const std::vector<Game::PerkParameters>& PerkParameters() const { return perkParameters; }
    // Still owned by the perk; null if Fields came without an effect.
    const BasePerkEffectDescriptor* Effect() const { return _effect.get(); }
    // The raw text, placeholders included.
    const std::string& DescriptionTemplate() const { return _description; }

    // The description with every "{Name}" replaced by that parameter's value at `level`.
    std::string GetDescription(int level) const;

private:
    std::string _id;
    std::string perkName;
    std::string _description;
    std::string _icon;
    std::unique_ptr<BasePerkEffectDescriptor> _effect;
    std::vector<Game::PerkParameters> perkParameters;
    EPerkType _perkType;
    UnlockRequirementsData _unlockRequirements;
};

}  // namespace Game

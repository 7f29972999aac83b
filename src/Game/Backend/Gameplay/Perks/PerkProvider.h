#pragma once

#include "Engine/Core/ObjectBase.h"
#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Backend/Gameplay/Perks/IPerkProvider.h"

namespace Game {

class IPlayerRunData;
class IPerkDatabase;
class IBiomeProvider;

// Rolls the level-up offers and applies the picked perk. One per gameplay scene.
class PerkProvider : public Engine::ObjectBase, public IPerkProvider {
public:
    using Interfaces = Engine::Interfaces<IPerkProvider>;

    void Construct(IPlayerRunData& playerRunData, IPerkDatabase& perkDatabase, IBiomeProvider& biomeProvider);

    Engine::Event<>& OnApplyPerk() override { return _onApplyPerk; }
    std::vector<const PerkDescriptor*> GetRandomPerks(int amount) override;
    // Records the pick, then runs the perk's effect with the level after the pick.
    void ApplyPerk(const PerkDescriptor& perkDescriptor) override;
    std::vector<const PerkDescriptor*> FindPerksToUnlock(int biomeIndex, int level) const override;

private:
    Engine::Event<> _onApplyPerk;
    IPerkDatabase* _perkDatabase = nullptr;
    IPlayerRunData* _playerRunData = nullptr;
    IBiomeProvider* _biomeProvider = nullptr;
};

}  // namespace Game

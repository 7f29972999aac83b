#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Game/Backend/Gameplay/Configs/Perks/EPerkType.h"

namespace Engine {
class Transform;
}

namespace Game {

class IDependencyProvider;
class IPerkProvider;
class IPlayerRunData;
class PerkView;

// The perks owned in the run, for the pause panel: two rows of four slots (balls, passive), each
// rebuilt from a template; empty slots show the bare slot.
class ActivePerksPanel : public Engine::Component {
public:
    // `slotStep` is the distance between the centres of two slots of a row.
    void SetUp(Engine::ObjectTemplate perkViewTemplate, Engine::Transform& ballPerksParent,
               Engine::Transform& passivePerksParent, float slotStep) {
        _perkViewTemplate = std::move(perkViewTemplate);
        _ballPerksParent = &ballPerksParent;
        _passivePerksParent = &passivePerksParent;
        _slotStep = slotStep;
    }
    void Construct(IPlayerRunData& playerRunData, IPerkProvider& perkProvider, IDependencyProvider& dependencyProvider);
    void RefreshPerks();

    const std::vector<PerkView*>& BallPerkViews() const { return _ballPerkViews; }
    const std::vector<PerkView*>& PassivePerkViews() const { return _passivePerkViews; }

protected:
    void OnDestruction() override;

private:
    void Fill(Engine::Transform& parent, EPerkType type, std::vector<PerkView*>& views);

    Engine::ObjectTemplate _perkViewTemplate;
    Engine::Transform* _ballPerksParent = nullptr;
    Engine::Transform* _passivePerksParent = nullptr;
    std::vector<PerkView*> _ballPerkViews;
    std::vector<PerkView*> _passivePerkViews;
    IPlayerRunData* _playerRunData = nullptr;
    IPerkProvider* _perkProvider = nullptr;
    IDependencyProvider* _dependencyProvider = nullptr;
    float _slotStep = 170.0f;
};

}  // namespace Game

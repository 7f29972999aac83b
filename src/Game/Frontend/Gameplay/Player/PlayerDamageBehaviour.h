#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"
#include "Engine/Tweening/TweenHandle.h"

namespace Game {

class IPlayerRunData;
class ISoundController;

// On the player object: the one way enemy attacks hurt the player. Each hit plays the hit sound;
// a hit with impact also knocks the player one unit back along the lane, at most once per
// impact delay (counted in real time, so it recovers while the game is frozen).
class PlayerDamageBehaviour : public Engine::Component {
public:
    static constexpr float KNOCK_BACK_DISTANCE = 1.0f;
    static constexpr float KNOCK_BACK_HEIGHT = 0.2f;
    static constexpr float KNOCK_BACK_DURATION = 0.2f;

    void Construct(IPlayerRunData& playerRunData, ISoundController& soundController);

    void DealDmg(int val, bool haveImpact);
    // The knock-back alone; `val` is not used.
    void ExecuteReceiveDmg(int val);
    // A fixed test hit.
    void GetDmg() { DealDmg(20, true); }

    float ImpactDelay() const { return _impactDelay; }
    void SetImpactDelay(float seconds) { _impactDelay = seconds; }
    bool CanMakeImpact() const { return canMakeImpact; }
    // The knock-back never lands behind this line (the avatar's back margin), so hits in a row
    // cannot push the player out of the field.
    void SetKnockBackLimitZ(float z) { _knockBackLimitZ = z; }

protected:
    void OnFirstFrame() override { canMakeImpact = true; }
    void OnDestruction() override;

private:
    float _impactDelay = 0.75f;
    float _knockBackLimitZ = -1e9f;
    bool canMakeImpact = true;
    IPlayerRunData* _playerRunData = nullptr;
    ISoundController* _soundController = nullptr;
    Engine::TweenHandle _knockBack;
    Engine::TweenHandle _recover;
};

}  // namespace Game

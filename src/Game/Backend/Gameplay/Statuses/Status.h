#pragma once

#include "Engine/Core/ObjectBase.h"
#include "Engine/Events/Event.h"
#include "Game/Backend/Gameplay/Statuses/EStatusType.h"

namespace Game {

class StatusDescriptor;

// One timed condition. Active while its remaining duration is above 0; a renewable status (base
// cooldown above 0) then cools down and becomes active again, forever. Views may keep an
// Engine::Ref to it: the status can be removed while they still show it.
class Status : public Engine::ObjectBase {
public:
    explicit Status(const StatusDescriptor& statusDescriptor);
    Status(EStatusType statusType, float baseDuration, float baseCooldown);
    Status(EStatusType statusType, float baseDuration);

    Engine::Event<> OnActivated;
    Engine::Event<> OnDeactivated;

    EStatusType StatusType() const { return _statusType; }
    void SetStatusType(EStatusType statusType) { _statusType = statusType; }
    float DurationRemaining() const { return _remainingDuration; }
    float CooldownRemaining() const { return _remainingCooldown; }
    bool IsActive() const { return _remainingDuration > 0.0f; }
    bool IsRenewable() const { return _baseCooldown > 0.0f; }

    void Tick(float deltaTime);
    void OverrideDuration(float newDuration);
    void OverrideCooldown(float cooldown);
    // An inactive renewable status becomes active on its next tick.
    void ResetCooldown() { _remainingCooldown = 0.0f; }

private:
    float _baseDuration;
    float _baseCooldown;
    float _remainingDuration;
    float _remainingCooldown;
    EStatusType _statusType;
};

}  // namespace Game

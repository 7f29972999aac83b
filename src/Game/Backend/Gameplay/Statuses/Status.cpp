/*
 * Runs one status through its active and cooldown periods, moved on only by Tick.
 */
#include "Game/Backend/Gameplay/Statuses/Status.h"

#include "Game/Backend/Gameplay/Configs/Statuses/StatusDescriptor.h"

namespace Game {

Status::Status(const StatusDescriptor& statusDescriptor)
    : Status(statusDescriptor.StatusType(), statusDescriptor.Duration()) {}

// Starts active when the duration is above 0, without raising OnActivated for that first period.
Status::Status(EStatusType statusType, float baseDuration, float baseCooldown)
    : _baseDuration(baseDuration),
      _baseCooldown(baseCooldown),
      _remainingDuration(baseDuration),
      _remainingCooldown(baseCooldown),
      _statusType(statusType) {}

Status::Status(EStatusType statusType, float baseDuration) : Status(statusType, baseDuration, 0.0f) {}

// With duration 2, cooldown 5 and steps of 1, it deactivates on the second tick and activates
// again on the fifth after that. Time beyond the end of a period is dropped, not carried into the
// next.
void Status::Tick(float deltaTime) {
    if (_remainingDuration > 0.0f) {
        _remainingDuration -= deltaTime;
        if (_remainingDuration > 0.0f) return;
        _remainingDuration = 0.0f;
        _remainingCooldown = _baseCooldown;
        OnDeactivated.Invoke();
        return;
    }
    if (_baseCooldown <= 0.0f) return;
    // Exactly 0 passes, which is how ResetCooldown brings the activation on the next tick.
    if (_remainingCooldown < 0.0f) return;
    _remainingCooldown -= deltaTime;
    if (_remainingCooldown > 0.0f) return;
    // The remaining cooldown keeps its (0 or slightly negative) value until the next deactivation.
    _remainingDuration = _baseDuration;
    OnActivated.Invoke();
}

// Shortens the running period but never extends it: with 2 seconds left, 5 leaves 2 and 1 leaves
// 1. A longer value counts from the next activation.
void Status::OverrideDuration(float newDuration) {
    _baseDuration = newDuration;
    if (_remainingDuration > newDuration) _remainingDuration = newDuration;
}

void Status::OverrideCooldown(float cooldown) {
    _baseCooldown = cooldown;
    if (_remainingCooldown > cooldown) _remainingCooldown = cooldown;
}

}  // namespace Game

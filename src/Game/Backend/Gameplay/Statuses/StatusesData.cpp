#include "Game/Backend/Gameplay/Statuses/StatusesData.h"

#include <cmath>

#include "Game/Backend/Gameplay/Configs/Statuses/StatusDescriptor.h"

namespace Game {

void StatusesData::Add(const StatusDescriptor& statusDescriptor) {
    Add(statusDescriptor.StatusType(), statusDescriptor.Duration(), 0.0f);
}

void StatusesData::Add(EStatusType statusType, float duration, float cooldown) {
    for (auto& status : _statuses) {
        if (status->StatusType() != statusType) continue;
        if (cooldown == 0.0f && status->IsRenewable()) {
            status->ResetCooldown();
            return;
        }
        // The running period is not restarted: a second freeze does not extend the first.
        status->OverrideDuration(duration);
        if (std::fabs(status->CooldownRemaining() - cooldown) > 0.01f) status->OverrideCooldown(cooldown);
        return;
    }
    _statuses.push_back(std::make_unique<Status>(statusType, duration, cooldown));
    OnStatusAdded.Invoke(*_statuses.back());
}

void StatusesData::Remove(Status& status) {
    for (auto it = _statuses.begin(); it != _statuses.end(); ++it) {
        if (it->get() != &status) continue;
        // Keep it alive while the listeners look at it.
        std::unique_ptr<Status> removed = std::move(*it);
        _statuses.erase(it);
        OnStatusRemoved.Invoke(*removed);
        return;
    }
}

void StatusesData::UpdateStatuses(float deltaTime) {
    // Backwards, so removals keep the walk valid.
    for (int i = static_cast<int>(_statuses.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(_statuses.size())) continue;  // a listener removed entries meanwhile
        Status* status = _statuses[static_cast<size_t>(i)].get();
        status->Tick(deltaTime);
        if (!Owns(status)) continue;  // a listener of its events removed it
        if (!status->IsRenewable() && !status->IsActive()) Remove(*status);
    }
}

bool StatusesData::Owns(const Status* status) const {
    for (const auto& owned : _statuses)
        if (owned.get() == status) return true;
    return false;
}

bool StatusesData::HasActive(EStatusType type) const {
    for (const auto& status : _statuses)
        if (status->StatusType() == type && status->DurationRemaining() > 0.0f) return true;
    return false;
}

}  // namespace Game

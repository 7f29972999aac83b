#pragma once

#include <memory>
#include <vector>

#include "Engine/Events/Event.h"
#include "Game/Backend/Gameplay/Statuses/Status.h"

namespace Game {

class StatusDescriptor;

// The statuses of one entity, at most one per kind: adding a kind that is present updates it.
class StatusesData {
public:
    Engine::Event<Status&> OnStatusAdded;
    Engine::Event<Status&> OnStatusRemoved;

    void Add(const StatusDescriptor& statusDescriptor);
    void Add(EStatusType statusType, float duration, float cooldown);
    void Remove(Status& status);
    // Advances every status by `deltaTime` (the frame's scaled delta) and drops the finished ones.
    void UpdateStatuses(float deltaTime);

    bool HasFrozenStatus() const { return HasActive(EStatusType::Frozen); }
    bool HasShieldStatus() const { return HasActive(EStatusType::Shield); }

    const std::vector<std::unique_ptr<Status>>& Statuses() const { return _statuses; }

private:
    bool HasActive(EStatusType type) const;
    bool Owns(const Status* status) const;

    std::vector<std::unique_ptr<Status>> _statuses;
};

}  // namespace Game

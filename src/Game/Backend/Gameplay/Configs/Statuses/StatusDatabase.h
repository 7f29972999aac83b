/*
 * Owns the status descriptors in insertion order and hands out non-owning pointers to them by id.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Game/Backend/Gameplay/Configs/Statuses/StatusDescriptor.h"

namespace Game {

// Every status kind of the designer data, by id.
class StatusDatabase {
public:
    // Must not be null, since FindById dereferences the entries it scans. Growing the vector moves
    // only the unique_ptrs, so pointers already handed out stay valid.
    void Add(std::unique_ptr<StatusDescriptor> status) { _statuses.push_back(std::move(status)); }
    const StatusDescriptor* FindById(std::string_view id) const {
        for (const auto& status : _statuses)
            if (status->Id() == id) return status.get();
        return nullptr;
    }
    const std::vector<std::unique_ptr<StatusDescriptor>>& Statuses() const { return _statuses; }

private:
    std::vector<std::unique_ptr<StatusDescriptor>> _statuses;
};

}  // namespace Game

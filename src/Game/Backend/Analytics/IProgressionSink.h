#pragma once

#include <optional>
#include <string>

#include "Game/Backend/Analytics/ProgressionStatus.h"

namespace Game {

// Where progression events go: the analytics back end of the application. Accepts events at any
// time after start-up and gives nothing back the game relies on.
class IProgressionSink {
public:
    virtual ~IProgressionSink() = default;
    virtual void ProgressionEvent(ProgressionStatus status, const std::optional<std::string>& progression01,
                                  const std::optional<std::string>& progression02,
                                  const std::optional<std::string>& progression03, int score) = 0;
};

}  // namespace Game

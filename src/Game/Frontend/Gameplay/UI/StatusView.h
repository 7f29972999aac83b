#pragma once

#include "Engine/Core/Component.h"

namespace Game {

class StatusesData;

// A marker over a character for one kind of status: shown while a status of that kind is active.
class StatusView : public Engine::Component {
public:
    // Starts watching a character's statuses (a reused enemy hands in its new model's).
    void Initialize(StatusesData& statusesData);
    // Removes the marker currently shown (the enemy died).
    void RemoveStatusView();
};

}  // namespace Game

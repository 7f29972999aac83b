#pragma once

#include <string>

#include "Game/Backend/Gameplay/Statuses/EStatusType.h"
#include "Game/Backend/SFX/SoundType.h"

namespace Game {

// Defines one status kind for the effects that add it and the marker that shows it.
class StatusDescriptor {
public:
    StatusDescriptor(std::string id, EStatusType statusType, Game::SoundType soundType, float duration)
        : _id(std::move(id)), statusType(statusType), _soundType(soundType), _duration(duration) {}

    const std::string& Id() const { return _id; }
    EStatusType StatusType() const { return statusType; }
    float Duration() const { return _duration; }
    Game::SoundType SoundType() const { return _soundType; }

private:
    std::string _id;
    EStatusType statusType;
    Game::SoundType _soundType;
    float _duration;
};

}  // namespace Game

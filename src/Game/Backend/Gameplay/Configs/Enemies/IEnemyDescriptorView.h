/*
 * Adds the name key to what IEnemyDescriptor offers, still without any setters.
 */
#pragma once

#include <string>

#include "Game/Backend/Gameplay/Configs/Enemies/IEnemyDescriptor.h"

namespace Game {

class IEnemyDescriptorView : public IEnemyDescriptor {
public:
    virtual const std::string& NameKey() const = 0;
};

}  // namespace Game

/*
 * Adds access to a level's layout; returning a reference leaves no null for a missing level.
 */
#pragma once

#include "Game/Backend/Gameplay/Configs/Levels/ILevelDescriptorView.h"
#include "Game/Global/ILevelDatabase.h"

namespace Game {

class ILevelDatabaseView : public ILevelDatabase {
public:
    virtual const ILevelDescriptorView& GetLevelBy(int index) const = 0;
};

}  // namespace Game

/*
 * Answers how many enemies a level holds without exposing its layout.
 */
#pragma once

namespace Game {

class ILevelDatabase {
public:
    virtual ~ILevelDatabase() = default;
    virtual int AmountEnemiesOnLevel(int level) const = 0;
};

}  // namespace Game

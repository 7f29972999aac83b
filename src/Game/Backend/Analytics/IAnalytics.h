#pragma once

namespace Game {

// The three moments of a run the game reports.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void StartLevel(int biomeIndex, int levelIndex) = 0;
    virtual void WonLevel(int biomeIndex, int levelIndex) = 0;
    virtual void LostLevel(int biomeIndex, int levelIndex) = 0;
};

}  // namespace Game

/*
 * Gives a fixed answer, set by the test, and counts how often the question was asked.
 */
#pragma once

#include "Game/Backend/Meta/MetaStatistics/IUpgradeMetaStatisticsProvider.h"

namespace GameTest {

class FakeUpgradeProvider : public Game::IUpgradeMetaStatisticsProvider {
public:
    bool CanUpgradeAnyStatistics() override {
        ++asked;
        return affordable;
    }
    bool affordable = false;
    int asked = 0;
};

}  // namespace GameTest

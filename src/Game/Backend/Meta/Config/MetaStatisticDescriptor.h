#pragma once

#include <string>
#include <utility>

#include "Game/Backend/Meta/MetaStatistics/EMetaStatisticType.h"

namespace Game {

// How an upgrade is shown on the upgrade screens. The icon is named by id; the scene layer resolves it.
class MetaStatisticDescriptor {
public:
    MetaStatisticDescriptor() = default;
    MetaStatisticDescriptor(EMetaStatisticType type, std::string name, std::string sprite)
        : statisticType(type), _statisticName(std::move(name)), _sprite(std::move(sprite)) {}

    EMetaStatisticType StatisticType() const { return statisticType; }
    const std::string& StatisticName() const { return _statisticName; }
    const std::string& Sprite() const { return _sprite; }

    EMetaStatisticType statisticType = EMetaStatisticType::Attack;

private:
    std::string _statisticName;
    std::string _sprite;
};

}  // namespace Game

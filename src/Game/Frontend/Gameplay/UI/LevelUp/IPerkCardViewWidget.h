#pragma once

namespace Game {

// Marks the widgets that draw a perk card outside the level-up screen.
class IPerkCardViewWidget {
public:
    virtual ~IPerkCardViewWidget() = default;
};

}  // namespace Game

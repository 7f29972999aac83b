#pragma once

namespace Game {

class IBallDescriptor;

class IBallDatabase {
public:
    virtual ~IBallDatabase() = default;
    // The first ball kind of the catalogue; nullptr only for an empty catalogue, which the loader rejects.
    virtual const IBallDescriptor* DefaultBall() const = 0;
};

}  // namespace Game

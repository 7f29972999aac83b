#pragma once

#include <string>

namespace Game {

class PerkDescriptor;

// A ball kind as the run model sees it. Replacement and pooling compare IDs.
class IBallDescriptor {
public:
    virtual ~IBallDescriptor() = default;
    virtual const std::string& ID() const = 0;
    // nullptr for a ball no perk drives (the default ball).
    virtual const PerkDescriptor* RelatedPerk() const = 0;
    virtual bool HasRelatedPerk() const = 0;
};

}  // namespace Game

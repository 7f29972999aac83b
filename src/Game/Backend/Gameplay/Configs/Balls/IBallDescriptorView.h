#pragma once

#include <string>

namespace Game {

// The scene side of a ball kind: which ball template the gun spawns. Templates are named by id and
// resolved by the scene layer, so the model holds no scene objects.
class IBallDescriptorView {
public:
    virtual ~IBallDescriptorView() = default;
    virtual const std::string& TemplateId() const = 0;
};

}  // namespace Game

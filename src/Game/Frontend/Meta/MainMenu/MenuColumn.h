#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine::UI {
class UIRect;
}

namespace Game {

// The buttons under the biome card, one above the other. A hidden one (the endless start of a
// locked biome) gives its place to those below it, so the column never shows a gap: the k-th shown
// button stands where the k-th button was laid out. It follows the buttons' shown state each frame.
class MenuColumn : public Engine::Component {
public:
    // Top to bottom, each at its laid-out place.
    void SetMembers(std::vector<Engine::UI::UIRect*> members);
    void Arrange();

protected:
    void OnFirstFrame() override { Arrange(); }
    void AfterEveryFrame() override;

private:
    std::vector<Engine::UI::UIRect*> _members;
    std::vector<Engine::Vector2> _places;
    std::vector<char> _shown;  // as arranged last
};

}  // namespace Game

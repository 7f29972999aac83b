#pragma once

#include <string>

#include "Engine/Core/Component.h"

namespace Engine::UI {
class Text;
}

namespace Game {

class PerkDescriptor;

// One perk the next level unlocks, on the win panel: a badge with the perk's name. A perk without
// a name shows its id, so the badge is never blank.
class UnlockedPerkView : public Engine::Component {
public:
    void SetText(Engine::UI::Text& text) { _name = &text; }
    void Initialize(const PerkDescriptor& perkDescriptor);
    const std::string& PerkId() const { return _perkId; }

private:
    Engine::UI::Text* _name = nullptr;
    std::string _perkId;
};

}  // namespace Game

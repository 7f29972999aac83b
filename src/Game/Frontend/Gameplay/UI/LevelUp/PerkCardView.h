#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Events/Event.h"

namespace Engine {
class SceneObject;
namespace UI {
class Button;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Game {

class PerkDescriptor;
class ShapeIcon;

// One perk card: icon, name, the new-perk badge and the description at a given level. A tap on
// the card selects its perk.
class PerkCardView : public Engine::Component {
public:
    struct Widgets {
        Engine::UI::Text* _perkName = nullptr;
        ShapeIcon* _perkIcon = nullptr;
        Engine::SceneObject* _newPerkIcon = nullptr;  // optional
        Engine::UI::Text* _perkDescription = nullptr;
        Engine::UI::Button* _button = nullptr;  // optional: a card drawn for reading only has none
    };
    struct Texts {
        std::string levelSuffix = " Lv. {0}";
        std::string unknownName = "Unknown perk";
        std::string unknownDescription = "No description.";
    };

    Engine::Event<const PerkDescriptor&> OnSelect;

    void SetUp(Widgets widgets, Texts texts);

    // Name, description at `level` and icon.
    void Initialize(const PerkDescriptor& perkDescriptor, int level);
    // As above, then the badge shown exactly when `showNewLabel`, and the level the pick gives
    // (`level` + 1) after the name. `showLevel` is kept for the callers' sake; the title always
    // carries the level.
    void Initialize(const PerkDescriptor& perkDescriptor, int level, bool showNewLabel, bool showLevel);
    void SelectPerk();

    const PerkDescriptor* Descriptor() const { return _descriptor; }
    const Widgets& Parts() const { return _widgets; }

private:
    Widgets _widgets;
    Texts _texts;
    const PerkDescriptor* _descriptor = nullptr;
};

}  // namespace Game

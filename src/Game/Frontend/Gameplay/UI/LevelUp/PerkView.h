#pragma once

#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class SceneObject;
namespace UI {
class Button;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Game {

class PerkData;
class PerkDescriptor;
class PerkDetailsView;
class ShapeIcon;

// A small perk icon with its level ("Lv. 2", "Max"). A tap opens the perk's details pop-up.
// Made from a template through the dependency provider, so it receives the scene's details view.
class PerkView : public Engine::Component {
public:
    struct Widgets {
        ShapeIcon* _icon = nullptr;
        Engine::SceneObject* _active = nullptr;  // shown while the slot holds a perk
        Engine::UI::Text* _levelText = nullptr;
        Engine::UI::Button* _button = nullptr;  // optional
    };
    struct Texts {
        std::string level = "Lv. {0}";
        std::string max = "Max";
    };

    void SetUp(Widgets widgets, Texts texts, bool useLvlText = true);
    void Construct(PerkDetailsView& perkDetailsView) { _perkDetailsView = &perkDetailsView; }

    // An owned perk: its icon and level. The data must outlive the view (the run's perks do).
    void Initialize(const PerkData& data);
    // A perk not owned (a level's unlocks): its icon at the first level.
    void Initialize(const PerkDescriptor& perk);
    void SetLevel(const PerkData& data);
    // Levels are shown counted from 1.
    std::string GetLevelText(int lvl) const;
    void ShowDescription();
    void Clear();

    const PerkData* Data() const { return _perkData; }
    const PerkDescriptor* Descriptor() const { return _perkDescriptor; }
    const Widgets& Parts() const { return _widgets; }

private:
    Widgets _widgets;
    Texts _texts;
    bool _useLvlText = true;
    const PerkData* _perkData = nullptr;
    PerkDetailsView* _perkDetailsView = nullptr;
    const PerkDescriptor* _perkDescriptor = nullptr;
};

}  // namespace Game

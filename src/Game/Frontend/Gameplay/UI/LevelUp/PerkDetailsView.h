#pragma once

#include "Engine/Core/Component.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/IPerkCardViewWidget.h"

namespace Engine::UI {
class Button;
}

namespace Game {

class PerkCardView;
class PerkData;
class PerkDescriptor;

// The pop-up with a perk's full card, opened by a tap on a small perk icon. One per gameplay
// scene, bound for injection. It is hidden by scale 0 and shown by scale 1, so it keeps its place
// and costs nothing while hidden.
class PerkDetailsView : public Engine::Component, public IPerkCardViewWidget {
public:
    void SetUp(PerkCardView& view, Engine::UI::Button* closeButton);

    // The card at the perk's current level, the name without the level suffix.
    void ShowDescription(const PerkData& data);
    // The card at level 0.
    void ShowDescription(const PerkDescriptor& perk);
    void HideDescription();

    bool IsShown() const { return _shown; }
    PerkCardView* View() const { return _view; }

protected:
    void OnCreate() override { HideDescription(); }

private:
    void Show(const PerkDescriptor& perk, int level);

    PerkCardView* _view = nullptr;
    bool _shown = false;
};

}  // namespace Game

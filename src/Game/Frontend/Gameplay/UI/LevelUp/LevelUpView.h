#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectTemplate.h"

namespace Engine {
class Animator;
class SceneObject;
class Transform;
namespace UI {
class Button;
class CanvasGroup;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Game {

class IAccountData;
class IPerkProvider;
class IPlayerRunData;
class ITimeManager;
class PerkCardView;
class PerkDescriptor;

// The level-up screen: each level gained freezes the run and offers up to three perk cards; a tap
// (or the keys 1 to 3) takes one, a paid reroll draws three new ones. Closing it restarts time and
// gives a short shield.
class LevelUpView : public Engine::Component {
public:
    static const int ON_OPEN_ANIMATION_TRIGGER;

    struct Widgets {
        Engine::UI::CanvasGroup* _group = nullptr;
        Engine::Transform* _newPerkParent = nullptr;
        Engine::UI::Button* _rerollButton = nullptr;
        Engine::SceneObject* _rerollNoMoney = nullptr;
        std::vector<Engine::UI::Text*> _rerollPriceTexts;
        Engine::Animator* _animator = nullptr;
    };
    struct Layout {
        Engine::Vector2 cardSize{960.0f, 360.0f};
        float cardGap = 36.0f;
        float centreY = 0.0f;
        // The column of cards shrinks to this height when a double level-up shows more cards.
        float maxHeight = 1250.0f;
        float shieldSeconds = 1.5f;
    };

    void SetUp(Widgets widgets, Engine::ObjectTemplate perkCardTemplate, Layout layout);
    // While it answers true the number keys do nothing (the pause panel is over the screen).
    void SetKeysBlocked(std::function<bool()> blocked) { _keysBlocked = std::move(blocked); }

    void Construct(IAccountData& accountData, IPlayerRunData& playerRunData, ITimeManager& timeManager,
                   IPerkProvider& perkProvider);

    void Show(int level);
    // Re-shows the screen as it is: refreshes the reroll control and makes the screen visible.
    void Show();
    void SpawnPerks();
    void ActivePerk(const PerkDescriptor& perk);
    void Hide();
    void RefreshRollButton();
    int GetRollCost() const;
    void ChangeActive(bool isActive);
    void RemovePerksView();
    void Reroll();

    // The price of the n-th reroll of a run (n from 0): 5, 16, 28, 40, ...
    static int RollCost(int usedRerolls);

    bool IsOpen() const { return _open; }
    const std::vector<PerkCardView*>& Cards() const { return _perkCards; }
    int RollPrice() const { return _rollPrice; }
    const Widgets& Parts() const { return _widgets; }

protected:
    void OnCreate() override;
    void EveryFrame() override;
    void OnDestruction() override;

private:
    void OnChangeLevel(int level) { Show(level); }
    void LayOutCards();

    Widgets _widgets;
    Engine::ObjectTemplate _perkCardTemplate;
    Layout _layout;
    std::function<bool()> _keysBlocked;
    ITimeManager* _timeManager = nullptr;
    std::vector<PerkCardView*> _perkCards;
    IPerkProvider* _perkProvider = nullptr;
    IPlayerRunData* _playerRunData = nullptr;
    IAccountData* _accountData = nullptr;
    int _rollPrice = 0;
    bool _open = false;
};

}  // namespace Game

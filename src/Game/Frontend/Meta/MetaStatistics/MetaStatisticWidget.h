#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/Backend/Meta/Config/MetaStatisticDescriptor.h"
#include "Game/Backend/Meta/Config/UpgradeMetaStatisticsConfig.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Game {

class ShapeIcon;

// One upgrade card: icon, name, the level a purchase gives, its price in gold, the bonus it adds,
// and a buy button. The price background shows whether the gold suffices, or, once nothing is left
// to buy, the maxed look with its label instead of a price; every change of the gold refreshes the card.
class MetaStatisticWidget : public Engine::Component {
public:
    static constexpr const char* MAX_LEVEL_TEXT = "Lv. Max";

    // The price background's two looks (the text colour goes with it).
    struct PriceLook {
        Engine::Color background;
        Engine::Color text;
    };
    struct Widgets {
        Engine::UI::Button* _button = nullptr;
        PriceLook _availabelSprite;
        PriceLook _notAvailabelSprite;
        PriceLook _maxedSprite;
        Engine::UI::Image* _costBackground = nullptr;
        ShapeIcon* _icon = nullptr;
        Engine::UI::Image* _background = nullptr;
        Engine::UI::Text* _nameText = nullptr;
        Engine::UI::Text* _bonusText = nullptr;
        Engine::UI::Text* _costText = nullptr;
        Engine::UI::Text* _levelText = nullptr;
        // Over the price button, shown only at the maximum level (the price line is empty then).
        Engine::UI::Text* _maxedText = nullptr;
        Engine::Color _bonusColor = Engine::Color::White();
    };

    void Construct(IAccountData& accountData, UpgradeMetaStatisticsConfig& upgradeMetaStatisticsConfig) {
        _accountData = &accountData;
        _upgradeConfig = &upgradeMetaStatisticsConfig;
    }
    void SetUp(const MetaStatisticDescriptor& statConfig, Widgets widgets) {
        _statConfig = statConfig;
        _widgets = widgets;
    }

    void Setup();
    void Refresh(int) { Setup(); }
    bool HasEnoughMoney() const;
    void OnClick();

    const MetaStatisticDescriptor& StatConfig() const { return _statConfig; }
    const Widgets& Parts() const { return _widgets; }
    // How many times the card has been laid out (a tap that buys nothing must not refresh it).
    int SetupCount() const { return _setups; }

protected:
    void OnFirstFrame() override;
    void OnDestruction() override;

private:
    MetaStatisticDescriptor _statConfig;
    Widgets _widgets;
    IAccountData* _accountData = nullptr;
    UpgradeMetaStatisticsConfig* _upgradeConfig = nullptr;
    bool _subscribed = false;
    int _setups = 0;
};

}  // namespace Game

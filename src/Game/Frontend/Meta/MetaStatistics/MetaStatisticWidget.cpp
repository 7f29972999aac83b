/*
 * Drives one upgrade card: its look, its price and the purchase. OnFirstFrame fills the fixed
 * parts and subscribes to the button and the gold; Setup redraws level, price and bonus from the
 * account and the upgrade config; OnClick buys one level and calls Setup again. Levels and prices
 * are read anew each time rather than kept in the card, and without an account or a config both
 * Setup and OnClick do nothing.
 */
#include "Game/Frontend/Meta/MetaStatistics/MetaStatisticWidget.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Frontend/Meta/Widgets/ShapeIcon.h"

namespace Game {

namespace {

// Clamping keeps a channel within two hex digits; rounding takes 0.5 to 128, which Hex writes as
// 80.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

std::string Hex(const Engine::Color& c) { return fmt::format("{:02X}{:02X}{:02X}", Channel(c.r), Channel(c.g), Channel(c.b)); }

void SetText(Engine::UI::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void MetaStatisticWidget::OnFirstFrame() {
    if (_widgets._icon) _widgets._icon->Show(_statConfig.Sprite());
    SetText(_widgets._nameText, _statConfig.StatisticName());
    if (_widgets._button) _widgets._button->OnClick.Add<&MetaStatisticWidget::OnClick>(this);
    if (_accountData) {
        _accountData->Gold().OnChange().Add<&MetaStatisticWidget::Refresh>(this);
        // Remembered so that OnDestruction removes the handler only if it was added.
        _subscribed = true;
    }
}

void MetaStatisticWidget::OnDestruction() {
    // The gold lives in the project scope and outlives every screen.
    if (_subscribed) _accountData->Gold().OnChange().Remove<&MetaStatisticWidget::Refresh>(this);
    _subscribed = false;
}

void MetaStatisticWidget::Setup() {
    if (!_accountData || !_upgradeConfig) return;
    ++_setups;
    const EMetaStatisticType t = _statConfig.StatisticType();
    SetText(_widgets._nameText, _statConfig.StatisticName());
    const int level = _accountData->MetaStatistics().GetUpgradeLevel(t);
    const int cost = _upgradeConfig->CalculateUpgradeCost(t, level);
    const int max = _upgradeConfig->FindMaxLevel(t);
    // A card with nothing left to buy never looks payable: it wears the maxed look and label.
    const bool maxed = level >= max;
    const PriceLook& look = maxed             ? _widgets._maxedSprite
                            : HasEnoughMoney() ? _widgets._availabelSprite
                                               : _widgets._notAvailabelSprite;
    if (_widgets._costBackground) _widgets._costBackground->SetColor(look.background);
    if (_widgets._costText) _widgets._costText->SetColor(look.text);
    if (_widgets._maxedText) _widgets._maxedText->Object().SetActive(maxed);
    if (maxed) {
        SetText(_widgets._levelText, MAX_LEVEL_TEXT);
        // Cleared, because the price and bonus from before the last purchase would otherwise stay
        // on the card.
        SetText(_widgets._costText, "");
        SetText(_widgets._bonusText, "");
        return;
    }
    // The shown number is one above the stored level, so 0 reads Lv.1.
    SetText(_widgets._levelText, fmt::format("Lv.{}", level + 1));
    SetText(_widgets._costText, fmt::format("{} <sprite=0>", cost));
    SetText(_widgets._bonusText, fmt::format("{} <color=#{}>+{}", _statConfig.StatisticName(), Hex(_widgets._bonusColor),
                                             _upgradeConfig->FindUpgradeValue(t)));
}

bool MetaStatisticWidget::HasEnoughMoney() const {
    if (!_accountData || !_upgradeConfig) return false;
    const EMetaStatisticType t = _statConfig.StatisticType();
    return _accountData->Gold().HasEnoughAmount(
        _upgradeConfig->CalculateUpgradeCost(t, _accountData->MetaStatistics().GetUpgradeLevel(t)));
}

void MetaStatisticWidget::OnClick() {
    if (!_accountData || !_upgradeConfig) return;
    const EMetaStatisticType t = _statConfig.StatisticType();
    MetaStatisticsData& meta = _accountData->MetaStatistics();
    // Setup changes colours and texts but does not disable the button, so a click on a maxed or
    // unaffordable card still arrives here and must be turned away.
    if (meta.GetUpgradeLevel(t) >= _upgradeConfig->FindMaxLevel(t) || !HasEnoughMoney()) return;
    const int cost = _upgradeConfig->CalculateUpgradeCost(t, meta.GetUpgradeLevel(t));
    // The withdrawal fires the gold's change, so every card (this one too) refreshes.
    if (_accountData->Gold().TryRemoveAmount(cost)) meta.UpgradeStatistic(t);
    // The level rises after the withdrawal, so a card refreshed by the gold change still saw the
    // old level; this call shows the new one and its price.
    Setup();
}

}  // namespace Game

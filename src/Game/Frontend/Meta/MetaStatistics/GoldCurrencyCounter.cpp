/*
 * Writes the gold amount into a text, once on creation and then on each change.
 */
#include "Game/Frontend/Meta/MetaStatistics/GoldCurrencyCounter.h"

#include <string>

#include "Engine/UI/Text.h"

namespace Game {

void GoldCurrencyCounter::OnCreate() {
    if (!_accountData) return;
    _accountData->Gold().OnChange().Add<&GoldCurrencyCounter::Refresh>(this);
    _subscribed = true;
    // The event only tells of later changes, so the starting amount is fetched here.
    Refresh(_accountData->Gold().Amount());
}

void GoldCurrencyCounter::OnDestruction() {
    if (_subscribed) _accountData->Gold().OnChange().Remove<&GoldCurrencyCounter::Refresh>(this);
    _subscribed = false;
}

void GoldCurrencyCounter::Refresh(int goldValue) {
    if (_currencyValueText) _currencyValueText->SetText(std::to_string(goldValue));
}

}  // namespace Game

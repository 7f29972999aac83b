#pragma once

#include "Engine/Core/Component.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"

namespace Game {

// Gives the account gold; the currency stores and flushes it like any other gain.
class MoneyCheat : public Engine::Component {
public:
    static constexpr int DEFAULT_MONEY_VALUE = 100;

    void Construct(IAccountData& accountData) { _accountData = &accountData; }
    void SetMoneyValue(int value) { _moneyValue = value; }
    int MoneyValue() const { return _moneyValue; }
    void AddMoney();

private:
    int _moneyValue = DEFAULT_MONEY_VALUE;
    IAccountData* _accountData = nullptr;
};

}  // namespace Game

/*
 * Adds the set amount to the account's gold; before Construct it does nothing.
 */
#include "Game/Frontend/Shared/DebugTools/MoneyCheat.h"

#include "Game/Backend/Meta/Entities/Currency.h"

namespace Game {

void MoneyCheat::AddMoney() {
    if (_accountData) _accountData->Gold().AddAmount(_moneyValue);
}

}  // namespace Game

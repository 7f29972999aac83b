/*
 * Keeps the gold in memory and writes each change through to the store before listeners hear of
 * it.
 */
#include "Game/Backend/Meta/Entities/Currency.h"

#include "Game/Backend/ISaveStore.h"

namespace Game {

// Load reads _store, so _store must stay declared before _amount.
Currency::Currency(ISaveStore& store) : _store(&store), _amount(Load()) {}

void Currency::AddAmount(int value) {
    _amount += value;
    Save();
    _onChange.Invoke(_amount);
}

bool Currency::TryRemoveAmount(int value) {
    // With 50 gold, 50 succeeds and 51 changes nothing.
    if (value > _amount) return false;
    ChangeValue(_amount - value);
    return true;
}

void Currency::ChangeValue(int amount) {
    _amount = amount;
    Save();
    _onChange.Invoke(amount);
}

void Currency::Save() const {
    _store->SetInt(SAVE_KEY, _amount);
    _store->Flush();
}

int Currency::Load() const { return _store->GetInt(SAVE_KEY, 0); }

}  // namespace Game

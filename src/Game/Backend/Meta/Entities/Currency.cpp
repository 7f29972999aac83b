#include "Game/Backend/Meta/Entities/Currency.h"

#include "Engine/Storage/Prefs.h"

namespace Game {

Currency::Currency() : _amount(Load()) {}

void Currency::AddAmount(int value) {
    _amount += value;
    Save();
    _onChange.Invoke(_amount);
}

bool Currency::TryRemoveAmount(int value) {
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
    Engine::Prefs::SetInt(SAVE_KEY, _amount);
    Engine::Prefs::Flush();
}

int Currency::Load() { return Engine::Prefs::GetInt(SAVE_KEY, 0); }

}  // namespace Game

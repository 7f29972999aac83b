#pragma once

#include "Engine/Events/Event.h"

namespace Game {

class ISaveStore;

// The player's gold. Every change is saved under "CurrencyAmount" and flushed at once.
class Currency {
public:
    static constexpr const char* SAVE_KEY = "CurrencyAmount";

    // Reads the stored amount now; the store must outlive the currency.
    explicit Currency(ISaveStore& store);

    // Fires with the new amount after every change.
    Engine::Event<int>& OnChange() { return _onChange; }
    int Amount() const { return _amount; }

    // Unbounded: a negative value lowers the amount, even below zero.
    void AddAmount(int value);
    // The only guarded withdrawal: never takes the amount below zero.
    bool TryRemoveAmount(int value);
    void ChangeValue(int amount);
    bool HasEnoughAmount(int value) const { return value <= _amount; }
    void Save() const;
    int Load() const;

private:
    Engine::Event<int> _onChange;
    ISaveStore* _store;
    int _amount;
};

}  // namespace Game

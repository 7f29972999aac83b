#include "Game/Backend/Gameplay/Entities/HealthData.h"

#include <algorithm>

namespace Game {

void HealthData::ChangeHealth(int delta) {
    const int sum = _current + delta;
    _current = sum < 0 ? 0 : std::min(sum, _max);
    OnChangeHp.Invoke(HealthChangeData(_current, _max, delta));
    // A listener may have changed the hit points meanwhile.
    if (_current <= 0) OnDeath.Invoke();
}

void HealthData::ChangeMaxHealth(int delta) {
    _max += delta;
    OnChangeHp.Invoke(HealthChangeData(_current, _max, delta));
}

void HealthData::Die() { OnDeath.Invoke(); }

}  // namespace Game

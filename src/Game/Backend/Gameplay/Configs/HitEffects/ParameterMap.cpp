/*
 * Stores and looks up hit parameters by scanning the used slots, which is cheap for so few
 * entries.
 */
#include "Game/Backend/Gameplay/Configs/HitEffects/ParameterMap.h"

#include "Engine/Core/Log.h"

namespace Game {

bool ParameterMap::Set(std::string_view name, float value) {
    if (name.empty()) {
        Engine::Log::Error("[HitEffects] A hit parameter needs a name; the value {} is dropped", value);
        return false;
    }
    for (std::size_t i = 0; i < _size; ++i) {
        if (_entries[i].first == name) {
            _entries[i].second = value;
            return true;
        }
    }
    // Checked after the search, so a full map still accepts a new value for a name it holds.
    if (_size == CAPACITY) {
        Engine::Log::Error("[HitEffects] More than {} hit parameters; \"{}\" is dropped", CAPACITY, name);
        return false;
    }
    _entries[_size++] = {name, value};
    return true;
}

std::optional<float> ParameterMap::Find(std::string_view name) const {
    for (std::size_t i = 0; i < _size; ++i)
        if (_entries[i].first == name) return _entries[i].second;
    // Tells an absent name apart from a stored 0.
    return std::nullopt;
}

}  // namespace Game

#pragma once

#include <string>
#include <vector>

#include "Game/Backend/Gameplay/Configs/HitEffects/EHitEffectKind.h"

namespace Game {

// Designer data of one hit effect: its geometry, flags and particles. The numbers it deals come
// from the hit's parameter map; ParameterKeys names the keys it reads, so the loader can check that
// every ball offers them. The scene layer builds the effect that runs from this description.
class HitEffectDescriptor {
public:
    HitEffectDescriptor(std::string id, EHitEffectKind kind) : _id(std::move(id)), _kind(kind) {}
    virtual ~HitEffectDescriptor() = default;

    const std::string& Id() const { return _id; }
    EHitEffectKind Kind() const { return _kind; }
    virtual std::vector<std::string> ParameterKeys() const = 0;

private:
    std::string _id;
    EHitEffectKind _kind;
};

}  // namespace Game

/*
 * Turns each hit effect description into the object that carries it out, once, in the constructor.
 * Create picks the class by kind, and the lookups afterwards search the finished list by
 * description or by id. The list keeps the order of the descriptions.
 */
#include "Game/Backend/Gameplay/Configs/HitEffects/EffectDatabase.h"

#include "Game/Backend/Gameplay/Configs/HitEffects/AddStatusHitEffect.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/AoeDamageWithFriendlyFireEffect.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/FlatDamageEffect.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/LaserEffect.h"

namespace Game {

EffectDatabase::EffectDatabase(const HitEffectDatabase& descriptors) {
    _effects.reserve(descriptors.Effects().size());
    // Entries are dereferenced unchecked, so the list must hold no null. A description for which
    // Create returns null is left out, and For then finds nothing for it.
    for (const auto& descriptor : descriptors.Effects())
        if (auto effect = Create(*descriptor)) _effects.push_back(std::move(effect));
}

// The static_casts are unchecked: a descriptor whose kind does not match its real type would be
// undefined behaviour. A new kind needs its own case here, or it ends at the null return.
std::unique_ptr<BaseEffect> EffectDatabase::Create(const HitEffectDescriptor& descriptor) {
    // The kind names the descriptor's type; the loader builds them together.
    switch (descriptor.Kind()) {
        case EHitEffectKind::FlatDamage:
            return std::make_unique<FlatDamageEffect>(static_cast<const FlatDamageEffectDescriptor&>(descriptor));
        case EHitEffectKind::AoeDamage:
            return std::make_unique<AoeDamageEffect>(static_cast<const AoeDamageEffectDescriptor&>(descriptor));
        case EHitEffectKind::AoeDamageWithFriendlyFire:
            return std::make_unique<AoeDamageWithFriendlyFireEffect>(
                static_cast<const AoeDamageWithFriendlyFireEffectDescriptor&>(descriptor));
        case EHitEffectKind::Laser:
            return std::make_unique<LaserEffect>(static_cast<const LaserEffectDescriptor&>(descriptor));
        case EHitEffectKind::AddStatus:
            return std::make_unique<AddStatusHitEffect>(static_cast<const AddStatusHitEffectDescriptor&>(descriptor));
    }
    return nullptr;
}

// Compares addresses, not ids, so a copy of a description or an equal one from elsewhere gives
// null.
const BaseEffect* EffectDatabase::For(const HitEffectDescriptor& descriptor) const {
    for (const auto& effect : _effects)
        if (&effect->Descriptor() == &descriptor) return effect.get();
    return nullptr;
}

// If two effects share an id, the one listed first is returned.
const BaseEffect* EffectDatabase::FindById(std::string_view id) const {
    for (const auto& effect : _effects)
        if (effect->Descriptor().Id() == id) return effect.get();
    return nullptr;
}

}  // namespace Game

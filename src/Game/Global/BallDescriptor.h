#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Color.h"
#include "Game/Backend/Gameplay/Configs/Balls/IBallDescriptor.h"
#include "Game/Backend/Gameplay/Configs/Balls/IBallDescriptorView.h"
#include "Game/Backend/SFX/SoundType.h"

namespace Game {

class HitEffectDescriptor;

// One ball kind: what the gun spawns for it, what its hits do, and the perk (if any) whose level
// and parameters drive them.
class BallDescriptor : public IBallDescriptor, public IBallDescriptorView {
public:
    struct Fields {
        std::string id;
        std::string nameKey;
        std::string ballTemplate;
        std::vector<const HitEffectDescriptor*> hitEffects;
        SoundType sfxType = SoundType::BulletHitEnemy;
        // Passes through enemies and hurts them through its trigger instead of its contacts.
        bool ghost = false;
        float returnSpeed = 15.0f;
        int hitsToSpeedup = 10;
        float speedupMultiplier = 2.0f;
        // The ball's colour and the start colour of its trail.
        Engine::Color color = Engine::Color::White();
        Engine::Color trailColor = Engine::Color::White().WithAlpha(0.6f);
        // As written in the designer data; linked to the perk itself once perks are read.
        std::string relatedPerkId;
        // Where the designer data defines this ball, for load-time messages.
        std::string source;
    };

    explicit BallDescriptor(Fields fields) : _fields(std::move(fields)) {}

    const std::string& ID() const override { return _fields.id; }
    const PerkDescriptor* RelatedPerk() const override { return _relatedPerk; }
    bool HasRelatedPerk() const override { return _relatedPerk != nullptr; }
    const std::string& TemplateId() const override { return _fields.ballTemplate; }

    const std::string& NameKey() const { return _fields.nameKey; }
    const std::vector<const HitEffectDescriptor*>& HitEffects() const { return _fields.hitEffects; }
    SoundType SfxType() const { return _fields.sfxType; }
    bool IsGhost() const { return _fields.ghost; }
    float ReturnSpeed() const { return _fields.returnSpeed; }
    int HitsToSpeedup() const { return _fields.hitsToSpeedup; }
    float SpeedupMultiplier() const { return _fields.speedupMultiplier; }
    const Engine::Color& Color() const { return _fields.color; }
    const Engine::Color& TrailColor() const { return _fields.trailColor; }
    const std::string& RelatedPerkId() const { return _fields.relatedPerkId; }
    const std::string& Source() const { return _fields.source; }

    // Perks and balls name each other; the loader links them once both are read.
    void SetRelatedPerk(const PerkDescriptor* perk) { _relatedPerk = perk; }

private:
    Fields _fields;
    const PerkDescriptor* _relatedPerk = nullptr;
};

}  // namespace Game

#pragma once

#include <map>
#include <string>

#include "Engine/Core/ObjectTemplate.h"

namespace Game {

class BallDatabase;
class EffectDatabase;
struct BallLookConfig;

// The object template of every ball kind, by the kind's template id: a glowing sphere of the
// kind's colour with its trail on a bouncy, speed-keeping body. A ghost ball flies on the GhostBall
// layer (through enemies) and hurts them with a child trigger on the Ball layer.
class BallTemplates {
public:
    BallTemplates(const BallDatabase& balls, const EffectDatabase& effects, const BallLookConfig& look);

    // Null for an id no ball kind uses.
    const Engine::ObjectTemplate* Find(const std::string& templateId) const;
    int Count() const { return static_cast<int>(_templates.size()); }

private:
    std::map<std::string, Engine::ObjectTemplate, std::less<>> _templates;
};

}  // namespace Game

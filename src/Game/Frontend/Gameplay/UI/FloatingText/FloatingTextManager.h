#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/DependencyInjection/Interfaces.h"
#include "Game/Frontend/Gameplay/UI/FloatingText/IFloatingTextManager.h"

namespace Game {

class FloatingText;

// Damage numbers over the screen point of a hit. The texts are made when the manager is created
// and reused last in, first out; when all are on screen a new number is skipped (logged once).
class FloatingTextManager : public Engine::Component, public IFloatingTextManager {
public:
    using Interfaces = Engine::Interfaces<IFloatingTextManager>;

    struct Settings {
        int poolSize = 24;
        // Added to the projected point, in canvas units.
        Engine::Vector3 offset{0.0f};
        float displayTime = 0.3f;
        float fadeTime = 0.2f;
    };

    // The template builds one text: an object with a FloatingText whose widgets are set. The
    // texts are made when the manager is created (at once if it already was).
    void Setup(const Engine::ObjectTemplate& textTemplate, const Settings& settings);

    void SpawnFloatingText(Engine::Vector3 position, std::string_view text) override;
    void Release(FloatingText& text);

    int FreeCount() const { return static_cast<int>(_pool.size()); }
    int PoolSize() const { return _settings.poolSize; }

protected:
    void OnCreate() override;

private:
    void Fill();

    Engine::ObjectTemplate _template;
    Settings _settings;
    std::vector<FloatingText*> _pool;
    bool _created = false;
    bool _filled = false;
    bool _reportedEmpty = false;
};

}  // namespace Game

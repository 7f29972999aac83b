#pragma once

#include <map>
#include <string>

#include "Engine/Core/Math.h"

namespace Game {

// The designer values of the enemies' scene objects: lane timing, the wave labels, the hit flash,
// the idle wobble, projectile flight and the look of every enemy and projectile template. Colours
// are RGBA in [0, 1].
struct EnemySceneSettings {
    struct Lanes {
        float delayBetweenFirstWave = 6.0f;
        float delayBetweenWaves = 4.0f;
    };
    // "Wave #n" over each lane's spawn point, on a small world-space panel.
    struct WaveLabel {
        Engine::Vector3 offset{0.0f, 2.2f, 0.0f};
        // Added to the offset of every other lane (for panels wider than a lane).
        Engine::Vector3 stagger{0.0f, 0.0f, 0.0f};
        // The panel in canvas units, and its corner radius.
        Engine::Vector2 panelSize{300.0f, 96.0f};
        float cornerRadius = 48.0f;
        // Wrapped, the text breaks at its space ("Wave" over "#n"), so a panel as narrow as a lane holds it.
        bool wordWrap = false;
        float fontSize = 56.0f;
        // World units per canvas unit.
        float scale = 0.012f;
        // Degrees the panel leans back, so it faces a camera that looks down the lanes from above.
        float tilt = 35.0f;
        Engine::Vector4 color{1.0f, 1.0f, 1.0f, 1.0f};
        Engine::Vector4 panel{0.1f, 0.12f, 0.16f, 0.75f};
    };
    struct HitFlash {
        float duration = 0.1f;
        Engine::Vector4 color{1.0f, 1.0f, 1.0f, 1.0f};
    };
    struct Wobble {
        // Target y scale of the squash and seconds per half cycle.
        float force = 0.9f;
        float speed = 0.45f;
    };
    // One enemy template's silhouette: body and accent colours and an overall size.
    struct EnemyLook {
        Engine::Vector4 body{1.0f, 1.0f, 1.0f, 1.0f};
        Engine::Vector4 accent{0.2f, 0.2f, 0.2f, 1.0f};
        float size = 1.0f;
    };
    // One projectile template: a glowing core with a trail.
    struct ProjectileLook {
        Engine::Vector4 color{1.0f, 0.7f, 0.2f, 1.0f};
        Engine::Vector4 glow{1.0f, 0.5f, 0.0f, 1.0f};
        float size = 0.25f;
        float trailTime = 0.25f;
    };

    Lanes lanes;
    WaveLabel waveLabel;
    HitFlash hitFlash;
    Wobble wobble;
    // Units per second of every projectile.
    float projectileSpeed = 10.0f;
    // By template name (enemies.json "template", attacks.json "projectileTemplate").
    std::map<std::string, EnemyLook> enemyLooks;
    std::map<std::string, ProjectileLook> projectileLooks;

    const EnemyLook* FindEnemyLook(const std::string& templateName) const {
        auto it = enemyLooks.find(templateName);
        return it == enemyLooks.end() ? nullptr : &it->second;
    }
    const ProjectileLook* FindProjectileLook(const std::string& templateName) const {
        auto it = projectileLooks.find(templateName);
        return it == projectileLooks.end() ? nullptr : &it->second;
    }
};

}  // namespace Game

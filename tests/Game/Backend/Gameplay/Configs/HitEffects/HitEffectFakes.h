/*
 * Fakes for the enemy team, the player and the visual effects, so that hit effects can run without
 * the rest of the game. A test fills the team's public list and sets the player's position, runs
 * an effect, then reads the public vectors to see what was asked for. The team answers its two
 * spatial queries by walking that list in order. The records of damage and visuals only grow, so a
 * test running several cases must clear them itself.
 */
#pragma once

#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "Game/Backend/Gameplay/Configs/ExperienceConfig.h"
#include "Game/Backend/Gameplay/Enemies/EnemyData.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Entities/HealthData.h"
#include "Game/Backend/Gameplay/Entities/StatisticsData.h"
#include "Game/Backend/Gameplay/Perks/PerksData.h"
#include "Game/Backend/Gameplay/Player/BallsData.h"
#include "Game/Backend/Gameplay/Player/ExperienceData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/Gameplay/Statuses/StatusesData.h"
#include "Game/Backend/Gameplay/Vfx/IVfxPlayer.h"

namespace GameTest {

// A team that only answers the spatial queries, by the team's documented rules (strictly inside
// the radius; on the strip from its start, edge included), and counts them.
class FakeEnemyTeam : public Game::IEnemyTeam {
public:
    // Filled directly by the tests. Query results keep this order, which decides who is hit first.
    std::vector<std::shared_ptr<Game::EnemyData>> enemies;
    mutable int queries = 0;

    // Shares one event object with OnKillAllEnemies, so a handler added through either is
    // registered on both; the fake raises neither.
    Engine::Event<>& OnInitialize() override { return _event; }
    Engine::Event<Game::EnemyData&>& OnKillEnemy() override { return _killEvent; }
    Engine::Event<>& OnKillAllEnemies() override { return _event; }
    int RemainingEnemies() const override { return 0; }
    int MaxEnemies() const override { return 0; }
    std::shared_ptr<Game::EnemyData> AddEnemy(const Game::IEnemyDescriptor&, Engine::Vector3, int) override { return nullptr; }
    void RemoveEnemy(Game::EnemyData&) override {}
    void ForceKillAllEnemies() override {}

    // The output is emptied first, so a reused list carries nothing over. An enemy at distance 1.5
    // is left out of a radius of 1.5.
    void FindEnemiesInRadius(Engine::Vector3 position, float radius, Game::EnemyList& out) const override {
        ++queries;
        out.clear();
        for (const auto& e : enemies)
            if (glm::distance(position, e->Position()) < radius) out.push_back(e);
    }
    // The direction must have length 1, or the projection below no longer gives the nearest point
    // on the line. The strip has no far end.
    void FindEnemiesInVectorFrom(Engine::Vector3 position, Engine::Vector3 direction, float width,
                                 Game::EnemyList& out) const override {
        ++queries;
        out.clear();
        for (const auto& e : enemies) {
            // Distance along the strip. From (0, 0, 5) along (1, 0, 0), an enemy at (2, 0, 5.2)
            // gives 2, so it is compared with (2, 0, 5) and lies 0.2 off the line.
            const float t = glm::dot(direction, e->Position() - position);
            // Only negative values are behind the start, so an enemy standing exactly on it is
            // found whichever way the strip points.
            if (t < 0.0f || glm::distance(e->Position(), position + direction * t) > width * 0.5f) continue;
            out.push_back(e);
        }
    }
    Game::EnemyQueryBuffers& QueryBuffers() const override { return _buffers; }

private:
    Engine::Event<> _event;
    Engine::Event<Game::EnemyData&> _killEvent;
    mutable Game::EnemyQueryBuffers _buffers;
};

// A player that stands where it is put and records the damage it receives.
class FakePlayerRunData : public Game::IPlayerRunData {
public:
    // Far from where the tests put enemies, so a case that does not place the player keeps it out
    // of blasts.
    Engine::Vector3 position{0.0f, 0.0f, -100.0f};
    std::vector<int> received;

    Engine::Vector3 Position() const override { return position; }
    int UsedRerolls() const override { return 0; }
    Game::HealthData& HealthData() override { return _health; }
    Game::BallsData& BallsData() override { return _balls; }
    Game::PerksData& PerksData() override { return _perks; }
    Game::StatisticsData& StatisticsData() override { return _statistics; }
    Game::StatusesData& StatusesData() override { return _statuses; }
    Game::ExperienceData& ExperienceData() override { return _experience; }
    void ApplyStatistics(Game::EStatistic, float) override {}
    // The amount is only noted down; the health data stays as it was.
    void ReceiveDamage(int damage) override { received.push_back(damage); }
    void UpdatePosition(Engine::Vector3 p) override { position = p; }
    void UseReroll() override {}

private:
    Game::HealthData _health{100};
    Game::BallsData _balls;
    Game::PerksData _perks;
    Game::StatisticsData _statistics;
    Game::StatusesData _statuses;
    // Must stay declared before the experience data, which is constructed from it: members are
    // initialized in declaration order.
    Game::ExperienceConfig _experienceConfig;
    Game::ExperienceData _experience{_experienceConfig};
};

// Records every particle, beam and ring asked for, in order.
class RecordingVfxPlayer : public Game::IVfxPlayer {
public:
    struct Particle {
        Game::VFXType type;
        Engine::Vector3 position;
        // Lets tests compare whole lists at once. Floats are compared exactly, so expected
        // positions must be written with the same values.
        bool operator==(const Particle&) const = default;
    };
    struct Beam {
        Engine::Vector3 start, direction;
        float width;
        bool operator==(const Beam&) const = default;
    };
    struct Ring {
        Engine::Vector3 center;
        float radius;
        bool operator==(const Ring&) const = default;
    };
    std::vector<Particle> particles;
    std::vector<Beam> beams;
    std::vector<Ring> rings;

    void PlayParticle(Game::VFXType type, Engine::Vector3 position) override { particles.push_back({type, position}); }
    void PlayBeam(Engine::Vector3 start, Engine::Vector3 direction, float width) override {
        beams.push_back({start, direction, width});
    }
    void PlayRing(Engine::Vector3 center, float radius) override { rings.push_back({center, radius}); }
};

}  // namespace GameTest

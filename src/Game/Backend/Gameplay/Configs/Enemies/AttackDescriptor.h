#pragma once

#include <string>
#include <utility>

namespace Game {

// One projectile kind fired by turrets. Defaults are those of a new kind.
class AttackDescriptor {
public:
    AttackDescriptor() = default;
    explicit AttackDescriptor(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    float ProjectileLifetime() const { return _projectileLifetime; }
    int ProjectileAmount() const { return _projectileAmount; }
    float ShootDelay() const { return _shootDelay; }
    // The projectile's scene-object template, named by id.
    const std::string& ProjectileTemplate() const { return _projectileTemplate; }
    int PoolAmount() const { return _poolAmount; }

    void SetProjectileLifetime(float v) { _projectileLifetime = v; }
    void SetProjectileAmount(int v) { _projectileAmount = v; }
    void SetShootDelay(float v) { _shootDelay = v; }
    void SetProjectileTemplate(std::string v) { _projectileTemplate = std::move(v); }
    void SetPoolAmount(int v) { _poolAmount = v; }

private:
    std::string _id;
    float _projectileLifetime = 3.0f;
    int _projectileAmount = 1;
    float _shootDelay = 5.0f;
    std::string _projectileTemplate;
    int _poolAmount = 50;
};

}  // namespace Game

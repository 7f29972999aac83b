#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectTemplate.h"

namespace Game {

class HealthBar;
class IDependencyProvider;

// The enemies' hit-point bars, all made when the scene loads and reused last in, first out. Free
// bars are parked off screen and inactive. When every bar is in use a request gets none (logged
// once): that enemy goes without a bar rather than the pool growing mid-run.
class HealthBarPool : public Engine::Component {
public:
    // Bars are parked here while free: far outside any screen.
    static constexpr float PARKED = -100000.0f;

    void Construct(IDependencyProvider& dependencyProvider) { _dependencyProvider = &dependencyProvider; }
    void Setup(Engine::ObjectTemplate healthBarTemplate, Engine::Transform& healthBarParent, int poolSize);

    // Creates the bars (once; done when the pool is created).
    void Initialize();
    // A free bar, active; null when every bar is in use.
    HealthBar* GetHealthBar();
    // Takes a bar back; a bar that is not in use is ignored.
    void ReturnHealthBar(HealthBar& healthBar);

    int PoolSize() const { return _poolSize; }
    int FreeCount() const { return static_cast<int>(_pool.size()); }
    int BusyCount() const { return static_cast<int>(_busyPool.size()); }

protected:
    void OnCreate() override { Initialize(); }

private:
    static void Park(HealthBar& healthBar);

    Engine::ObjectTemplate _healthBarTemplate;
    std::vector<HealthBar*> _pool;
    std::vector<HealthBar*> _busyPool;
    int _poolSize = 40;
    IDependencyProvider* _dependencyProvider = nullptr;
    Engine::Transform* _healthBarParent = nullptr;
    bool _initialized = false;
    bool _reportedEmpty = false;
};

}  // namespace Game

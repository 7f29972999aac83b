/*
 * Builds a fixed set of bars and moves them between a free and a busy list, so a pooled bar is in
 * exactly one of the two. Setup has to supply the template before Initialize can create anything.
 * A bar handed out has no target until its own Initialize is called, and returning it parks it
 * again.
 */
#include "Game/Frontend/Gameplay/UI/HealthBarPool.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Frontend/Gameplay/UI/HealthBar.h"
#include "Game/Frontend/Gameplay/UI/UIFollower.h"
#include "Game/Utilities/DependencyInjection/IDependencyProvider.h"

namespace Game {

void HealthBarPool::Setup(Engine::ObjectTemplate healthBarTemplate, Engine::Transform& healthBarParent, int poolSize) {
    _healthBarTemplate = std::move(healthBarTemplate);
    _healthBarParent = &healthBarParent;
    _poolSize = poolSize;
}

void HealthBarPool::Initialize() {
    // A call before Setup leaves the flag unset, so a later one can still build the bars.
    if (_initialized || !_healthBarTemplate) return;
    _initialized = true;
    // Either list can end up holding the whole pool, so with both reserved later moves do not
    // reallocate.
    _pool.reserve(static_cast<size_t>(_poolSize));
    _busyPool.reserve(static_cast<size_t>(_poolSize));
    Engine::Transform* parent = _healthBarParent ? _healthBarParent : &GetTransform();
    for (int i = 0; i < _poolSize; ++i) {
        // Through the provider each bar is injected with this pool; without one (a bare test
        // scene) the pool hands itself over.
        Engine::SceneObject& object = _dependencyProvider
                                          ? _dependencyProvider->InstantiateObject(_healthBarTemplate, parent)
                                          : Object().GetScene().Instantiate(_healthBarTemplate, parent);
        HealthBar* bar = object.GetComponent<HealthBar>();
        if (!bar) {
            Engine::Log::Error("[HUD] health bar template \"{}\" has no HealthBar", _healthBarTemplate.Name());
            return;
        }
        if (!_dependencyProvider) bar->Construct(*this);
        Park(*bar);
        _pool.push_back(bar);
    }
}

HealthBar* HealthBarPool::GetHealthBar() {
    if (_pool.empty()) {
        if (!_reportedEmpty)
            Engine::Log::Error("[HUD] All {} health bars are in use; enemies spawned now get none", _poolSize);
        _reportedEmpty = true;
        return nullptr;
    }
    HealthBar* bar = _pool.back();
    _pool.pop_back();
    _busyPool.push_back(bar);
    bar->Object().SetActive(true);
    return bar;
}

void HealthBarPool::ReturnHealthBar(HealthBar& healthBar) {
    // Order in the busy list does not matter, so the last entry fills the gap: returning A from
    // [A, B, C] leaves [C, B]. A second return finds nothing, which keeps a bar from entering the
    // free list twice.
    auto it = std::find(_busyPool.begin(), _busyPool.end(), &healthBar);
    if (it == _busyPool.end()) return;
    *it = _busyPool.back();
    _busyPool.pop_back();
    _pool.push_back(&healthBar);
    Park(healthBar);
}

void HealthBarPool::Park(HealthBar& healthBar) {
    healthBar.Forget();
    if (UIFollower* follower = healthBar.UIFollower()) {
        // Without this a free bar would keep pointing at its last character's transform.
        follower->SetTarget(nullptr);
        follower->SetPosition({PARKED, PARKED, 0.0f});
    }
    healthBar.Object().SetActive(false);
}

}  // namespace Game

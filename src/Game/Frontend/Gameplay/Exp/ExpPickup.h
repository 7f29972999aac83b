#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectBase.h"

namespace Engine {
class Transform;
}

namespace Game {

class ExpPool;
class IGameSettings;
class IPlayerRunData;
class ISoundController;
class PlayerAvatar;
struct ExpSettings;

// One experience pickup: drifts until the player comes within its magnet range, then flies to the
// player and is collected on touching a collider tagged "Player". Lives in an ExpPool.
class ExpPickup : public Engine::Component {
public:
    static constexpr int EXP_VALUE = 5;
    static constexpr const char* PLAYER_TAG = "Player";

    // `look` is the child that shows the gem; it turns while the pickup is in play.
    ExpPickup(const ExpSettings& settings, Engine::Transform* look);

    void Construct(IPlayerRunData& playerRunData, ExpPool& expPool, IGameSettings& gameSettings,
                   ISoundController& soundController);

    // Adds the experience, goes back to the pool and plays the pick sound. A pickup that is not in
    // play (already collected this physics step) does nothing.
    void Collect();
    // Marks it in play or not; out of play it also forgets the magnet.
    void SetActive(bool val);

    bool IsActive() const { return isActive; }
    bool IsMagnetized() const { return _isMagnetized; }

protected:
    void OnFirstFrame() override;
    void EveryFrame() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    float _flySpeed;
    Engine::Vector3 _moveDirection;
    float _moveMultiplier;
    Engine::Ref<PlayerAvatar> _playerTransform;
    bool _isMagnetized = false;
    IPlayerRunData* _playerRunData = nullptr;
    ExpPool* _expPool = nullptr;
    bool isActive = false;
    IGameSettings* _gameSettings = nullptr;
    ISoundController* _soundController = nullptr;
    Engine::Transform* _look;
    float _spinSpeed;
};

}  // namespace Game

/*
 * Moves one pickup each frame and hands over its points when the player touches it. In play it
 * first drifts in a fixed direction, then homes in on the player once within magnet range.
 * Collecting goes through the pool, whose return path calls SetActive(false) and so resets the
 * state for the next use. Construct has to run before the first frame, since the update uses its
 * pointers unchecked.
 */
#include "Game/Frontend/Gameplay/Exp/ExpPickup.h"

#include <glm/geometric.hpp>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Game/Backend/Gameplay/Configs/Scene/ExpSettings.h"
#include "Game/Backend/Gameplay/Entities/StatisticsData.h"
#include "Game/Backend/Gameplay/Player/ExperienceData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/SFX/ISoundController.h"
#include "Game/Frontend/Gameplay/Exp/ExpPool.h"
#include "Game/Frontend/Gameplay/Player/PlayerAvatar.h"

namespace Game {

ExpPickup::ExpPickup(const ExpSettings& settings, Engine::Transform* look)
    : _flySpeed(settings.flySpeed),
      _moveDirection(settings.moveDirection),
      _moveMultiplier(settings.moveMultiplier),
      _look(look),
      _spinSpeed(settings.spinSpeed) {}

void ExpPickup::Construct(IPlayerRunData& playerRunData, ExpPool& expPool, IGameSettings& gameSettings,
                          ISoundController& soundController) {
    _playerRunData = &playerRunData;
    _expPool = &expPool;
    _gameSettings = &gameSettings;
    _soundController = &soundController;
}

void ExpPickup::SetActive(bool val) {
    isActive = val;
    // Without this, a reused pickup would fly at the player from any distance.
    if (!val) _isMagnetized = false;
}

void ExpPickup::OnFirstFrame() {
    _playerTransform = _expPool ? _expPool->Player() : Object().GetScene().FindComponent<PlayerAvatar>();
}

void ExpPickup::EveryFrame() {
    PlayerAvatar* player = _playerTransform.Get();
    if (_gameSettings->GamePaused() || !isActive || !player) return;
    const float dt = Engine::Time::DeltaTime();
    Engine::Transform& t = GetTransform();
    // The angle comes from total time rather than a running sum, so pickups with the same spin
    // speed turn in step.
    if (_look) _look->SetLocalEulerAngles({0.0f, _spinSpeed * static_cast<float>(Engine::Time::TimeSinceStart()), 0.0f});
    Engine::Vector3 position = t.Position();
    const Engine::Vector3 target = player->GetTransform().Position();
    if (!_isMagnetized) {
        // Read every frame, so a magnet perk works at once.
        if (glm::distance(position, target) > _playerRunData->StatisticsData().MagnetRange()) {
            t.SetPosition(position + _moveDirection * _moveMultiplier * dt);
            return;
        }
        // Stays set until the pickup leaves play, so a player who outruns the range is still
        // followed. The flight starts in this same frame.
        _isMagnetized = true;
    }
    const Engine::Vector3 d = target - position;
    const float length = glm::length(d);
    const float step = _flySpeed * dt;
    // Landing on the target when the step covers the distance prevents overshoot, and also avoids
    // dividing by a zero length. With a step of 0.2 and 0.15 to go, it stops exactly on the
    // player.
    t.SetPosition(length <= step ? target : position + d / length * step);
}

void ExpPickup::OnTriggerEnter(Engine::Collider& other) {
    if (other.Object().CompareTag(PLAYER_TAG)) Collect();
}

void ExpPickup::Collect() {
    // Two player colliders can touch it in one physics step; it is worth its points once.
    if (!isActive) return;
    _playerRunData->ExperienceData().AddExperience(EXP_VALUE);
    // Clears isActive through the pool, which is what makes a second touch stop at the check
    // above.
    _expPool->ReturnExp(*this);
    _soundController->PlaySound(SoundType::ExpPick);
}

}  // namespace Game

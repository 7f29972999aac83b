/*
 * Lays a biome's scenery pieces in a row and scrolls them endlessly by reusing the same instances.
 * Creation picks the biome and fills the row, and fixed steps then move it unless the game is
 * paused. The offset says when to recycle, and the first index says which piece is rearmost, so
 * both must change together with the move.
 */
#include "Game/Frontend/Gameplay/Environment/EnvironmentController.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Game/Backend/Gameplay/Configs/Biomes/BiomeDatabase.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/IGameSettings.h"

namespace Game {

namespace {
// The usual row; reserved so building it does not reallocate.
constexpr size_t USUAL_PIECES = 4;
}  // namespace

EnvironmentController::EnvironmentController(const BiomeDatabase& biomeDatabase, float moveSpeed, PieceFactory pieces)
    : _biomeDatabase(&biomeDatabase), _moveSpeed(moveSpeed), _pieces(std::move(pieces)) {
    _spawnedParts.reserve(USUAL_PIECES);
}

void EnvironmentController::Construct(IGameSettings& gameSettings, IBiomeProvider& biomeProvider) {
    _gameSettings = &gameSettings;
    _biomeProvider = &biomeProvider;
}

void EnvironmentController::OnCreate() {
    _currentBiome = &_biomeDatabase->GetBiomeSetting(_biomeProvider->CurrentBiomeIndex());
    float z = 0.0f;
    for (const std::string& name : _currentBiome->enviroTemplates) {
        const Engine::ObjectTemplate piece = _pieces(*_currentBiome, name);
        if (!piece) {
            // The row closes up: the scenery is thinner but still seamless.
            Engine::Log::Error("[Environment] Unknown environment piece \"{}\" in biome \"{}\"; left out", name,
                               _currentBiome->id);
            continue;
        }
        Engine::SceneObject& instance = Object().GetScene().Instantiate(piece, &GetTransform());
        instance.GetTransform().SetLocalPosition({0.0f, 0.0f, z});
        // Advances only after a piece is placed, so a skipped name leaves no gap in the row.
        z += _currentBiome->templateLength;
        _spawnedParts.push_back(&instance.GetTransform());
    }
}

void EnvironmentController::EveryFixedStep() {
    if (_gameSettings->GamePaused()) return;
    UpdatePosition();
}

void EnvironmentController::UpdatePosition() {
    // A biome without pieces has nothing to scroll (loading refuses one; this keeps a bad name list safe).
    if (_spawnedParts.empty()) return;
    const float step = _moveSpeed * Engine::Time::FixedDeltaTime();
    for (Engine::Transform* part : _spawnedParts) {
        Engine::Vector3 p = part->Position();
        p.z -= step;
        part->SetPosition(p);
    }
    _currentOffset += step;
    const float length = _currentBiome->templateLength;
    // With a length of 30 the first recycle comes at offset 27. The subtraction then leaves -3, so
    // later ones follow after a full 30 units of travel.
    if (_currentOffset < length - RECYCLE_LEAD) return;
    // Subtracting instead of resetting to zero keeps any overshoot, so timing does not drift. One
    // piece moves per step, so a step must stay shorter than a piece.
    _currentOffset -= length;
    Engine::Transform& rear = *_spawnedParts[static_cast<size_t>(_currentFirstIndex)];
    Engine::Vector3 p = rear.Position();
    // Jumps the whole row's length: four pieces of 30 move the rear one by 120, right behind the
    // last.
    p.z += length * static_cast<float>(_spawnedParts.size());
    rear.SetPosition(p);
    // The next piece in the ring is now rearmost; the vector's order itself never changes.
    _currentFirstIndex = (_currentFirstIndex + 1) % static_cast<int>(_spawnedParts.size());
}

}  // namespace Game

#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Game/Backend/Gameplay/Configs/Scene/ArenaLightSettings.h"

namespace Engine {
class Camera;
class DirectionalLight;
class Material;
}  // namespace Engine

namespace Game {

class BiomeDatabase;
class IBiomeProvider;
struct BiomeLook;

// The arena's shared materials, sky, sun and fog, coloured after the current biome once the
// scene's scope knows which one that is (the field is built before the save is read).
class ArenaPalette : public Engine::Component {
public:
    using MaterialPtr = std::shared_ptr<Engine::Material>;

    explicit ArenaPalette(const ArenaLightSettings& light);

    void Construct(BiomeDatabase& biomeDatabase, IBiomeProvider& biomeProvider);

    // Colours everything after `look`.
    void Paint(const BiomeLook& look);

    void AddCamera(Engine::Camera& camera) { _cameras.push_back(&camera); }
    void SetSun(Engine::DirectionalLight& sun) { _sun = &sun; }

    MaterialPtr ground, laneBase, lane, laneShaded, wall, returnWall, bumperPost, bumperCap, bumperBase;
    float laneShade = 0.0f;

protected:
    void OnCreate() override;

private:
    ArenaLightSettings _light;
    BiomeDatabase* _biomeDatabase = nullptr;
    IBiomeProvider* _biomeProvider = nullptr;
    std::vector<Engine::Camera*> _cameras;
    Engine::DirectionalLight* _sun = nullptr;
};

}  // namespace Game

#pragma once

namespace Engine {
class Scene;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class BallTemplates;
class PlayerAvatar;
class PlayerDamageBehaviour;
class PlayerGun;
struct PlayerConfig;

// The player character: one physics body (layer Player, tag "Player") with the avatar, its damage
// behaviour and shield bubble; a low-poly look (body, head, eyes, backpack); the aiming bone with
// the gun and its barrel under it, so the gun's forward is the aim.
class AvatarBuilder {
public:
    struct Parts {
        Engine::SceneObject* root = nullptr;
        PlayerAvatar* avatar = nullptr;
        PlayerDamageBehaviour* damage = nullptr;
        PlayerGun* gun = nullptr;
    };

    static Parts Build(Engine::Scene& scene, const PlayerConfig& data, const BallTemplates& balls, float startX,
                       float startZ);
};

}  // namespace Game

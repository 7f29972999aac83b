#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class IPlayerRunData;

// Shows the bubble around the avatar while the player's Shield status is active (the status
// itself absorbs the damage; the bubble only shows it).
class ShieldBubbleView : public Engine::Component {
public:
    explicit ShieldBubbleView(Engine::SceneObject& bubble);

    void Construct(IPlayerRunData& playerRunData);

protected:
    void OnCreate() override;
    void EveryFrame() override;

private:
    Engine::Ref<Engine::SceneObject> _bubble;
    IPlayerRunData* _playerRunData = nullptr;
};

}  // namespace Game

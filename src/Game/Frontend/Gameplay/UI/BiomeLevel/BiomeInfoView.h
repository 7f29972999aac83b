#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"

namespace Engine::UI {
class Text;
}

namespace Game {

class IBiomeProvider;
class IInitializer;

// The biome's name and "Level: N" at the top of the screen, written once the run is initialised.
class BiomeInfoView : public Engine::Component {
public:
    void SetWidgets(Engine::UI::Text& biomeNameText, Engine::UI::Text& levelText);
    void Construct(IInitializer& initializer, IBiomeProvider& biomeProvider);
    void Setup();

private:
    Engine::Ref<Engine::UI::Text> _biomeNameText;
    Engine::Ref<Engine::UI::Text> _levelText;
    IInitializer* _initializer = nullptr;
    IBiomeProvider* _biomeProvider = nullptr;
};

}  // namespace Game

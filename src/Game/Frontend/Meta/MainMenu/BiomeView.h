#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectTemplate.h"

namespace Engine {
class SceneObject;
class Transform;
namespace UI {
class Text;
class UIRect;
}  // namespace UI
}  // namespace Engine

namespace Game {

class BiomeLevelIndicator;
class BiomeSettings;
class ShapeIcon;

// One biome card: name, icon, lock, a row of level markers and the levels-done line. A card is
// shown or hidden by moving its content, never by deactivating it.
class BiomeView : public Engine::Component {
public:
    // How far a hidden card's content moves to the right, off screen.
    static constexpr float HIDDEN_OFFSET = 4000.0f;

    struct Widgets {
        Engine::UI::Text* biomeName = nullptr;
        Engine::SceneObject* lockIcon = nullptr;
        ShapeIcon* biomeIcon = nullptr;
        Engine::ObjectTemplate biomeLevelIndicatorTemplate;
        Engine::Transform* biomeLevelRoot = nullptr;
        Engine::UI::UIRect* biomeLevelContent = nullptr;
        Engine::UI::Text* levels = nullptr;
        // Behind the icon of a biome that can be played or replayed; hidden on locked ones.
        Engine::SceneObject* glow = nullptr;
        // Centre-to-centre distance of two markers in the row.
        float markerSpacing = 76.0f;
    };
    void SetWidgets(Widgets widgets) { _widgets = std::move(widgets); }

    void Initialize(const BiomeSettings& biomeSettings, bool isBiomeUnlocked, bool isBiomeCompleted, int currentLevel);
    void Initialize(const std::string& biomeName2, const std::string& biomeIcon2, bool isBiomeUnlocked,
                    bool isBiomeCompleted, int maxLevels, int currentLevel);
    void ShowBiome();
    void HideBiome();

    bool IsShown() const;
    const std::vector<BiomeLevelIndicator*>& Markers() const { return _markers; }
    const Widgets& Parts() const { return _widgets; }

private:
    BiomeLevelIndicator& AddMarker(int index, int count);

    Widgets _widgets;
    std::vector<BiomeLevelIndicator*> _markers;
};

}  // namespace Game

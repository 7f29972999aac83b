#pragma once

#include <string>

#include "Game/Backend/Gameplay/Configs/Scene/DebugSettings.h"
#include "Game/Frontend/Meta/Widgets/MenuStyle.h"

namespace Engine {
class Scene;
class SceneObject;
namespace UI {
class Button;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Game {

struct GameData;
class DebugViewController;

// Builds one scene's debug tools in the menu's look, on a canvas of their own over everything:
//   DebugCanvas/ActivatorPad/Digit<d>   the hidden pad (always there, invisible)
//   DebugCanvas/Dock                    counters and the Open button, shown only in debug mode
//   DebugCanvas/Panel                   the tools, opened by Dock/Open, closed by Panel/Close
// A scene adds its own counters and rows between the shared ones, then calls Finish. Rows stack
// down the panel in the order they are added.
class DebugCanvasBuilder {
public:
    DebugCanvasBuilder(Engine::Scene& scene, const GameData& data, const DebugSettings::Dock& dock);

    const MenuStyle& Style() const { return _style; }
    const DebugSettings& Settings() const { return _settings; }

    // A text line of the dock, under the frame rate.
    Engine::UI::Text& AddCounter(const char* name);
    // The gold cheat and the progress wipe, side by side.
    void AddMoneyAndReset();
    // One row of buttons per biome of the catalogue (more when a biome has many levels).
    void AddLevelJumps();
    // A line of text across the panel; a dim one names what follows within a section.
    void AddHeading(const char* name, const std::string& text, bool dim = false);
    // A full-width strip of the panel for `RowButton`s.
    Engine::SceneObject& AddRow(const char* name);
    // The `index`th of `count` equal buttons across a row.
    Engine::UI::Button& RowButton(Engine::SceneObject& row, const char* name, const std::string& label, int index,
                                  int count);
    // Sizes the dock and the panel to what was added and hands both to the view controller.
    void Finish();

private:
    void BuildPad(Engine::SceneObject& root);
    void BuildDock(Engine::SceneObject& root, const DebugSettings::Dock& dock);
    void BuildPanel(Engine::SceneObject& root);

    const GameData& _data;
    const DebugSettings& _settings;
    MenuStyle _style;
    Engine::SceneObject* _dock = nullptr;
    Engine::SceneObject* _panel = nullptr;
    DebugViewController* _controller = nullptr;
    int _counters = 0;
    float _cursor = 0.0f;  // how far down the panel the next row starts
};

}  // namespace Game

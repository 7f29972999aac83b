/*
 * Builds the debug overlay in stages. The constructor makes the canvas, the hidden key pad, the
 * dock for counters and the panel for cheats; the Add methods then stack content downward, with
 * _counters tracking the dock's lines and _cursor the panel's next free offset. Finish must come
 * last, after all additions, because it fixes both heights from those totals, hides both objects
 * and hands them to the controller.
 */
#include "Game/Frontend/Shared/DebugTools/DebugCanvasBuilder.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Events/Event.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Game/Backend/Data/GameData.h"
// Every type a debug component asks for in its Construct must be complete where it is added.
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/IGameSettings.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/Frontend/Shared/DebugTools/ChangeLevelCheat.h"
#include "Game/Frontend/Shared/DebugTools/DebugCanvas.h"
#include "Game/Frontend/Shared/DebugTools/DebugModeActivator.h"
#include "Game/Frontend/Shared/DebugTools/DebugModeActivatorButton.h"
#include "Game/Frontend/Shared/DebugTools/DebugViewController.h"
#include "Game/Frontend/Shared/DebugTools/FpsCounter.h"
#include "Game/Frontend/Shared/DebugTools/MoneyCheat.h"
#include "Game/Frontend/Shared/DebugTools/ResetProgressCheat.h"
#include "Game/Frontend/UI/PanelView.h"
#include "Game/Frontend/UI/CanvasOrder.h"

namespace Game {

namespace {

using Engine::Vector2;
using Engine::UI::HorizontalAlignment;
using Engine::UI::ImageShape;
using HudWidgets::Place;

// A strip hugging the top of its parent, `top` units down, inset by `margin` on both sides.
Place TopStrip(float top, float height, float margin) {
    // Anchored across the parent's full width at its top edge, so the negative width is an inset:
    // a margin of 10 in a parent 300 wide gives a strip of 280.
    return {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -top}, {-2.0f * margin, height}};
}

}  // namespace

DebugCanvasBuilder::DebugCanvasBuilder(Engine::Scene& scene, const GameData& data, const DebugSettings::Dock& dock)
    : _data(data), _settings(data.debug), _style(data.menu) {
    Engine::SceneObject& root = scene.CreateObject("DebugCanvas");
    auto& canvas = root.AddComponent<Engine::UI::Canvas>();
    canvas.SetReferenceResolution(Engine::UI::Canvas::DEFAULT_REFERENCE_RESOLUTION);
    canvas.SetSortOrder(CanvasOrder::DEBUG);
    root.AddComponent<DebugCanvas>().SetGroup(root.AddComponent<Engine::UI::CanvasGroup>());
    // Kept for Finish, which passes it the dock and panel once they are complete.
    _controller = &root.AddComponent<DebugViewController>();
    BuildPad(root);
    BuildDock(root, dock);
    BuildPanel(root);
}

// Lays the keys out as a two by two grid in one corner of the screen. Each cell's button sends its
// own key to the shared activator, which holds the expected sequence.
void DebugCanvasBuilder::BuildPad(Engine::SceneObject& root) {
    const DebugSettings::Activator& a = _settings.activator;
    Engine::SceneObject& pad = HudWidgets::Element(root, "ActivatorPad", HudWidgets::At(a.corner, {0.0f, 0.0f}, Vector2(2.0f * a.cellSize)));
    auto& activator = pad.AddComponent<DebugModeActivator>();
    activator.SetSequence(a.sequence);
    // Integer division picks the row and the remainder the column: index 1 gives corner (1, 1),
    // top right, and index 2 gives (0, 0), bottom left. The grid has room for four keys.
    for (std::size_t i = 0; i < a.keys.size(); ++i) {
        // Reading order: top left, top right, bottom left, bottom right.
        const Vector2 cellCorner{static_cast<float>(i % 2), 1.0f - static_cast<float>(i / 2)};
        const std::string name = std::string("Digit") + a.keys[i];
        Engine::SceneObject& cell = HudWidgets::Element(pad, name.c_str(), HudWidgets::At(cellCorner, {0.0f, 0.0f}, Vector2(a.cellSize)));
        // Invisible, yet it catches the pointer.
        auto& image = cell.AddComponent<Engine::UI::Image>();
        image.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        auto& button = cell.AddComponent<Engine::UI::Button>();
        auto& input = cell.AddComponent<DebugModeActivatorButton>();
        input.SetUp(activator, a.keys[i]);
        button.OnClick.Add<&DebugModeActivatorButton::SendInput>(&input);
    }
}

// Creates the dock with height 0, since the number of counters is not known yet. The FPS line
// takes the first slot, so counters added later appear below it.
void DebugCanvasBuilder::BuildDock(Engine::SceneObject& root, const DebugSettings::Dock& dock) {
    const DebugSettings::Layout& l = _settings.layout;
    _dock = &HudWidgets::Element(root, "Dock", {dock.anchor, dock.anchor, dock.anchor, dock.position, {dock.width, 0.0f}});
    // The corner radius is held to half the toggle's height: a style radius of 30 with a toggle 40
    // high gives 20.
    HudWidgets::Shape(*_dock, ImageShape::RoundedRectangle, _style.panel, std::min(_style.radius, 0.5f * l.toggleHeight));
    FpsCounter& fps = AddCounter("Fps").Object().AddComponent<FpsCounter>();
    fps.SetUpdateInterval(_settings.fpsInterval);
}

void DebugCanvasBuilder::BuildPanel(Engine::SceneObject& root) {
    const DebugSettings::Layout& l = _settings.layout;
    // The height stays 0 until Finish, while the rows hang from the top edge and need only _cursor
    // to be placed.
    _panel = &HudWidgets::Element(root, "Panel", HudWidgets::At({0.5f, 0.5f}, {0.0f, l.panelY}, {l.panelWidth, 0.0f}));
    // The panel's backdrop takes the taps between its buttons, so they never reach the field.
    HudWidgets::Shape(*_panel, ImageShape::RoundedRectangle, _style.card, _style.radius).SetRaycastTarget(true);
    // Must be added before the close button is wired below and before Finish wires the open
    // button, as both look it up on the panel.
    _panel->AddComponent<PanelView>();

    // The header is the first row, so the cursor starts one padding below the panel's top. Its
    // title takes the left 65 percent and the close button the rest.
    _cursor = l.padding;
    Engine::SceneObject& title = AddRow("Header");
    MenuWidgets::Line(title, "Title", {{0.0f, 0.0f}, {0.65f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}}, l.titleFont,
                      _style.accent, HorizontalAlignment::Left)
        .SetText(_settings.texts.title);
    Engine::UI::Button& close = MenuWidgets::LabelButton(
        title, "Close", {{0.65f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}}, _style.track,
        _settings.texts.close, l.buttonFont, _style.text, _style);
    close.OnClick.Add<&PanelView::Hide>(_panel->GetComponent<PanelView>());
}

// Reserves the next line of the dock and returns its text for the caller to fill. With padding 16
// and line height 20, the tops are 8, 28, 48 and so on.
Engine::UI::Text& DebugCanvasBuilder::AddCounter(const char* name) {
    const DebugSettings::Layout& l = _settings.layout;
    const float top = l.padding * 0.5f + static_cast<float>(_counters) * l.lineHeight;
    ++_counters;
    return MenuWidgets::Line(*_dock, name, TopStrip(top, l.lineHeight, l.padding), l.counterFont, _style.text,
                             HorizontalAlignment::Left);
}

// One row split into two halves. The gold button's label and its cheat read the same moneyValue,
// so the amount shown is the amount passed on.
void DebugCanvasBuilder::AddMoneyAndReset() {
    Engine::SceneObject& row = AddRow("Account");
    Engine::SceneObject& gold = RowButton(row, "AddGold",
                                          fmt::format("+{} {}", _settings.moneyValue, _settings.texts.gold), 0, 2)
                                    .Object();
    auto& money = gold.AddComponent<MoneyCheat>();
    money.SetMoneyValue(_settings.moneyValue);
    gold.GetComponent<Engine::UI::Button>()->OnClick.Add<&MoneyCheat::AddMoney>(&money);
    Engine::UI::Button& reset = RowButton(row, "ResetProgress", _settings.texts.reset, 1, 2);
    // The cheat lives on the button's own object, as the gold one does.
    reset.OnClick.Add<&ResetProgressCheat::ResetProgress>(&reset.Object().AddComponent<ResetProgressCheat>());
}

// Adds a heading per biome and its levels in rows. With 12 levels and 5 per row, the rows start at
// 0, 5 and 10 and hold 5, 5 and 2 buttons. A biome with no levels gets only its heading.
void DebugCanvasBuilder::AddLevelJumps() {
    AddHeading("LevelJumpHeading", _settings.texts.levelJump);
    const auto& biomes = _data.run.biomes.BiomSettingsList();
    const int perRow = _settings.layout.levelsPerRow;
    for (std::size_t b = 0; b < biomes.size(); ++b) {
        const std::string biome = "Biome" + std::to_string(b);
        AddHeading((biome + "Name").c_str(), biomes[b].biomeName, true);
        const int levels = biomes[b].maxLevel();
        ChangeLevelCheat* cheat = nullptr;
        // The step is perRow, so levelsPerRow must be above zero for the loop to advance.
        for (int first = 0; first < levels; first += perRow) {
            // The first row of a biome carries its cheat; the buttons of later rows use it too.
            const std::string rowName = first == 0 ? biome : biome + "From" + std::to_string(first);
            Engine::SceneObject& row = AddRow(rowName.c_str());
            if (first == 0) {
                cheat = &row.AddComponent<ChangeLevelCheat>();
                cheat->SetBiomeIndex(static_cast<int>(b));
            }
            // Only the last row can be short. Its buttons are still given perRow as the divisor,
            // so they keep the width of those above instead of stretching.
            const int count = std::min(perRow, levels - first);
            for (int i = 0; i < count; ++i) {
                const int level = first + i;
                // The label counts from 1 while the cheat takes the level from 0, so the button
                // marked 6 passes 5.
                Engine::UI::Button& button =
                    RowButton(row, ("Level" + std::to_string(level)).c_str(), std::to_string(level + 1), i, perRow);
                ChangeLevelCheat* target = cheat;
                // Both values are captured by copy, because the loop variables are gone by the
                // time of the click.
                button.OnClick.Add(Engine::Delegate<>::FromFunctor(target, [target, level] { target->ChangeLevel(level); }));
            }
        }
    }
}

// Moves the cursor by the heading's height alone, without a gap, so what follows sits directly
// beneath. A font size of 20 takes 28 units.
void DebugCanvasBuilder::AddHeading(const char* name, const std::string& text, bool dim) {
    const DebugSettings::Layout& l = _settings.layout;
    const float height = 1.4f * l.headingFont;
    MenuWidgets::Line(*_panel, name, TopStrip(_cursor, height, l.padding), l.headingFont, dim ? _style.dimText : _style.text,
                      HorizontalAlignment::Left)
        .SetText(text);
    _cursor += height;
}

// Leaves the cursor one gap below the row, ready for the next item; Finish takes the last gap
// back.
Engine::SceneObject& DebugCanvasBuilder::AddRow(const char* name) {
    const DebugSettings::Layout& l = _settings.layout;
    Engine::SceneObject& row = HudWidgets::Element(*_panel, name, TopStrip(_cursor, l.buttonHeight, l.padding));
    _cursor += l.buttonHeight + l.gap;
    return row;
}

Engine::UI::Button& DebugCanvasBuilder::RowButton(Engine::SceneObject& row, const char* name, const std::string& label,
                                                  int index, int count) {
    const DebugSettings::Layout& l = _settings.layout;
    const float from = static_cast<float>(index) / static_cast<float>(count);
    const float to = static_cast<float>(index + 1) / static_cast<float>(count);
    // The anchors give the button its share of the row, 0.5 to 1 for index 1 of 2. The width is
    // cut by one gap around the centre, half on each side, so neighbours end up a full gap apart.
    const Place place{{from, 0.0f}, {to, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-l.gap, 0.0f}};
    return MenuWidgets::LabelButton(row, name, place, _style.track, label, l.buttonFont, _style.text, _style);
}

void DebugCanvasBuilder::Finish() {
    const DebugSettings::Layout& l = _settings.layout;
    // The toggle goes below the last counter. With padding 16, two lines of 20 and a gap of 8, its
    // top is 8 + 40 + 4 = 52; a toggle 30 high then makes the dock 52 + 30 + 8 = 90.
    const float top = l.padding * 0.5f + static_cast<float>(_counters) * l.lineHeight + l.gap * 0.5f;
    Engine::UI::Button& open = MenuWidgets::LabelButton(*_dock, "Open", TopStrip(top, l.toggleHeight, l.padding * 0.5f),
                                                        _style.track, _settings.texts.toggle, l.toggleFont, _style.accent,
                                                        _style);
    open.OnClick.Add<&PanelView::Show>(_panel->GetComponent<PanelView>());
    auto* dockRect = _dock->GetComponent<Engine::UI::UIRect>();
    // Only the height changes; the width set in BuildDock is read back and kept.
    dockRect->SetSizeDelta({dockRect->SizeDelta().x, top + l.toggleHeight + l.padding * 0.5f});
    auto* panelRect = _panel->GetComponent<Engine::UI::UIRect>();
    // Swaps the gap after the last row for the bottom padding: a cursor at 200 with gap 8 and
    // padding 16 gives 208.
    panelRect->SetSizeDelta({l.panelWidth, _cursor - l.gap + l.padding});
    // Shown by the controller from the scene's first frame when debug mode is on.
    _dock->SetActive(false);
    _panel->SetActive(false);
    _controller->SetObjects({_dock, _panel});
}

}  // namespace Game

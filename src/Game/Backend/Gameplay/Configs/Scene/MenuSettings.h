#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace Game {

// One piece of an icon drawn from UI shapes. Position and size are fractions of the icon's box
// (position from its centre, so -0.5 .. 0.5 spans it); the corner radius and ring thickness are
// fractions of the shape's own smaller side.
struct IconShape {
    enum class Kind { Rectangle, RoundedRectangle, Circle, Ring };
    Kind kind = Kind::Circle;
    Engine::Vector4 colour{1.0f};
    Engine::Vector2 position{0.0f};
    Engine::Vector2 size{1.0f};
    float angle = 0.0f;  // degrees, counter-clockwise
    float radius = 0.1f;
    float thickness = 0.1f;
};

// The main menu's and the upgrade window's tunable values (menu.json). Sizes and positions are
// canvas units at the 1080 x 1920 reference, positions from the parent's centre; colours are RGBA.
struct MenuSettings {
    // A placed element: its size, its centre's offset and the size of its label.
    struct Box {
        Engine::Vector2 size{100.0f};
        Engine::Vector2 position{0.0f};
        float fontSize = 40.0f;
    };
    struct Palette {
        Engine::Vector4 backdrop{0.05f, 0.06f, 0.11f, 1.0f};
        Engine::Vector4 panel{0.06f, 0.07f, 0.12f, 0.78f};
        Engine::Vector4 card{0.12f, 0.14f, 0.22f, 0.92f};
        Engine::Vector4 track{0.16f, 0.18f, 0.26f, 0.9f};
        Engine::Vector4 text{0.96f, 0.96f, 0.98f, 1.0f};
        Engine::Vector4 dimText{0.62f, 0.65f, 0.74f, 1.0f};
        Engine::Vector4 accent{0.95f, 0.77f, 0.35f, 1.0f};
        Engine::Vector4 accentText{0.1f, 0.08f, 0.04f, 1.0f};
        Engine::Vector4 completed{0.62f, 0.88f, 0.36f, 1.0f};
        Engine::Vector4 current{0.95f, 0.77f, 0.35f, 1.0f};
        Engine::Vector4 locked{0.3f, 0.33f, 0.42f, 1.0f};
        Engine::Vector4 priceAffordable{0.35f, 0.72f, 0.3f, 1.0f};
        Engine::Vector4 priceUnaffordable{0.3f, 0.32f, 0.38f, 1.0f};
        // The price button of an upgrade with no level left to buy, and its label.
        Engine::Vector4 priceMaxed{0.2f, 0.18f, 0.13f, 1.0f};
        Engine::Vector4 priceMaxedText{0.95f, 0.77f, 0.35f, 1.0f};
        Engine::Vector4 bonus{0.62f, 0.88f, 0.36f, 1.0f};
        Engine::Vector4 dim{0.0f, 0.0f, 0.0f, 0.6f};
        Engine::Vector4 glow{0.95f, 0.77f, 0.35f, 0.35f};
    };
    struct Layout {
        float margin = 32.0f;
        float cornerRadius = 36.0f;
        float topBarHeight = 140.0f;
        float topBarFont = 48.0f;
        Engine::Vector2 switchSize{300.0f, 96.0f};
        Box title{{1000.0f, 140.0f}, {0.0f, 700.0f}, 100.0f};
        Box card{{760.0f, 860.0f}, {0.0f, 110.0f}, 64.0f};  // the font is the biome name's
        float iconSize = 300.0f;
        float iconY = 150.0f;
        float nameY = -90.0f;
        float markerSize = 56.0f;
        float markerGap = 20.0f;
        float markersY = -210.0f;
        float levelsY = -310.0f;
        float levelsFont = 48.0f;
        Box previous{{130.0f, 130.0f}, {-455.0f, 110.0f}, 56.0f};
        Box next{{130.0f, 130.0f}, {455.0f, 110.0f}, 56.0f};
        Box start{{640.0f, 150.0f}, {0.0f, -470.0f}, 64.0f};
        Box endless{{560.0f, 112.0f}, {0.0f, -630.0f}, 46.0f};
        Box upgrades{{560.0f, 112.0f}, {0.0f, -770.0f}, 46.0f};
        Box window{{940.0f, 1400.0f}, {0.0f, 0.0f}, 72.0f};  // the font is the title's
        float widgetHeight = 290.0f;
        float widgetGap = 24.0f;
        float widgetIconSize = 170.0f;
        float widgetFont = 44.0f;
        Engine::Vector2 buyButton{290.0f, 110.0f};
        Box close{{440.0f, 112.0f}, {0.0f, -618.0f}, 46.0f};
    };
    struct Animation {
        // The "OnOpen" pop-in of the upgrade window, in real seconds.
        float popInSeconds = 0.25f;
        float popInStartScale = 0.8f;
        float popInPeakScale = 1.05f;
        // Buttons grow under the mouse (or keyboard focus) and shrink while pressed.
        float hoverScale = 1.06f;
        float pressScale = 0.94f;
        float feedbackSeconds = 0.08f;
        // Seconds per turn of the glow behind the current biome's icon, and its rays.
        float glowTurnSeconds = 10.0f;
        int glowRays = 6;
    };

    // Words the menu shows that are not names from other data files.
    struct Texts {
        std::string maxedPrice = "MAX";  // on the price button of a fully upgraded card
        std::string title = "LANEBREAKER";
        std::string play = "PLAY";
        std::string endless = "ENDLESS";
        std::string upgrades = "UPGRADES";        // the menu's button that opens the upgrade window
        std::string upgradesTitle = "UPGRADES";   // the upgrade window's heading
        std::string close = "CLOSE";              // the upgrade window's close button
    };

    Palette palette;
    Layout layout;
    Animation animation;
    Texts texts;
    // Icons by id (the biomes' and the upgrades' icon names).
    std::map<std::string, std::vector<IconShape>> icons;
};

}  // namespace Game

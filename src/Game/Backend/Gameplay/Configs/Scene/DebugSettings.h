#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace Game {

// The hidden debug mode's tunable values (debug.json). Sizes and offsets are canvas units at the
// 1080 x 1920 reference; the look itself is the menu's (menu.json).
struct DebugSettings {
    // The hidden pad that switches debug mode on: four invisible cells in a 2 x 2 square hugging one
    // screen corner, each entering one digit.
    struct Activator {
        // Four digits, each on one of the cells.
        std::string sequence = "1423";
        // The digit of each cell, in reading order (top left, top right, bottom left, bottom right).
        std::string keys = "1234";
        // The corner the pad hugs: each component 0 or 1 (0, 1 is the top left).
        Engine::Vector2 corner{0.0f, 1.0f};
        float cellSize = 110.0f;
    };
    // Where the small always-visible block (counters and the button that opens the tools) sits in
    // one scene, and how wide it is: its anchor is also its pivot, so (1, 0) hugs the lower right
    // corner.
    struct Dock {
        Engine::Vector2 anchor{1.0f, 1.0f};
        Engine::Vector2 position{0.0f};
        float width = 440.0f;
    };
    struct Layout {
        // Beside the menu's lower buttons; below the run's experience bar.
        Dock menuDock{{1.0f, 0.0f}, {-12.0f, 32.0f}, 230.0f};
        Dock gameplayDock{{1.0f, 1.0f}, {-24.0f, -352.0f}, 440.0f};
        float counterFont = 36.0f;
        float lineHeight = 52.0f;
        float toggleHeight = 88.0f;
        float toggleFont = 38.0f;
        float panelWidth = 1000.0f;
        // The panel's centre from the screen's: a little low, clear of the run's dock.
        float panelY = -140.0f;
        float padding = 28.0f;
        float gap = 16.0f;
        float titleFont = 56.0f;
        float headingFont = 38.0f;
        float buttonHeight = 100.0f;
        float buttonFont = 40.0f;
        // Level-jump buttons per row; a biome with more levels takes more rows.
        int levelsPerRow = 8;
    };
    struct Texts {
        std::string toggle = "DEBUG";
        std::string title = "DEBUG TOOLS";
        std::string close = "CLOSE";
        std::string gold = "GOLD";
        std::string reset = "RESET PROGRESS";
        std::string kill = "KILL PLAYER";
        std::string levelUp = "LEVEL UP";
        std::string timeScale = "TIME SCALE";
        std::string levelJump = "LEVEL JUMP";
    };

    Activator activator;
    Layout layout;
    Texts texts;
    // Gold added by one press of the gold cheat.
    int moneyValue = 1000;
    // One button per scale, in this order.
    std::vector<float> timeScales{0.5f, 1.0f, 2.0f, 5.0f};
    // Seconds of unscaled time over which the frame rate is averaged.
    float fpsInterval = 0.5f;
};

}  // namespace Game

#pragma once

#include <string>

#include "Engine/Core/Math.h"

namespace Game {

// The panels that frame a run (panels.json): tap-to-play, the win and the lose panel. Sizes and
// positions are canvas units at the 1080 x 1920 reference, positions from the panel's centre (the
// panels' own from the screen's); colours are RGBA.
struct PanelSettings {
    struct Box {
        Engine::Vector2 size{100.0f};
        Engine::Vector2 position{0.0f};
        float fontSize = 40.0f;
    };
    struct Palette {
        Engine::Vector4 dim{0.02f, 0.03f, 0.05f, 0.72f};
        Engine::Vector4 panel{0.11f, 0.13f, 0.21f, 0.94f};
        Engine::Vector4 text{0.96f, 0.96f, 0.98f, 1.0f};
        Engine::Vector4 dimText{0.62f, 0.65f, 0.74f, 1.0f};
        Engine::Vector4 accent{0.95f, 0.77f, 0.35f, 1.0f};
        Engine::Vector4 accentText{0.1f, 0.08f, 0.04f, 1.0f};
        Engine::Vector4 button{0.23f, 0.26f, 0.38f, 0.94f};
        Engine::Vector4 win{0.64f, 0.88f, 0.36f, 1.0f};
        Engine::Vector4 lose{1.0f, 0.42f, 0.42f, 1.0f};
        Engine::Vector4 glow{0.95f, 0.77f, 0.35f, 0.22f};
        Engine::Vector4 prompt{0.06f, 0.07f, 0.12f, 0.8f};
    };
    struct Layout {
        float cornerRadius = 36.0f;
        Box winPanel{{900.0f, 1320.0f}, {0.0f, 0.0f}, 0.0f};
        Box losePanel{{900.0f, 1120.0f}, {0.0f, 0.0f}, 0.0f};
        // Title, level and gold lines sit from the top of either panel.
        Box title{{820.0f, 150.0f}, {0.0f, -150.0f}, 112.0f};
        float glowSize = 560.0f;
        Box level{{820.0f, 84.0f}, {0.0f, -310.0f}, 60.0f};
        Box gold{{820.0f, 100.0f}, {0.0f, -410.0f}, 72.0f};
        // The unlocked perks of the win panel: a caption and a centred row of the level-up
        // screen's perk views (their size is levelup.json's), `perkGap` apart.
        Box perksCaption{{820.0f, 60.0f}, {0.0f, -520.0f}, 40.0f};
        Box perks{{820.0f, 190.0f}, {0.0f, -620.0f}, 36.0f};
        float perkGap = 40.0f;
        // Buttons sit from the bottom of their panel.
        Box nextLevel{{620.0f, 150.0f}, {0.0f, 300.0f}, 64.0f};
        Box winMenu{{460.0f, 112.0f}, {0.0f, 130.0f}, 48.0f};
        Box retry{{620.0f, 150.0f}, {0.0f, 440.0f}, 64.0f};
        Box revive{{520.0f, 120.0f}, {0.0f, 280.0f}, 52.0f};
        Box loseMenu{{460.0f, 112.0f}, {0.0f, 130.0f}, 48.0f};
        // Tap-to-play: a strip along the bottom of the screen with its prompt; the run's upgrade
        // window takes the rest of the screen above it.
        Box prompt{{1080.0f, 360.0f}, {0.0f, 0.0f}, 84.0f};
    };
    struct Texts {
        std::string winTitle = "VICTORY";
        std::string loseTitle = "DEFEAT";
        std::string unlocked = "NEW PERKS UNLOCKED";
        std::string nextLevel = "NEXT LEVEL";
        std::string retry = "RETRY";
        std::string revive = "REVIVE";
        std::string menu = "MENU";
        std::string tapToPlay = "TAP TO PLAY";
    };
    struct Timing {
        float glowTurnSeconds = 10.0f;
        int glowRays = 8;
        // Real seconds from the loss to the lose panel.
        float loseScreenDelay = 2.5f;
        float popInSeconds = 0.3f;
        float popInStartScale = 0.7f;
        float popInPeakScale = 1.06f;
    };

    Palette palette;
    Layout layout;
    Texts texts;
    Timing timing;
};

}  // namespace Game

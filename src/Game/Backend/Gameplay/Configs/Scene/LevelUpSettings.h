#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Game/Backend/Gameplay/Configs/Scene/MenuSettings.h"

namespace Game {

// The level-up screen's, the perk icons' and the pause panel's tunable values (levelup.json).
// Sizes and positions are canvas units at the 1080 x 1920 reference, positions from the parent's
// centre; colours are RGBA. Text formats put the number where "{0}" stands.
struct LevelUpSettings {
    struct Palette {
        Engine::Vector4 dim{0.02f, 0.03f, 0.06f, 0.72f};
        Engine::Vector4 panel{0.06f, 0.07f, 0.12f, 0.92f};
        Engine::Vector4 card{0.12f, 0.14f, 0.22f, 0.96f};
        Engine::Vector4 iconBackground{0.2f, 0.23f, 0.33f, 1.0f};
        Engine::Vector4 title{0.95f, 0.77f, 0.35f, 1.0f};
        Engine::Vector4 text{0.96f, 0.96f, 0.98f, 1.0f};
        Engine::Vector4 dimText{0.7f, 0.73f, 0.82f, 1.0f};
        Engine::Vector4 badge{0.62f, 0.88f, 0.36f, 1.0f};
        Engine::Vector4 badgeText{0.06f, 0.08f, 0.04f, 1.0f};
        Engine::Vector4 reroll{0.35f, 0.72f, 0.3f, 1.0f};
        Engine::Vector4 noMoney{0.3f, 0.32f, 0.38f, 1.0f};
        Engine::Vector4 price{0.95f, 0.77f, 0.35f, 1.0f};
        Engine::Vector4 button{0.16f, 0.18f, 0.26f, 0.95f};
        Engine::Vector4 emptySlot{0.16f, 0.18f, 0.26f, 0.6f};
        Engine::Vector4 level{0.95f, 0.77f, 0.35f, 1.0f};
    };
    struct Layout {
        float cornerRadius = 36.0f;
        // The level-up screen: a title over a column of cards, the reroll control below.
        MenuSettings::Box title{{1000.0f, 140.0f}, {0.0f, 700.0f}, 96.0f};
        Engine::Vector2 cardSize{960.0f, 360.0f};
        float cardGap = 36.0f;
        float cardsY = 40.0f;
        float cardPadding = 28.0f;
        float cardIconSize = 200.0f;
        float nameFont = 56.0f;
        float descriptionFont = 40.0f;
        Engine::Vector2 badgeSize{170.0f, 64.0f};
        float badgeFont = 36.0f;
        MenuSettings::Box reroll{{620.0f, 140.0f}, {0.0f, -690.0f}, 54.0f};
        // A small perk icon: the icon, its level under it.
        Engine::Vector2 perkViewSize{150.0f, 190.0f};
        float perkLevelFont = 34.0f;
        // The owned perks on the HUD: a row of slots above the hit-point bar.
        float hudSlotSize = 96.0f;
        float hudSlotGap = 12.0f;
        float hudListY = 150.0f;
        float hudLevelFont = 32.0f;
        // The pop-up with a perk's full card.
        MenuSettings::Box details{{960.0f, 520.0f}, {0.0f, 80.0f}, 46.0f};
        // The pause panel.
        MenuSettings::Box pause{{960.0f, 1240.0f}, {0.0f, 0.0f}, 96.0f};
        float sectionFont = 48.0f;
        float slotGap = 24.0f;
        MenuSettings::Box resume{{620.0f, 140.0f}, {0.0f, -360.0f}, 58.0f};
        MenuSettings::Box menu{{620.0f, 120.0f}, {0.0f, -520.0f}, 48.0f};
    };
    struct Texts {
        std::string title = "LEVEL UP";
        std::string newBadge = "NEW";
        std::string reroll = "REROLL";
        // Appended to a card's name with the level the pick gives.
        std::string cardLevel = " Lv. {0}";
        // A small icon's level; "Max" once the perk cannot rise further.
        std::string iconLevel = "Lv. {0}";
        std::string maxLevel = "Max";
        std::string close = "CLOSE";
        std::string pauseTitle = "PAUSED";
        std::string ballPerks = "BALLS";
        std::string passivePerks = "PERKS";
        std::string resume = "RESUME";
        std::string menu = "MAIN MENU";
        // Shown for a perk whose name or description the data leaves empty.
        std::string unknownName = "Unknown perk";
        std::string unknownDescription = "No description.";
    };
    struct Animation {
        // The "OnOpen" pop-in of the level-up screen and the pause panel, in real seconds.
        float popInSeconds = 0.25f;
        float popInStartScale = 0.8f;
        float popInPeakScale = 1.05f;
        float hoverScale = 1.04f;
        float pressScale = 0.96f;
        float feedbackSeconds = 0.08f;
    };

    Palette palette;
    Layout layout;
    Texts texts;
    Animation animation;
    // The shield a pick gives when the player has none, in seconds.
    float shieldSeconds = 1.5f;
    // Perk icons by id (the perks' icon names).
    std::map<std::string, std::vector<IconShape>> icons;
};

}  // namespace Game

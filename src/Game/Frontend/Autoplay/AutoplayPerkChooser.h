#pragma once

#include <vector>

#include "Game/Backend/Gameplay/Configs/Perks/EPerkType.h"
#include "Game/Frontend/Autoplay/AutoplayTapper.h"

namespace Engine {
class Input;
class Scene;
}  // namespace Engine

namespace Game {

// The autoplay's hand on the level-up screen. It reads the cards as a player does (the perk's
// kind and the new-perk badge) and taps one: a new ball kind first, then an upgrade of a perk it
// owns, then a new statistic perk; the first card of the best kind wins. When no card is a ball
// kind or an owned upgrade and the reroll control is shown (the gold suffices), it rerolls.
class AutoplayPerkChooser {
public:
    // What a card offers, as the screen shows it.
    struct Offer {
        EPerkType type = EPerkType::Passive;
        bool owned = false;  // no new-perk badge
    };
    // The index of the card to take (-1 for none), and whether to reroll instead.
    struct Decision {
        int card = -1;
        bool reroll = false;
    };

    static constexpr const char* SCREEN_PATH = "LevelUpCanvas/LevelUp";
    static constexpr const char* CARDS_PATH = "LevelUpCanvas/LevelUp/Content/Cards";
    static constexpr const char* REROLL_PATH = "LevelUpCanvas/LevelUp/Content/Reroll";
    // Its own finger, apart from the panels' tapper (AutoplayTapper::FINGER_ID), the tutorial
    // guide's drag (8) and the pilot's (11, 12).
    static constexpr int FINGER_ID = 9;

    static Decision Decide(const std::vector<Offer>& offers, bool canReroll);

    void Bind(Engine::Input& input) { _tapper.Bind(input); }
    void Unbind() { _tapper.Unbind(); }
    // Once a frame: lifts the previous tap, then, while the level-up screen is open, taps the
    // chosen card or the reroll control. True when it tapped.
    bool Update(const Engine::Scene& scene);

    int Rerolls() const { return _rerolls; }
    int Picks() const { return _picks; }

private:
    AutoplayTapper _tapper{FINGER_ID};
    int _rerolls = 0;
    int _picks = 0;
};

}  // namespace Game

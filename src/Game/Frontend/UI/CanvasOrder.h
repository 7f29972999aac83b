#pragma once

namespace Game {

// The draw order of every screen canvas, in one place so that a new screen is placed among the
// others knowingly: a later entry draws over, and takes taps before, every earlier one.
namespace CanvasOrder {

inline constexpr int SPATIAL = 0;       // bars and numbers over enemies
inline constexpr int HUD = 10;
inline constexpr int PERKS_HUD = 11;    // the owned-perk row
inline constexpr int DAMAGE_FLASH = 20;
inline constexpr int PANELS = 30;       // tap-to-play with the upgrade window, win, lose
inline constexpr int LEVEL_UP = 35;     // over the panels: a level-up can come while tap-to-play shows (debug)
inline constexpr int PAUSE = 40;
inline constexpr int PERK_DETAILS = 50;
inline constexpr int TUTORIAL = 100;    // a hint explains whatever screen is open
inline constexpr int DEBUG = 200;       // the testers' tools stay reachable over everything

}  // namespace CanvasOrder

}  // namespace Game

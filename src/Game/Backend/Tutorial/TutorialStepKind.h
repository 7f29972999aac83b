#pragma once

#include <optional>
#include <string_view>

namespace Game {

// What a tutorial step does, as tutorials.json names it in its "action" field.
enum class TutorialStepKind {
    Show,            // shows one of the tutorial's hints
    Hide,            // hides it again
    Activate,        // shows a scene object (hidden from the tutorial's start until this step)
    Deactivate,      // hides a scene object
    Pulse,           // a looping scale pulse on a scene object
    StopPulse,       // ends it, back to full size
    StopTime,        // game time stops
    StartTime,       // game time runs again
    Wait,            // some seconds of running game time
    WaitTap,         // a tap on a button (optionally given up after a timeout)
    WaitKill,        // the next enemy kill
    WaitAimDrag,     // a drag on the aim drag surface
    WaitJoystick,    // a drag on a joystick
    WaitLevelUp,     // the player's next level
    WaitPerk,        // a perk taken (optionally given up after a timeout)
    WaitExperience,  // experience collected
};

std::optional<TutorialStepKind> ParseTutorialStepKind(std::string_view name);
std::string_view ToString(TutorialStepKind kind);
// Every name, for the loader's message about an unknown one.
std::string_view TutorialStepKindNames();

}  // namespace Game

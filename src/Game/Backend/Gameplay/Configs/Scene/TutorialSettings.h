#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Game/Backend/Tutorial/TutorialStepKind.h"

namespace Game {

// The tutorials and their look (tutorials.json). Positions and sizes are canvas units at the
// 1080 x 1920 reference, measured from an anchor of the screen (0..1 on each axis, y up).
struct TutorialSettings {
    struct Style {
        Engine::Vector4 panel{0.063f, 0.075f, 0.118f, 0.86f};
        Engine::Vector4 text{0.96f, 0.96f, 0.98f, 1.0f};
        Engine::Vector4 accent{0.95f, 0.77f, 0.35f, 1.0f};
        Engine::Vector4 hand{0.96f, 0.96f, 0.98f, 1.0f};
        float cornerRadius = 36.0f;
        float padding = 36.0f;
        float handSize = 150.0f;
        // The tapping hand: shrinks to tapScale and back, each way over tapSeconds, then rests.
        float tapScale = 0.85f;
        float tapSeconds = 0.15f;
        float tapPauseSeconds = 0.6f;
        // A pulsing control: between these scales, one pulse over pulseSeconds.
        float pulseMinScale = 0.92f;
        float pulseMaxScale = 1.12f;
        float pulseSeconds = 0.9f;
    };
    // A hand over the hint: tapping a scene object's centre (target), tapping one point, or
    // gliding through two or more points and starting over (a drag to copy).
    struct Hand {
        bool shown = false;
        std::string target;
        Engine::Vector2 anchor{0.5f};
        std::vector<Engine::Vector2> points;
        float seconds = 1.5f;
        std::string where;  // its place in the file, for messages
    };
    // A panel of text, hidden until a "show" step names it.
    struct Hint {
        std::string name;
        std::string text;
        Engine::Vector2 anchor{0.5f};
        Engine::Vector2 position{0.0f};
        Engine::Vector2 size{900.0f, 200.0f};
        float fontSize = 56.0f;
        Hand hand;
    };
    struct Step {
        TutorialStepKind kind = TutorialStepKind::Wait;
        std::string hint;    // show, hide
        std::string target;  // a scene object by its path ("PlayerInput/MoveJoystick")
        float seconds = 1.0f;
        float timeout = -1.0f;  // waitTap, waitPerk, waitExperience: at most this long (below 0: no limit)
        // Where the step is in the file, for the scene's report of a target it does not have.
        std::string where;
    };
    struct Tutorial {
        std::string key;
        int biomeIndex = 0;  // from 0; the file counts from 1
        int level = 0;
        std::vector<Hint> hints;
        std::vector<Step> steps;
    };

    Style style;
    std::vector<Tutorial> tutorials;
    // The file's label, for messages.
    std::string file = "tutorials.json";
};

}  // namespace Game

#pragma once

#include <string>

#include "Game/Backend/Gameplay/Configs/Scene/TutorialSettings.h"

namespace Engine {
class Scene;
}

namespace Game {

class DataErrors;
struct GameplayBuild;

// Builds the tutorials of tutorials.json into the combat scene: one canvas over everything
// ("Tutorials", holding the TutorialSystem), one object per tutorial named by its key, with its
// hints ("Tutorials/KEY/Hints/NAME", each a panel of text and maybe a hand) and its steps
// ("Tutorials/KEY/Steps"). Called after every other area, so the objects steps name exist.
class TutorialBuilder {
public:
    static void Build(GameplayBuild& build);
    // Reports, one line each, every scene object a tutorial names that the scene lacks or that
    // cannot do what the step needs (a tap target that is no button...). A tutorial with such a
    // line is left out of the scene.
    static void CheckTargets(const Engine::Scene& scene, const std::string& file,
                             const TutorialSettings::Tutorial& tutorial, DataErrors& errors);
};

}  // namespace Game

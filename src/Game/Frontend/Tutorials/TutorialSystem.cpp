/*
 * Collects the tutorial brains below its object, switches them off and starts those that match the
 * current biome and level. The gameplay-started event only raises a flag; the next EveryFrame
 * clears it and calls StartTutorial. Construct must have run by then, since the biome provider is
 * read without a test.
 */
#include "Game/Frontend/Tutorials/TutorialSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Frontend/Tutorials/TutorialBrain.h"
#include "Game/Utilities/IInitializer.h"

namespace Game {

void TutorialSystem::Construct(IBiomeProvider& biomeProvider, IInitializer& initializer) {
    _biomeProvider = &biomeProvider;
    // The hub's events skip this component once it is gone.
    initializer.OnGameplayStarted().Add<&TutorialSystem::GameplayStarted>(this);
}

void TutorialSystem::Collect() {
    if (_collected) return;
    _collected = true;
    // Passing true also finds brains whose objects are already inactive.
    _tutorials = Object().GetComponentsInChildren<TutorialBrain>(true);
    for (TutorialBrain* brain : _tutorials) brain->Object().SetActive(false);
}

void TutorialSystem::OnFirstFrame() { Collect(); }

void TutorialSystem::EveryFrame() {
    if (!_startPending) return;
    _startPending = false;
    StartTutorial();
}

void TutorialSystem::StartTutorial() {
    // The start may come before OnFirstFrame. Collecting here fills the list in time, and
    // _collected keeps a later OnFirstFrame from switching off tutorials that have just started.
    Collect();
    const int biome = _biomeProvider->CurrentBiomeIndex();
    const int level = _biomeProvider->GetCurrentBiomeLevel(biome);
    for (TutorialBrain* brain : _tutorials) {
        if (!brain->ShouldRun(biome, level)) {
            brain->Object().SetActive(false);
            continue;
        }
        // Activation has to come before SetupActions, which gathers only steps active in the
        // hierarchy.
        brain->Object().SetActive(true);
        brain->SetupActions();
        if (!brain->Begin()) {
            Engine::Log::Warning("[Tutorial] \"" + brain->UniqueKey() + "\" has no step to run; skipped");
            brain->Object().SetActive(false);
            continue;
        }
        Engine::Log::Info("[Tutorial] Started \"" + brain->UniqueKey() + "\"");
    }
}

bool TutorialSystem::IsTutorialActive() const {
    for (const TutorialBrain* brain : _tutorials)
        if (brain->IsTutorialActive()) return true;
    return false;
}

void TutorialSystem::ResetTutorials() {
    for (TutorialBrain* brain : _tutorials) brain->Reset();
}

}  // namespace Game

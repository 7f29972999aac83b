/*
 * Waits for one kind of player progress, a level change, an experience change or an applied perk,
 * with an optional timeout. OnBegin subscribes to the event that _event selects, and Happened ends
 * the wait, drops the listener and advances the sequence.
 */
#include "Game/Frontend/Tutorials/Actions/TutorialWaitForPlayerAction.h"

#include "Engine/Core/Time.h"
#include "Game/Backend/Gameplay/Perks/IPerkProvider.h"
#include "Game/Backend/Gameplay/Player/ExperienceData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"

namespace Game {

void TutorialWaitForPlayerAction::OnBegin() {
    _waiting = true;
    _left = _timeout;
    switch (_event) {
        case Awaited::LevelUp: _player->ExperienceData().OnChangeLevel.Add<&TutorialWaitForPlayerAction::Changed>(this); break;
        case Awaited::Experience:
            _player->ExperienceData().OnChangeExperience.Add<&TutorialWaitForPlayerAction::Changed>(this);
            break;
        case Awaited::Perk: _perks->OnApplyPerk().Add<&TutorialWaitForPlayerAction::Happened>(this); break;
    }
}

// Mirrors the switch in OnBegin: a kind added there needs its removal here, or its listener
// outlives the wait.
void TutorialWaitForPlayerAction::Unsubscribe() {
    switch (_event) {
        case Awaited::LevelUp: _player->ExperienceData().OnChangeLevel.Remove<&TutorialWaitForPlayerAction::Changed>(this); break;
        case Awaited::Experience:
            _player->ExperienceData().OnChangeExperience.Remove<&TutorialWaitForPlayerAction::Changed>(this);
            break;
        case Awaited::Perk: _perks->OnApplyPerk().Remove<&TutorialWaitForPlayerAction::Happened>(this); break;
    }
}

void TutorialWaitForPlayerAction::EveryFrame() {
    // A timeout of 0 or less means waiting for the event without a limit.
    if (!_waiting || _timeout <= 0.0f) return;
    _left -= Engine::Time::DeltaTime();
    if (_left <= 0.0f) Happened();
}

void TutorialWaitForPlayerAction::Happened() {
    // Whichever comes first, event or timeout, clears the flag, so the other cannot finish the
    // step again.
    if (!_waiting) return;
    _waiting = false;
    Unsubscribe();
    Next();
}

}  // namespace Game

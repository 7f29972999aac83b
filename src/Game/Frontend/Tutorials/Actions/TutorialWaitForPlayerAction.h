#pragma once

#include "Game/Frontend/Tutorials/Actions/TutorialAction.h"

namespace Game {

class IPerkProvider;
class IPlayerRunData;

// Finishes on a change of the player's run: the next level ("waitLevelUp"), experience collected
// ("waitExperience") or a perk taken ("waitPerk"). The last two may give up after `timeout` seconds
// of game time, which do not pass while the level-up screen holds time stopped.
class TutorialWaitForPlayerAction : public TutorialAction {
public:
    enum class Awaited { LevelUp, Experience, Perk };

    TutorialWaitForPlayerAction(Awaited event, float timeout) : _event(event), _timeout(timeout) {}
    void Construct(IPlayerRunData& player, IPerkProvider& perks) {
        _player = &player;
        _perks = &perks;
    }

    void OnBegin() override;

protected:
    void EveryFrame() override;

private:
    void Happened();
    void Changed(int) { Happened(); }
    void Unsubscribe();

    Awaited _event;
    float _timeout;
    float _left = 0.0f;
    bool _waiting = false;
    IPlayerRunData* _player = nullptr;
    IPerkProvider* _perks = nullptr;
};

}  // namespace Game

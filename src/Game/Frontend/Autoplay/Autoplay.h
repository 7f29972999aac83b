#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"
#include "Game/Frontend/Autoplay/AutoplayPanels.h"
#include "Game/Frontend/Autoplay/AutoplayPerkChooser.h"
#include "Game/Frontend/Autoplay/AutoplayPilot.h"
#include "Game/Frontend/Autoplay/AutoplaySummary.h"
#include "Game/Frontend/Autoplay/AutoplayTutorialGuide.h"

namespace Engine {
class Runtime;
}

namespace Game {

class IAccountData;
class IBiomeProvider;
class IEnemyTeam;
class IGameFlow;
class IInitializer;
class IPerkProvider;
class IPlayerRunData;
class EnemyData;

// Plays runs by itself, as a player would: it looks at the scene and moves fingers over the
// screen through the input system (the pilot), never calling into the model to play for it.
// When a run ends it prints one summary line; after `runs` of them it asks the game to stop, and
// until then it plays on through the panels (AutoplayPanels). On the level-up screen it taps a
// card by the rule of AutoplayPerkChooser.
class Autoplay : public Engine::Component {
public:
    // A persistent object carrying the autoplay, injected from the project scope. `report`
    // receives the summary line (standard output in the game).
    static Autoplay& Install(Engine::Runtime& runtime, std::function<void(const std::string&)> report, int runs = 1);

    // The hub's events skip this component once it is gone (life tokens), so nothing unsubscribes.
    void Construct(IInitializer& initializer, IBiomeProvider& biomeProvider, IAccountData& accountData);

    // The game stopped before the run was decided (a --frames or --seconds limit): says so in
    // the same one-line form, with the run as it stood.
    void ReportUnfinished();

    bool Attached() const { return _flow != nullptr; }
    bool Finished() const { return _finished; }
    int RunsReported() const { return _runsReported; }
    const AutoplaySummary& Summary() const { return _summary; }

protected:
    void EveryFrame() override;

private:
    void Attach();
    void Detach();
    void Won() { End("win"); }
    void Lost() { End("loss"); }
    void End(const char* result);
    void KillCounted(EnemyData&) { ++_kills; }
    void Report();

    IInitializer* _initializer = nullptr;
    IBiomeProvider* _biomeProvider = nullptr;
    IAccountData* _accountData = nullptr;
    std::function<void(const std::string&)> _report;

    // The current run's services (gameplay scope), while a run is on.
    IGameFlow* _flow = nullptr;
    IPlayerRunData* _player = nullptr;
    IEnemyTeam* _team = nullptr;
    IPerkProvider* _perks = nullptr;

    AutoplayPilot _pilot;
    AutoplayPerkChooser _perkChooser;
    AutoplayTutorialGuide _guide;
    bool _piloting = false;
    AutoplayPanels _panels;
    int _runs = 1;
    int _runsReported = 0;
    bool _reported = false;  // this run's summary went out
    AutoplaySummary _summary;
    double _seconds = 0.0;
    int _goldAtStart = 0;
    int _kills = 0;
    bool _ended = false;     // the run is decided; the summary goes out next frame
    bool _finished = false;  // every summary went out
};

}  // namespace Game

/*
 * Drives automatic play from a component that outlives scene loads. The initializer's events
 * attach it to the services of each new run and detach it when the run's scope goes. In between,
 * every frame lets the helpers for panels, perks, tutorial hints and piloting act in a fixed
 * order. A win or loss only marks the run as ended; the summary follows on a later frame, and
 * after the requested number of summaries the game is asked to quit.
 */
#include "Game/Frontend/Autoplay/Autoplay.h"

#include <utility>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/DependencyInjection/SceneContext.h"
#include "Engine/Input/Input.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Backend/Gameplay/Entities/HealthData.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"
#include "Game/Backend/Gameplay/Flow/IGameFlow.h"
#include "Game/Backend/Gameplay/Perks/IPerkProvider.h"
#include "Game/Backend/Gameplay/Configs/Perks/PerkDescriptor.h"
#include "Game/Backend/Gameplay/Perks/PerkData.h"
#include "Game/Backend/Gameplay/Perks/PerksData.h"
#include "Game/Backend/Gameplay/Player/ExperienceData.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/Meta/AccountData/IAccountData.h"
#include "Game/Backend/Meta/Entities/Currency.h"
#include "Game/Utilities/IInitializer.h"

namespace Game {

Autoplay& Autoplay::Install(Engine::Runtime& runtime, std::function<void(const std::string&)> report, int runs) {
    Engine::SceneObject& host = runtime.CreateObject("Autoplay");
    runtime.KeepAcrossLoads(host);
    auto& autoplay = host.AddComponent<Autoplay>();
    autoplay._report = std::move(report);
    // Zero or a negative count becomes one run.
    autoplay._runs = runs > 0 ? runs : 1;
    if (auto* input = runtime.GetSystem<Engine::Input>()) autoplay._panels.Bind(*input);
    // The project context must exist and be built by now, so the game composition has to be
    // installed first.
    auto* project = runtime.FindFirst<Engine::ProjectContext>();
    Engine::Injection::Inject(autoplay, project->GetContainer());
    return autoplay;
}

void Autoplay::Construct(IInitializer& initializer, IBiomeProvider& biomeProvider, IAccountData& accountData) {
    _initializer = &initializer;
    _biomeProvider = &biomeProvider;
    _accountData = &accountData;
    _initializer->OnGameInitialized().Add<&Autoplay::Attach>(this);
    _initializer->OnDeinitialized().Add<&Autoplay::Detach>(this);
}

void Autoplay::Attach() {
    auto* context = GetRuntime().ActiveScene().FindComponent<Engine::SceneContext>(true);
    Engine::Container* scope = context ? context->GetContainer() : nullptr;
    // A scene without a container has no run to play, so the autoplay stays detached there.
    if (!scope) return;
    _flow = scope->TryResolve<IGameFlow>();
    _player = scope->TryResolve<IPlayerRunData>();
    _team = scope->TryResolve<IEnemyTeam>();
    _perks = scope->TryResolve<IPerkProvider>();
    if (!_flow || !_player || !_team || !_perks) {
        // Clearing the flow is enough to stay detached, because Attached and EveryFrame test only
        // this pointer.
        _flow = nullptr;
        return;
    }
    _flow->OnGameWin().Add<&Autoplay::Won>(this);
    _flow->OnGameLose().Add<&Autoplay::Lost>(this);
    _team->OnKillEnemy().Add<&Autoplay::KillCounted>(this);

    const int biome = _biomeProvider->CurrentBiomeIndex();
    _summary = AutoplaySummary{};
    // Indices count from 0 but the summary counts from 1: biome index 0 at level index 2 is
    // reported as biome 1, level 3.
    _summary.biome = biome + 1;
    _summary.level = _biomeProvider->GetCurrentBiomeLevel(biome) + 1;
    _summary.biomeName = _biomeProvider->CurrentBiomeName();
    // Remembered so that Report can give only what this run earned: 120 at the start and 150 at
    // the end make 30 coins.
    _goldAtStart = _accountData->Gold().Amount();
    auto* input = GetRuntime().GetSystem<Engine::Input>();
    _piloting = input && _pilot.Bind(GetRuntime().ActiveScene(), *input, *_team);
    if (input) _perkChooser.Bind(*input);
    if (input) _guide.Bind(GetRuntime().ActiveScene(), *input);
    if (!_piloting) Engine::Log::Warning("[Autoplay] The scene has no avatar or controls to play with; watching only");
    _seconds = 0.0;
    _kills = 0;
    _ended = false;
    _reported = false;
}

void Autoplay::Detach() {
    _pilot.Unbind();
    _perkChooser.Unbind();
    _guide.Unbind();
    _piloting = false;
    // The run's services go with its scope; their events die with them.
    _flow = nullptr;
    _player = nullptr;
    _team = nullptr;
    _perks = nullptr;
}

void Autoplay::EveryFrame() {
    if (_finished) return;
    // Runs before the check for a current run, so panels are handled between runs and after a
    // summary too.
    _panels.Update(GetRuntime().ActiveScene(), _reported);
    if (!_flow || _reported) return;
    if (_ended) return Report();
    // Adds up game time, while the guide below gets unscaled time, because a tutorial step may
    // have stopped the game clock while its hint waits.
    _seconds += Engine::Time::DeltaTime();
    _perkChooser.Update(GetRuntime().ActiveScene());
    // A tutorial hint waiting for a gesture has the screen to itself.
    if (_guide.Update(Engine::Time::UnscaledDeltaTime())) return _pilot.LiftFingers();
    if (_piloting) _pilot.Steer();
}

void Autoplay::End(const char* result) {
    // The first result stands: a loss arriving after a win changes nothing.
    if (_ended) return;
    _ended = true;
    // The fingers are released at once, though the summary has yet to go out.
    _pilot.Unbind();
    _guide.Unbind();
    _piloting = false;
    _summary.result = result;
    _summary.seconds = _seconds;
}

void Autoplay::ReportUnfinished() {
    if (_finished) return;
    // No run to describe, or its summary is already out. The fallback line is printed only if no
    // summary was ever reported, so the output is not left empty.
    if (!_player || _reported) {
        _finished = true;
        if (_report && _runsReported == 0) _report("autoplay: result=unfinished (no run was started)");
        return;
    }
    End("unfinished");
    Report();
}

void Autoplay::Report() {
    // A frame after the end, so every handler of the win or loss (the reward is paid there) has run.
    const HealthData& health = _player->HealthData();
    _summary.hitPoints = health.Current();
    _summary.maxHitPoints = health.Max();
    _summary.kills = _kills;
    _summary.coins = _accountData->Gold().Amount() - _goldAtStart;
    _summary.playerLevel = _player->ExperienceData().Level() + 1;
    _summary.perks.clear();
    for (EPerkType type : {EPerkType::Ball, EPerkType::Passive})
        for (const auto& perk : _player->PerksData().GetPerksBy(type))
            _summary.perks.emplace_back(perk->PerkDescriptor().Id(), perk->Level() + 1);
    // Stops EveryFrame from reporting this run again; Attach clears it for the next one.
    _reported = true;
    ++_runsReported;
    if (_report) _report(_summary.Line());
    // With three runs asked for, the first two summaries return here and the third goes on to
    // quit.
    if (_runsReported < _runs) return;
    _finished = true;
    GetRuntime().RequestQuit();
}

}  // namespace Game

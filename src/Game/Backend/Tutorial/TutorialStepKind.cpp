/*
 * Translates between the step names used in tutorials.json and the step kinds, scanning one shared
 * table in both directions so the two cannot disagree. Matching is exact, so "waitTap" gives
 * WaitTap while "waittap" gives no value.
 */
#include "Game/Backend/Tutorial/TutorialStepKind.h"

#include <array>
#include <utility>

namespace Game {

namespace {

// A new kind needs its own row and a larger count: a spare slot would be filled with Show and an
// empty name, and an empty string would then parse as Show.
constexpr std::array<std::pair<TutorialStepKind, std::string_view>, 16> NAMES{{
    {TutorialStepKind::Show, "show"},
    {TutorialStepKind::Hide, "hide"},
    {TutorialStepKind::Activate, "activate"},
    {TutorialStepKind::Deactivate, "deactivate"},
    {TutorialStepKind::Pulse, "pulse"},
    {TutorialStepKind::StopPulse, "stopPulse"},
    {TutorialStepKind::StopTime, "stopTime"},
    {TutorialStepKind::StartTime, "startTime"},
    {TutorialStepKind::Wait, "wait"},
    {TutorialStepKind::WaitTap, "waitTap"},
    {TutorialStepKind::WaitKill, "waitKill"},
    {TutorialStepKind::WaitAimDrag, "waitAimDrag"},
    {TutorialStepKind::WaitJoystick, "waitJoystick"},
    {TutorialStepKind::WaitLevelUp, "waitLevelUp"},
    {TutorialStepKind::WaitPerk, "waitPerk"},
    {TutorialStepKind::WaitExperience, "waitExperience"},
}};

}  // namespace

std::optional<TutorialStepKind> ParseTutorialStepKind(std::string_view name) {
    for (const auto& [kind, text] : NAMES)
        if (text == name) return kind;
    return std::nullopt;
}

std::string_view ToString(TutorialStepKind kind) {
    for (const auto& [k, text] : NAMES)
        if (k == kind) return text;
    // Reached only by a kind that has no row in NAMES.
    return "?";
}

// Written out by hand, not built from NAMES, so it must be extended along with the table.
std::string_view TutorialStepKindNames() {
    return "show, hide, activate, deactivate, pulse, stopPulse, stopTime, startTime, wait, waitTap, waitKill, "
           "waitAimDrag, waitJoystick, waitLevelUp, waitPerk, waitExperience";
}

}  // namespace Game

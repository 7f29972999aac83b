/*
 * Turns perk data into display strings, falling back to the caller's text and logging an error
 * when a name or description is empty.
 */
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkTexts.h"

#include <set>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Game/Backend/Gameplay/Configs/Perks/PerkDescriptor.h"

namespace Game::PerkTexts {

namespace {

// The set lives as long as the program, and its key joins the perk's id with the missing item: a
// perk lacking both texts logs two lines, while descriptions missing at several levels log one.
void ReportOnce(const PerkDescriptor& perk, std::string_view what) {
    static std::set<std::string> reported;
    if (reported.insert(perk.Id() + "/" + std::string(what)).second)
        Engine::Log::Error("[LevelUp] Perk \"{}\" has no {}; a placeholder is shown", perk.Id(), what);
}

}  // namespace

std::string FormatNumber(const std::string& format, int number) {
    std::string text = format;
    const std::string value = std::to_string(number);
    // The search resumes after the inserted digits. With "Lv. {0}" and 12, the match at 4 gives
    // "Lv. 12" and the next search starts at 6; a format without "{0}" comes back unchanged.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

std::string NameOf(const PerkDescriptor& perk, const std::string& fallback) {
    if (!perk.PerkName().empty()) return perk.PerkName();
    ReportOnce(perk, "name");
    return fallback;
}

std::string DescriptionOf(const PerkDescriptor& perk, int level, const std::string& fallback) {
    std::string text = perk.GetDescription(level);
    if (!text.empty()) return text;
    ReportOnce(perk, "description");
    return fallback;
}

}  // namespace Game::PerkTexts

#pragma once

#include <string>

namespace Game {

class PerkDescriptor;

// The words a perk shows, safe against gaps in the data: an empty name or description becomes
// the given stand-in, said once per perk in the log.
namespace PerkTexts {

// `format` with its "{0}" replaced by `number` ("Lv. {0}" and 2 give "Lv. 2").
std::string FormatNumber(const std::string& format, int number);
std::string NameOf(const PerkDescriptor& perk, const std::string& fallback);
std::string DescriptionOf(const PerkDescriptor& perk, int level, const std::string& fallback);

}  // namespace PerkTexts

}  // namespace Game

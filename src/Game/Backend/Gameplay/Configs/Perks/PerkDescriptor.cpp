/*
 * Builds a perk from its loaded fields and fills its description template with the numbers of a
 * level.
 */
#include "Game/Backend/Gameplay/Configs/Perks/PerkDescriptor.h"

#include <charconv>

namespace Game {

namespace {

// Shortest digits that read back as the same float: 1.5, 20, 12.5.
std::string FormatFloat(float value) {
    // Ample for the shortest form of any float, so the conversion cannot run out of room.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // An empty search text matches everywhere, and the loop would never end.
    if (what.empty()) return;
    size_t at = 0;
    while ((at = text.find(what, at)) != std::string::npos) {
        text.replace(at, what.size(), with);
        // Continues behind the inserted text, so a replacement is not searched again.
        at += with.size();
    }
}

}  // namespace

PerkDescriptor::PerkDescriptor(Fields fields)
    : _id(std::move(fields.id)),
      perkName(std::move(fields.perkName)),
      _description(std::move(fields.description)),
      _icon(std::move(fields.icon)),
      _effect(std::move(fields.effect)),
      perkParameters(std::move(fields.perkParameters)),
      _perkType(fields.perkType),
      _unlockRequirements(fields.unlockRequirements) {}

// With values 10 and 12.5 for Dmg, "+{Dmg}" at level 1 becomes "+12.5". Placeholders without a
// matching parameter stay as written.
std::string PerkDescriptor::GetDescription(int level) const {
    std::string text = _description;
    for (const auto& parameter : perkParameters)
        ReplaceAll(text, "{" + parameter.ParameterName() + "}", FormatFloat(parameter.Value(level)));
    return text;
}

}  // namespace Game

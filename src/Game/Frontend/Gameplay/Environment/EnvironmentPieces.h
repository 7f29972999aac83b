#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/ObjectTemplate.h"

namespace Game {

class BiomeSettings;
struct ScenerySettings;

// The scenery piece templates by name ("meadow_piece_a", ...): one stretch of the biome's
// scenery, `templateLength` long from its local z = 0, on both sides of the field from
// `innerX` outward (never over the lanes). Each piece is laid out the same way every time.
class EnvironmentPieces {
public:
    // An empty template for a name the catalogue does not know.
    static Engine::ObjectTemplate Template(const BiomeSettings& biome, const std::string& name,
                                           const ScenerySettings& layout, float innerX);
    static bool Knows(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace Game

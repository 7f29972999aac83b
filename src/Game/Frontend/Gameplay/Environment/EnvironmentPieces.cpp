/*
 * Turns a piece name into an object template that dresses both sides of the field with props. A
 * fixed table gives the name its style and seed; the template's callback then starts a fresh
 * generator from that seed and sends the left side, then the right, through the same dressing
 * routine. Both sides draw from that one generator, so adding, dropping or reordering a single
 * draw shifts every prop placed after it.
 */
#include "Game/Frontend/Gameplay/Environment/EnvironmentPieces.h"

#include <array>
#include <cstdint>

#include "Engine/Core/SceneObject.h"
#include "Game/Backend/Gameplay/Configs/Biomes/BiomeSettings.h"
#include "Game/Backend/Gameplay/Configs/Scene/ScenerySettings.h"
#include "Game/Frontend/Gameplay/Environment/SceneryProps.h"

namespace Game {

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Palette = SceneryProps::Palette;

enum class Style { Meadow, Canyon, Frost };

struct PieceEntry {
    const char* name;
    Style style;
    std::uint32_t seed;  // each piece of a biome has its own layout
};

constexpr std::array<PieceEntry, 9> PIECES{{
    {"meadow_piece_a", Style::Meadow, 11u},
    {"meadow_piece_b", Style::Meadow, 23u},
    {"meadow_piece_c", Style::Meadow, 37u},
    {"canyon_piece_a", Style::Canyon, 41u},
    {"canyon_piece_b", Style::Canyon, 53u},
    {"canyon_piece_c", Style::Canyon, 67u},
    {"frost_piece_a", Style::Frost, 71u},
    {"frost_piece_b", Style::Frost, 83u},
    {"frost_piece_c", Style::Frost, 97u},
}};

// Returns a pointer into the constant table, so it stays valid for the whole run; nullptr means
// the name is unknown.
const PieceEntry* Find(std::string_view name) {
    for (const PieceEntry& entry : PIECES)
        if (name == entry.name) return &entry;
    return nullptr;
}

// A small generator of its own: the layout must not depend on (or disturb) the game's seeded one.
class Layout {
public:
    // The multiplication spreads neighbouring seeds far apart; unsigned overflow simply wraps.
    explicit Layout(std::uint32_t seed) : _state(seed * 2654435761u + 1u) {}
    float Next() {
        _state = _state * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, since the low bits of such a generator repeat quickly. A float
        // holds 24 bits exactly, so the result runs from 0 up to but never reaching 1.
        return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float low, float high) { return low + (high - low) * Next(); }

private:
    std::uint32_t _state;
};

// Props along one side (`side` -1 left, +1 right): a row of small ones near the field and a row of
// tall ones behind it, so nothing tall stands right beside the walls.
void DressSide(SceneObject& piece, const Palette& palette, Style style, Layout& rng, float side, float innerX,
               float band, float length, float s) {
    // Each call draws one number. With innerX 5 and band 10, x(0.2, 0.7) lands between 7 and 12,
    // negated on the left side.
    const auto x = [&](float from, float to) { return side * (innerX + band * rng.Range(from, to)); };
    if (style == Style::Meadow)
        SceneryProps::Fence(piece, palette, {side * (innerX + 0.15f * s), 0.0f, 0.0f}, length, s);
    // The gap scales with s, so z only advances while s is positive. At s = 1 neighbours stand 1.1
    // to 1.9 apart.
    for (float z = rng.Range(0.2f, 1.0f); z < length; z += rng.Range(1.1f, 1.9f) * s) {
        const Vector3 at{x(0.06f, 0.25f), 0.0f, z};
        // Turn, size and pick are drawn for every prop even where the style ignores them, so the
        // number of draws per prop is the same for all styles.
        const float turn = rng.Range(0.0f, 360.0f), size = s * rng.Range(0.7f, 1.1f);
        const float pick = rng.Next();
        switch (style) {
            case Style::Meadow:
                // One draw decides both kind and colour: below 0.25 an accent flower, up to 0.55 a
                // highlight flower, otherwise a bush.
                if (pick < 0.55f)
                    SceneryProps::Flower(piece, palette, at, size * 1.6f, pick < 0.25f);
                else
                    SceneryProps::Bush(piece, palette, at, size * 0.8f, turn);
                break;
            case Style::Canyon: SceneryProps::Boulder(piece, palette, at, size * 0.7f, turn); break;
            case Style::Frost:
                if (pick < 0.6f)
                    SceneryProps::SnowMound(piece, palette, at, size * 0.7f, turn);
                else
                    SceneryProps::Crystal(piece, palette, at, size * 0.8f, turn);
                break;
        }
    }
    // The tall row continues the same random sequence, so its layout also depends on how many
    // small props came before.
    for (float z = rng.Range(0.5f, 2.0f); z < length; z += rng.Range(2.0f, 3.2f) * s) {
        const Vector3 at{x(0.2f, 0.7f), 0.0f, z};
        const float turn = rng.Range(0.0f, 360.0f), size = s * rng.Range(0.85f, 1.35f);
        const float pick = rng.Next();
        switch (style) {
            case Style::Meadow:
                if (pick < 0.75f)
                    SceneryProps::Tree(piece, palette, at, size, turn);
                else
                    SceneryProps::Bush(piece, palette, at, size, turn);
                break;
            case Style::Canyon:
                // Half spires, three tenths cacti, one fifth full-size boulders.
                if (pick < 0.5f)
                    SceneryProps::Spire(piece, palette, at, size, turn);
                else if (pick < 0.8f)
                    SceneryProps::Cactus(piece, palette, at, size, turn);
                else
                    SceneryProps::Boulder(piece, palette, at, size, turn);
                break;
            case Style::Frost:
                if (pick < 0.7f)
                    SceneryProps::Pine(piece, palette, at, size, turn);
                else
                    SceneryProps::Crystal(piece, palette, at, size, turn);
                break;
        }
    }
}

}  // namespace

Engine::ObjectTemplate EnvironmentPieces::Template(const BiomeSettings& biome, const std::string& name,
                                                   const ScenerySettings& layout, float innerX) {
    const PieceEntry* entry = Find(name);
    if (!entry) return {};
    const Palette palette = Palette::From(biome.look);
    const float length = biome.templateLength, band = layout.bandWidth, s = layout.propScale;
    const PieceEntry piece = *entry;
    // Everything is captured by value, so the template can outlive `biome` and `layout`. The
    // palette is made once outside the callback, and all copies of the piece share its materials.
    return Engine::ObjectTemplate(name, [=](SceneObject& root) {
        // Created inside the callback so each instance restarts from the seed and comes out
        // identical.
        Layout rng(piece.seed);
        for (float side : {-1.0f, 1.0f}) DressSide(root, palette, piece.style, rng, side, innerX, band, length, s);
    });
}

bool EnvironmentPieces::Knows(std::string_view name) { return Find(name) != nullptr; }

std::vector<std::string> EnvironmentPieces::Names() {
    std::vector<std::string> names;
    for (const PieceEntry& entry : PIECES) names.emplace_back(entry.name);
    return names;
}

}  // namespace Game

#pragma once

// Reads SoundRecipe from JSON. Header-only so the engine library does not need the JSON library;
// the game's data loader includes it.
//
//   { "name": "wallHit", "waveform": "square", "startFrequency": 880, "endFrequency": 1320,
//     "steps": 0, "duration": 0.08, "attack": 0.002, "decay": 0.05, "volume": 0.35,
//     "vibratoDepth": 0, "vibratoRate": 0, "noiseMix": 0, "seed": 1 }
//
// Every field is optional and defaults to SoundRecipe's value, except that a missing end
// frequency means a steady tone at the start frequency. Bad data is reported through the
// error text; nothing throws.

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Audio/SoundRecipe.h"

namespace Engine {

inline std::optional<SoundRecipe> SoundRecipeFromJson(const nlohmann::json& json, std::string* error = nullptr) {
    auto fail = [&](const std::string& why) -> std::optional<SoundRecipe> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!json.is_object()) return fail("sound recipe must be an object");

    SoundRecipe r;
    auto number = [&](const char* key, float& out) -> bool {
        auto it = json.find(key);
        if (it == json.end()) return true;
        if (!it->is_number()) return false;
        out = it->get<float>();
        return true;
    };
    auto integer = [&](const char* key, auto& out) -> bool {
        auto it = json.find(key);
        if (it == json.end()) return true;
        if (!it->is_number_integer() || it->get<long long>() < 0) return false;
        out = static_cast<std::remove_reference_t<decltype(out)>>(it->get<long long>());
        return true;
    };

    if (auto it = json.find("name"); it != json.end()) {
        if (!it->is_string()) return fail("'name' must be a string");
        r.name = it->get<std::string>();
    }
    if (auto it = json.find("waveform"); it != json.end()) {
        if (!it->is_string()) return fail("'waveform' must be a string");
        const auto name = it->get<std::string>();
        auto waveform = WaveformFromName(name);
        if (!waveform) return fail("unknown waveform '" + name + "'");
        r.waveform = *waveform;
    }
    for (auto [key, field] : {std::pair<const char*, float*>{"startFrequency", &r.startFrequency},
                              {"endFrequency", &r.endFrequency},
                              {"duration", &r.duration},
                              {"attack", &r.attack},
                              {"decay", &r.decay},
                              {"volume", &r.volume},
                              {"vibratoDepth", &r.vibratoDepth},
                              {"vibratoRate", &r.vibratoRate},
                              {"noiseMix", &r.noiseMix}}) {
        if (!number(key, *field)) return fail(std::string("'") + key + "' must be a number");
    }
    if (!integer("steps", r.steps)) return fail("'steps' must be a whole number of 0 or more");
    if (!integer("seed", r.seed)) return fail("'seed' must be a whole number of 0 or more");
    if (!(r.duration > 0.0f)) return fail("'duration' must be above 0");
    if (json.find("endFrequency") == json.end()) r.endFrequency = r.startFrequency;
    if (error) error->clear();
    return r;
}

}  // namespace Engine

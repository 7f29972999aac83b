/*
 * Reads the clip recipes of each sound type into the SoundLibraryConfig. LoadSounds goes through
 * the members of "sounds", turns each list element into a recipe with ReadRecipe and marks the
 * type as listed; afterwards it reports the types that were never marked. Values out of range are
 * reported but kept, so the library may hold unusable recipes when the result is false.
 */
#include "Game/Backend/Data/LoadSounds.h"

#include <climits>
#include <fmt/format.h>

#include "Game/Backend/Data/DataFields.h"
#include "Game/Backend/Data/JsonReader.h"

namespace Game {

namespace {

constexpr float MIN_FREQUENCY = 20.0f;
constexpr float MAX_FREQUENCY = 20000.0f;
// Effects are short; a long clip would hold one of the few voices for its whole length.
constexpr float MAX_DURATION = 2.0f;
constexpr float MAX_VIBRATO_RATE = 100.0f;
constexpr int MAX_STEPS = 16;

// The g format drops trailing zeros, so limits read as "20000" or "0.5" in messages.
std::string Number(float value) { return fmt::format("{:g}", value); }

// A number in [min, max] (above min when `openMin`); reported and left as read otherwise.
float Ranged(const JsonReader& r, std::string_view key, float fallback, float min, float max, bool openMin = false) {
    const float value = r.Float(key, fallback);
    // Written as negated comparisons so that NaN fails as well.
    const bool low = openMin ? !(value > min) : !(value >= min);
    if (low || !(value <= max))
        r.FieldError(key, openMin ? "must be above " + Number(min) + " and at most " + Number(max)
                                  : "must be from " + Number(min) + " to " + Number(max));
    return value;
}

float RequiredRanged(const JsonReader& r, std::string_view key, float min, float max, bool openMin = false) {
    if (!r.Has(key)) return r.Float(key);  // reports the missing field
    return Ranged(r, key, 0.0f, min, max, openMin);
}

SoundClipRecipe ReadRecipe(const JsonReader& r, const std::string& defaultName) {
    SoundClipRecipe recipe;
    r.ExpectOnly({"name", "waveform", "startFrequency", "endFrequency", "steps", "duration", "attack", "decay",
                  "volume", "vibratoDepth", "vibratoRate", "noiseMix", "seed"});
    recipe.name = r.String("name", defaultName);
    recipe.waveform = DataFields::Enum(r, "waveform", &ParseSoundWaveform, "sine, square, triangle, saw, noise")
                          .value_or(SoundWaveform::Sine);
    recipe.startFrequency = RequiredRanged(r, "startFrequency", MIN_FREQUENCY, MAX_FREQUENCY);
    // No end frequency: a steady pitch.
    recipe.endFrequency = Ranged(r, "endFrequency", recipe.startFrequency, MIN_FREQUENCY, MAX_FREQUENCY);
    recipe.steps = r.Int("steps", 0);
    // 0 and 2 to 16 pass. A single step is rejected, as are negative counts.
    if (recipe.steps < 0 || recipe.steps == 1 || recipe.steps > MAX_STEPS)
        r.FieldError("steps", fmt::format("must be 0 (a glide) or from 2 to {}", MAX_STEPS));
    recipe.duration = RequiredRanged(r, "duration", 0.0f, MAX_DURATION, true);
    // Attack and decay may each last as long as the clip. If the duration itself was rejected as 0
    // or less, the general maximum of 2 stands in, which avoids follow-up errors on both.
    const float envelopeMax = recipe.duration > 0.0f ? recipe.duration : MAX_DURATION;
    recipe.attack = Ranged(r, "attack", recipe.attack, 0.0f, envelopeMax);
    recipe.decay = Ranged(r, "decay", recipe.decay, 0.0f, envelopeMax);
    recipe.volume = Ranged(r, "volume", recipe.volume, 0.0f, 1.0f, true);
    recipe.vibratoDepth = Ranged(r, "vibratoDepth", 0.0f, 0.0f, 1.0f);
    recipe.vibratoRate = Ranged(r, "vibratoRate", 0.0f, 0.0f, MAX_VIBRATO_RATE);
    recipe.noiseMix = Ranged(r, "noiseMix", 0.0f, 0.0f, 1.0f);
    const int seed = r.Int("seed", 1, {0, INT_MAX});
    // A negative seed becomes 0, since the cast alone would wrap it to a huge unsigned number.
    recipe.seed = static_cast<std::uint32_t>(seed > 0 ? seed : 0);
    return recipe;
}

}  // namespace

bool LoadSounds(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
                SoundLibraryConfig& out) {
    const int before = errors.Count();
    const std::string label = DataFields::Label(labelDir, "sounds.json");
    auto json = JsonReader::ParseFile(dataDir / "sounds.json", label, errors);
    if (!json) return false;
    JsonReader root(*json, label, "", errors);
    root.ExpectOnly({"sounds"});
    // Indexed by the enum value; the final check reads slots 1 to KIND_COUNT, hence the extra
    // element.
    bool listed[SoundLibraryConfig::KIND_COUNT + 1] = {};
    root.ForEachMember("sounds", [&](const JsonReader& kind, const std::string& name) {
        const std::optional<SoundType> type = ParseSoundType(name);
        if (!type) return kind.Error("unknown sound type \"" + name + "\"");
        if (*type == SoundType::None) return kind.Error("None never plays and takes no clips");
        // Marked before the list is checked, so an empty or malformed list gets its own error and
        // is not reported as missing too.
        listed[static_cast<std::size_t>(*type)] = true;
        if (!kind.IsArray()) return kind.Error("must be a list of clips");
        if (kind.Node().empty()) return kind.Error("must list at least one clip");
        for (std::size_t i = 0; i < kind.Node().size(); ++i) {
            JsonReader clip(kind.Node()[i], kind.File(), kind.Path() + "[" + std::to_string(i) + "]", errors);
            if (!clip.IsObject()) {
                clip.Error("must be an object");
                // Only this clip is skipped; the rest of the list is still read.
                continue;
            }
            // The default name is type and index, so the third clip of a type ends in "_2".
            out.Add(*type, ReadRecipe(clip, name + "_" + std::to_string(i)));
        }
    });
    // If "sounds" is absent or no object, this check is skipped; otherwise every type would be
    // reported as missing.
    if (root.Has("sounds") && root.Node()["sounds"].is_object())
        for (std::size_t value = 1; value <= SoundLibraryConfig::KIND_COUNT; ++value)
            if (!listed[value])
                root.FieldError("sounds", "missing sound type \"" + std::string(ToString(static_cast<SoundType>(value))) + "\"");
    return errors.Count() == before;
}

}  // namespace Game

/*
 * Builds the ball kinds from balls.json, resolving hit effect ids against a HitEffectDatabase that
 * must be filled first. LoadBalls parses, then ReadBalls gathers the values of an entry in a
 * BallDescriptor::Fields and moves it into a new descriptor. Value errors do not stop an entry
 * from being added; a refused id does. Callers therefore have to go by the returned bool, not by
 * the contents of out.
 */
#include "Game/Backend/Data/LoadBalls.h"

#include "Game/Backend/Data/ColorField.h"
#include "Game/Backend/Data/DataFields.h"

namespace Game {

bool LoadBalls(const std::filesystem::path& dataDir, const std::string& labelDir, DataErrors& errors,
               const HitEffectDatabase& hitEffects, BallDatabase& out) {
    const std::string label = DataFields::Label(labelDir, "balls.json");
    auto json = JsonReader::ParseFile(dataDir / "balls.json", label, errors);
    return json && ReadBalls(JsonReader(*json, label, "", errors), hitEffects, out);
}

bool ReadBalls(const JsonReader& root, const HitEffectDatabase& hitEffects, BallDatabase& out) {
    DataErrors& errors = root.Errors();
    const int before = errors.Count();
    root.ExpectOnly({"balls"});
    DataFields::IdRegistry ids("ball");
    int count = 0;
    root.ForEach("balls", [&](const JsonReader& entry, int index) {
        // Counted before the checks, so an entry refused further down does not make the list look
        // empty.
        count += 1;
        entry.ExpectOnly({"id", "nameKey", "template", "relatedPerk", "hitEffects", "hitSound", "ghost", "returnSpeed",
                          "hitsToSpeedup", "speedupMultiplier", "color", "trailColor"});
        BallDescriptor::Fields fields;
        fields.id = entry.String("id");
        fields.nameKey = entry.String("nameKey", "");
        fields.ballTemplate = entry.String("template");
        fields.relatedPerkId = entry.String("relatedPerk", "");
        fields.sfxType = DataFields::Enum(entry, "hitSound", &ParseSoundType, "the sound kinds (BulletHitEnemy, ...)",
                                                SoundType::BulletHitEnemy);
        fields.ghost = entry.Bool("ghost", false);
        fields.returnSpeed = entry.Float("returnSpeed", fields.returnSpeed);
        fields.hitsToSpeedup = entry.Int("hitsToSpeedup", fields.hitsToSpeedup, DataFields::COUNT);
        fields.speedupMultiplier = entry.Float("speedupMultiplier", fields.speedupMultiplier);
        // Written as a negated comparison so that NaN, for which > is false, is refused too.
        if (!(fields.returnSpeed > 0.0f)) entry.FieldError("returnSpeed", "must be above 0");
        if (fields.hitsToSpeedup < 1) entry.FieldError("hitsToSpeedup", "must be 1 or more");
        if (!(fields.speedupMultiplier >= 1.0f)) entry.FieldError("speedupMultiplier", "must be 1 or more");
        fields.color = DataFields::ColorField(entry, "color", fields.color);
        // Needs color read first: without its own value the trail takes the ball's colour at alpha
        // 0.6.
        fields.trailColor = DataFields::ColorField(entry, "trailColor", fields.color.WithAlpha(0.6f));
        fields.source = entry.Path();
        if (index == 0 && !fields.relatedPerkId.empty())
            entry.FieldError("relatedPerk", "the default ball (the first entry) must not name a related perk");

        const auto effectIds = entry.StringList("hitEffects");
        // Has comes first so that Node() is indexed only with a key that is there; a missing or
        // mistyped list is left to StringList.
        if (entry.Has("hitEffects") && entry.Node()["hitEffects"].is_array() && effectIds.empty())
            entry.FieldError("hitEffects", "needs at least one hit effect");
        for (size_t i = 0; i < effectIds.size(); ++i) {
            const HitEffectDescriptor* effect = hitEffects.FindById(effectIds[i]);
            if (!effect) {
                entry.FieldError("hitEffects[" + std::to_string(i) + "]",
                                 "unknown hit effect " + DataText::Quote(effectIds[i]));
                // The loop goes on, so two unknown ids give two messages, and the ball is built
                // with the effects that were found.
                continue;
            }
            fields.hitEffects.push_back(effect);
        }
        if (!ids.Register(entry, fields.id)) return;
        out.Add(std::make_unique<BallDescriptor>(std::move(fields)));
    });
    if (root.Has("balls") && root.Node()["balls"].is_array() && count == 0)
        root.FieldError("balls", "needs at least one ball (the first is the default ball)");
    return errors.Count() == before;
}

}  // namespace Game

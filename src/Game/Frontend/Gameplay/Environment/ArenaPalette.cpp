/*
 * Owns the materials the arena's pieces share and recolours them in place, so pieces already built
 * pick up a biome's look without being touched. The constructor makes the materials, builders then
 * attach cameras, the sun and the lane shade, and creation finally paints from the current biome.
 * Construct has to run before creation, which reads both of its pointers.
 */
#include "Game/Frontend/Gameplay/Environment/ArenaPalette.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DirectionalLight.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Game/Backend/Gameplay/Configs/Biomes/BiomeDatabase.h"
#include "Game/Backend/Gameplay/Flow/IBiomeProvider.h"

namespace Game {

namespace {

using Engine::Color;

// Scales brightness and leaves alpha alone, so a darkened colour keeps its opacity.
Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

ArenaPalette::ArenaPalette(const ArenaLightSettings& light) : _light(light) {
    // White is a placeholder: builders need the material objects before the biome is known, and
    // painting replaces the colour later.
    for (MaterialPtr* m : {&ground, &laneBase, &lane, &laneShaded, &wall, &returnWall, &bumperPost, &bumperCap, &bumperBase})
        *m = Engine::Material::Create(Color::White());
    // The floor is drawn behind whatever stands on it.
    for (MaterialPtr* m : {&ground, &laneBase, &lane, &laneShaded}) (*m)->SetBackdrop(true);
}

void ArenaPalette::Construct(BiomeDatabase& biomeDatabase, IBiomeProvider& biomeProvider) {
    _biomeDatabase = &biomeDatabase;
    _biomeProvider = &biomeProvider;
}

void ArenaPalette::OnCreate() { Paint(_biomeDatabase->GetBiomeSetting(_biomeProvider->CurrentBiomeIndex()).look); }

void ArenaPalette::Paint(const BiomeLook& look) {
    ground->SetColor(look.ground);
    // The field's base shows between the lane strips as their border lines.
    laneBase->SetColor(look.laneBorder);
    lane->SetColor(look.lane);
    // A shade of 0.1 multiplies the lane colour by 0.9; 0 makes both lane materials alike. The
    // field builder sets the value, so it must run before painting.
    laneShaded->SetColor(Shade(look.lane, 1.0f - laneShade));
    wall->SetColor(Shade(look.laneBorder, 0.8f));
    wall->SetEmission(Shade(look.laneBorder, 0.12f));
    returnWall->SetColor(Shade(look.accent, 0.75f));
    returnWall->SetEmission(Shade(look.accent, 0.2f));
    bumperPost->SetColor(look.accent);
    bumperPost->SetEmission(Shade(look.accent, 0.25f));
    bumperCap->SetColor(Color::White());
    bumperCap->SetEmission(Shade(look.accent, 0.6f));
    bumperBase->SetColor(Shade(look.laneBorder, 0.7f));

    for (Engine::Camera* camera : _cameras) camera->SetBackgroundColor(look.sky);
    // A touch of the sky in the sunlight ties the field to its biome.
    if (_sun) _sun->SetColor({0.85f + 0.15f * look.sky.r, 0.85f + 0.15f * look.sky.g, 0.85f + 0.15f * look.sky.b, 1.0f});
    // Without a renderer system the materials, cameras and sun are still coloured, and the
    // scene-wide ambient and fog are skipped.
    if (auto* renderer = GetRuntime().GetSystem<Engine::Renderer>()) {
        Engine::RenderSettings& settings = renderer->Settings();
        settings.ambient = {look.sky.r * _light.ambient, look.sky.g * _light.ambient, look.sky.b * _light.ambient, 1.0f};
        settings.fogColor = look.fog;
        settings.fogStart = _light.fogStart;
        settings.fogEnd = _light.fogEnd;
        settings.background = look.sky;
    }
}

}  // namespace Game

/*
 * Keeps a fixed pool of text objects and shows them at projected world points. Fill instantiates
 * them inactive under the manager; SpawnFloatingText takes one from the back of the pool,
 * activates, places and starts it. When its fade ends, the text hands itself back through Release.
 */
#include "Game/Frontend/Gameplay/UI/FloatingText/FloatingTextManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/UISystem.h"
#include "Game/Frontend/Gameplay/UI/FloatingText/FloatingText.h"

namespace Game {

void FloatingTextManager::Setup(const Engine::ObjectTemplate& textTemplate, const Settings& settings) {
    _template = textTemplate;
    _settings = settings;
    // Setup and OnCreate may come in either order; whichever is second fills the pool.
    if (_created) Fill();
}

void FloatingTextManager::OnCreate() {
    _created = true;
    Fill();
}

void FloatingTextManager::Fill() {
    if (_filled || !_template) return;
    // Set before the loop, so a template without a FloatingText is reported once and not tried
    // again.
    _filled = true;
    _pool.reserve(static_cast<size_t>(_settings.poolSize));
    for (int i = 0; i < _settings.poolSize; ++i) {
        Engine::SceneObject& object = Object().GetScene().Instantiate(_template, &GetTransform());
        FloatingText* text = object.GetComponent<FloatingText>();
        if (!text) {
            Engine::Log::Error("[HUD] floating text template \"{}\" has no FloatingText", _template.Name());
            Object().GetScene().GetRuntime().Destroy(object);
            return;
        }
        object.SetActive(false);
        _pool.push_back(text);
    }
}

void FloatingTextManager::SpawnFloatingText(Engine::Vector3 position, std::string_view text) {
    const Engine::UI::UISystem* ui = Engine::UI::UISystem::Current();
    if (!ui) return;
    const auto screen = ui->WorldToScreenPoint(position);
    if (!screen) return;  // behind the camera: nothing to show
    if (_pool.empty()) {
        if (!_reportedEmpty)
            Engine::Log::Error("[HUD] All {} floating texts are on screen; further numbers are skipped",
                               _settings.poolSize);
        _reportedEmpty = true;
        return;
    }
    FloatingText* floating = _pool.back();
    _pool.pop_back();
    floating->Object().SetActive(true);
    // The offset is in canvas units; world positions in a screen-space canvas are pixels.
    float scale = 1.0f;
    if (auto* rect = Object().GetComponent<Engine::UI::UIRect>())
        if (Engine::UI::Canvas* canvas = rect->GetCanvas()) scale = canvas->ScaleFactor();
    // At a scale factor of 2, an offset of 30 canvas units becomes 60 pixels. The position must be
    // set before Setup, which takes it as the start of the drift.
    floating->GetTransform().SetPosition(Engine::Vector3(screen->x, screen->y, 0.0f) + _settings.offset * scale);
    floating->Setup(text, _settings.displayTime, _settings.fadeTime);
}

// Expects a text that is currently out of the pool: the list is not searched, so a second release
// would enter it twice.
void FloatingTextManager::Release(FloatingText& text) {
    text.Object().SetActive(false);
    _pool.push_back(&text);
}

}  // namespace Game

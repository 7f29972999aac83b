#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

// Sunlight shining along its object's forward. The renderer uses the first enabled one; with none it
// falls back to the light in RenderSettings.
class DirectionalLight : public Component {
public:
    explicit DirectionalLight(Color color = Color::White(), float intensity = 1.0f)
        : _color(color), _intensity(intensity) {}
    ~DirectionalLight() override;

    static DirectionalLight* Main() { return _enabled.empty() ? nullptr : _enabled.front(); }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    Vector3 Direction() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<DirectionalLight*> _enabled;
    Color _color;
    float _intensity;
};

}  // namespace Engine

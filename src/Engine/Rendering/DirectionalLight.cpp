/*
 * Keeps the enabled lights in the order they were enabled, dropping each on disable or
 * destruction, so Main finds the earliest in front.
 */
#include "Engine/Rendering/DirectionalLight.h"

#include <algorithm>

#include "Engine/Core/Transform.h"

namespace Engine {

DirectionalLight::~DirectionalLight() { std::erase(_enabled, this); }

Vector3 DirectionalLight::Direction() const { return GetTransform().Forward(); }

void DirectionalLight::OnEnable() { _enabled.push_back(this); }
void DirectionalLight::OnDisable() { std::erase(_enabled, this); }

}  // namespace Engine

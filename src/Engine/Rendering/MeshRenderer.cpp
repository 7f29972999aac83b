/*
 * Enters a renderer in the shared registry while it is enabled, and makes sure it has a material
 * whichever constructor is used.
 */
#include "Engine/Rendering/MeshRenderer.h"

#include "Engine/Rendering/RenderRegistry.h"

namespace Engine {

MeshRenderer::MeshRenderer() : MeshRenderer(PrimitiveType::Cube) {}

MeshRenderer::MeshRenderer(PrimitiveType shape, std::shared_ptr<Material> material)
    : MeshRenderer(GetPrimitiveMesh(shape), std::move(material)) {}

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
    : _mesh(std::move(mesh)) {
    // Goes through the setter so that a null material becomes the default here too.
    SetMaterial(std::move(material));
}

// The registry was given a raw pointer to this object, so the entry must not outlive it.
MeshRenderer::~MeshRenderer() { RenderRegistry::MeshRenderers().Remove(_slot); }

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    _material = material ? std::move(material) : Material::Default();
}

void MeshRenderer::OnEnable() { RenderRegistry::MeshRenderers().Add(this, _slot); }
void MeshRenderer::OnDisable() { RenderRegistry::MeshRenderers().Remove(_slot); }

}  // namespace Engine

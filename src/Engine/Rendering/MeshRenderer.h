#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/PrimitiveMesh.h"

namespace Engine {

// Draws a mesh with a material at its object's transform while active and enabled. Renderers that
// share both the mesh and the material are drawn together in one instanced call.
class MeshRenderer : public Component {
public:
    MeshRenderer();
    explicit MeshRenderer(PrimitiveType shape, std::shared_ptr<Material> material = Material::Default());
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material);
    ~MeshRenderer() override;

    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }
    // The material currently shown; never null (null resets to the default material).
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Mesh> _mesh;
    std::shared_ptr<Material> _material;
    int _slot = -1;
};

}  // namespace Engine

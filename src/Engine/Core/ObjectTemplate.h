#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Engine {

class SceneObject;

// A recipe for a scene object: the builder sets the root's local pose, adds its components and
// children. Creating from a template gives a new object each time (see Scene::Instantiate).
class ObjectTemplate {
public:
    using Builder = std::function<void(SceneObject&)>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return static_cast<bool>(_builder); }
    void Build(SceneObject& root) const {
        if (_builder) _builder(root);
    }

private:
    std::string _name;
    Builder _builder;
};

}  // namespace Engine

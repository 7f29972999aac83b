#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"
#include "Game/Backend/Gameplay/Configs/Scene/MenuSettings.h"

namespace Engine {
class SceneObject;
}

namespace Game {

// An icon drawn from UI shapes, named by the id designer data gives a biome or an upgrade. An id
// the icon list does not know shows a neutral placeholder (said once per id), never nothing.
class ShapeIcon : public Engine::Component {
public:
    using Library = std::map<std::string, std::vector<IconShape>>;

    // The library must outlive the icon (it lives in the designer data).
    void SetLibrary(const Library& library) { _library = &library; }
    // As above, naming the data file the library comes from (for the missing-icon line).
    void SetLibrary(const Library& library, std::string sourceFile) {
        _library = &library;
        _sourceFile = std::move(sourceFile);
    }
    // Replaces what the icon shows; it fills the icon's own rectangle.
    void Show(const std::string& id);
    const std::string& Shown() const { return _shown; }
    bool ShowsPlaceholder() const { return _placeholder; }
    int PieceCount() const { return static_cast<int>(_pieces.size()); }

private:
    void AddPiece(const IconShape& shape);

    const Library* _library = nullptr;
    std::string _sourceFile = "menu.json";
    std::string _shown;
    bool _placeholder = false;
    std::vector<Engine::Ref<Engine::SceneObject>> _pieces;
};

}  // namespace Game

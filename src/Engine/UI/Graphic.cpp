#include "Engine/UI/Graphic.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/UIRect.h"

namespace Engine::UI {

UIRect& Graphic::Rect() {
    if (!_rect) {
        _rect = Object().GetComponent<UIRect>();
        if (!_rect) _rect = &Object().AddComponent<UIRect>();
    }
    return *_rect;
}

bool Graphic::HitTest(Vector2 screenPoint) const {
    const UIRect& rect = Rect();
    Vector2 local;
    return rect.ScreenPointToLocalNoLayout(screenPoint, local) && rect.Rect().Contains(local);
}

}  // namespace Engine::UI

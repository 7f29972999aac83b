/*
 * Ties the UI to input, camera and painter. UpdateLayout keeps the draw list and the rectangles'
 * places current, and both Raycast and Refresh, which Draw calls, start with it. A pointer going
 * down picks its targets by raycast and an upward handler search; later drags and the up go to
 * those targets, or to the world events if no graphic was hit. Handlers may change the hierarchy
 * or the presses, so the press state is settled before they run.
 */
#include "Engine/UI/UISystem.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

namespace {

// The nearest object, from `start` up through its parents, with an active handler of this kind.
template <class Handler>
SceneObject* FindHandlerObject(SceneObject& start) {
    // The search begins at the object itself and passes over disabled handlers, so a hit on a
    // plain label inside a button reaches the button. It gives null once the root has been passed.
    for (Transform* t = &start.GetTransform(); t; t = t->Parent())
        for (const auto& c : t->Object().Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return &t->Object();
    return nullptr;
}

// Calls every active handler of this kind on the object. Handlers may deactivate or destroy
// things, so each one is checked just before its call.
template <class Handler, class Call>
void Send(SceneObject* object, Call&& call) {
    if (!object) return;
    // Targets are taken before any call; objects rarely hold more handlers than fit inline.
    constexpr size_t INLINE = 8;
    // Ten handlers fill the 8 inline slots and put 2 in spill, while count reaches 10; hence the
    // min in the first delivery loop. Inline before spill keeps component order.
    std::array<Ref<Component>, INLINE> targets;
    std::vector<Ref<Component>> spill;
    size_t count = 0;
    for (const auto& c : object->Components()) {
        if (!dynamic_cast<Handler*>(c.get())) continue;
        if (count < INLINE)
            targets[count] = Ref<Component>(c.get());
        else
            spill.emplace_back(c.get());
        ++count;
    }
    auto deliver = [&](const Ref<Component>& target) {
        Component* c = target.Get();
        if (c && c->IsActiveAndEnabled()) call(*dynamic_cast<Handler*>(c));
    };
    for (size_t i = 0; i < std::min(count, INLINE); ++i) deliver(targets[i]);
    for (const Ref<Component>& target : spill) deliver(target);
}

}  // namespace

UISystem::UISystem(Runtime& runtime) : _runtime(runtime) {}

UISystem& UISystem::Install(Runtime& runtime) {
    // A second call returns the same system without connecting it again, so events are not
    // delivered twice.
    if (auto* existing = runtime.GetSystem<UISystem>()) return *existing;
    UISystem& ui = runtime.AddSystem<UISystem>(runtime);
    // Input and renderer are looked up only here; one added later has to be passed to ConnectInput
    // or ConnectRenderer.
    if (auto* input = runtime.GetSystem<Input>()) ui.ConnectInput(*input);
    if (auto* renderer = runtime.GetSystem<Renderer>()) ui.ConnectRenderer(*renderer);
    return ui;
}

UISystem* UISystem::Current() { return Runtime::HasCurrent() ? Runtime::Current().GetSystem<UISystem>() : nullptr; }

void UISystem::ConnectInput(Input& input) { input.OnPointer.Add<&UISystem::OnInputPointer>(this); }

void UISystem::ConnectRenderer(Renderer& renderer) { renderer.OnDrawOverlay.Add<&UISystem::OnOverlay>(this); }

void UISystem::SetPainter(Painter2D* painter) { _painter = painter; }

Vector2 UISystem::ScreenSize() const {
    // The override counts only when both axes are positive: (800, 0) falls back to the real
    // screen.
    if (_screenSize.x > 0.0f && _screenSize.y > 0.0f) return _screenSize;
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

std::optional<Vector3> UISystem::WorldToScreenPoint(const Vector3& world) const {
    // A replacement projection is used as it is; the depth test below applies only to the main
    // camera.
    if (_worldToScreen) return _worldToScreen(world);
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vector3 screen = camera->WorldToScreenPoint(world);
    // Written as a negation so that a NaN depth is rejected along with points at or behind the
    // camera.
    if (!(screen.z > 0.0f)) return std::nullopt;
    return screen;
}

std::optional<Ray> UISystem::ScreenPointToRay(Vector2 screen) const {
    if (_screenToRay) return _screenToRay(screen);
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    return camera->ScreenPointToRay(screen);
}

bool UISystem::IsPointerDown(int pointerId) const {
    for (const auto& [id, press] : _presses)
        if (id == pointerId) return true;
    return false;
}

// The result points into _presses, so it must not be used after a press is added or removed.
UISystem::Press* UISystem::FindPress(int pointerId) {
    for (auto& [id, press] : _presses)
        if (id == pointerId) return &press;
    return nullptr;
}

Graphic* UISystem::Raycast(Vector2 screenPoint) {
    UpdateLayout();
    // Items are drawn front to back of the list, so walking it backwards finds the topmost graphic
    // first.
    for (auto it = _list.items.rbegin(); it != _list.items.rend(); ++it) {
        Graphic* graphic = it->graphic;
        if (!it->shown || !graphic->RaycastTarget() || !it->group.blocksRaycasts) continue;
        if (graphic->HitTest(screenPoint)) return graphic;
    }
    return nullptr;
}

void UISystem::HandlePointerDown(int pointerId, Vector2 screenPosition) {
    // A second down without an up in between first ends the old press where it was last seen, so
    // its targets still get their up.
    if (const Press* held = FindPress(pointerId)) HandlePointerUp(pointerId, held->lastPosition);
    Press press;
    press.pressPosition = press.lastPosition = screenPosition;
    const PointerEventData data{pointerId, screenPosition, Vector2(0.0f), screenPosition};
    Graphic* hit = Raycast(screenPosition);
    if (!hit) {
        // The whole press now belongs to the world: its drags and its up go to the world events
        // even if the pointer later moves over a graphic.
        press.world = true;
        _presses.emplace_back(pointerId, press);
        OnWorldPointerDown.Invoke(data);
        return;
    }
    // Every target is chosen before any handler runs; a handler may rebuild the hierarchy.
    SceneObject& object = hit->Object();
    press.down = FindHandlerObject<IPointerDownHandler>(object);
    press.drag = FindHandlerObject<IDragHandler>(object);
    press.up = FindHandlerObject<IPointerUpHandler>(object);
    press.click = FindHandlerObject<IPointerClickHandler>(object);
    SceneObject* down = press.down.Get();
    // Stored before the handlers run, so one that asks IsPointerDown or calls ReleaseAll already
    // finds this press.
    _presses.emplace_back(pointerId, press);
    Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void UISystem::HandlePointerDrag(int pointerId, Vector2 screenPosition) {
    Press* held = FindPress(pointerId);
    if (!held) return;
    Press& press = *held;
    // The delta needs the old lastPosition, so it is taken before the update: from (10, 10) to
    // (14, 13) it is (4, 3). pressPosition stays where the press began.
    const PointerEventData data{pointerId, screenPosition, screenPosition - press.lastPosition, press.pressPosition};
    press.lastPosition = screenPosition;
    if (press.world) {
        OnWorldPointerDrag.Invoke(data);
        return;
    }
    // The press is not touched after this call, since a drag handler may release pointers and
    // remove it from _presses.
    SceneObject* drag = press.drag.Get();
    Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void UISystem::HandlePointerUp(int pointerId, Vector2 screenPosition) {
    auto it = std::find_if(_presses.begin(), _presses.end(), [&](const auto& p) { return p.first == pointerId; });
    if (it == _presses.end()) return;
    // The press is taken out before any handler runs, so a handler that releases the same pointer
    // again finds nothing and the up is not sent twice.
    const Press press = std::move(it->second);
    _presses.erase(it);
    const PointerEventData data{pointerId, screenPosition, screenPosition - press.lastPosition, press.pressPosition};
    if (press.world) {
        OnWorldPointerUp.Invoke(data);
        return;
    }
    SceneObject* clickTarget = press.click.Get();
    bool click = false;
    // The click is decided before the up handlers can change the hierarchy. Both ends need only
    // lead to the same handler object: pressing a button's label and releasing over its background
    // still clicks.
    if (clickTarget) {
        Graphic* hit = Raycast(screenPosition);
        click = hit && FindHandlerObject<IPointerClickHandler>(hit->Object()) == clickTarget;
    }
    Send<IPointerUpHandler>(press.up.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The target is read again from the press, because an up handler may have destroyed the object
    // behind clickTarget.
    if (click) Send<IPointerClickHandler>(press.click.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

void UISystem::ReleaseAll() {
    // Copied first: the handlers may press or release pointers.
    std::vector<std::pair<int, Vector2>> held;
    // The swap reuses the buffer's memory between calls, and a nested ReleaseAll gets a different
    // vector, so it cannot disturb the loop below.
    held.swap(_releasing);
    held.clear();
    for (const auto& [id, press] : _presses) held.emplace_back(id, press.lastPosition);
    for (const auto& [id, position] : held) HandlePointerUp(id, position);
    held.swap(_releasing);
}

void UISystem::OnInputPointer(const PointerEvent& event) {
    switch (event.phase) {
        case PointerPhase::Down: HandlePointerDown(event.pointerId, event.position); break;
        case PointerPhase::Drag: HandlePointerDrag(event.pointerId, event.position); break;
        case PointerPhase::Up: HandlePointerUp(event.pointerId, event.position); break;
    }
}

void UISystem::Refresh() {
    UpdateLayout();
    // Tints come after UpdateLayout because they use the group state stored in the list it brings
    // up to date. The list may hold selectables disabled since it was built, hence the check.
    for (const SelectableState& s : _list.selectables)
        if (s.selectable->IsActiveAndEnabled()) s.selectable->RefreshTint(s.groupsInteractable);
}

void UISystem::UpdateLayout() {
    if (!_listBuilt || _listVersion != DrawListVersion() || _listHierarchy != Transform::HierarchyVersion()) {
        // Read the versions first: the walk's own layout may not make the list stale again.
        _listVersion = DrawListVersion();
        _listHierarchy = Transform::HierarchyVersion();
        // Elements hidden during the walk may have a new parent: they are placed when shown.
        UIRect::MarkLayoutChanged();
        CollectDrawItems(_runtime, _list);
        // Read after the walk, so the mark made above does not count as a new change on the next
        // call.
        _placedGeneration = UIRect::LayoutGeneration();
        UIRect::PlaceMoved();
        _listBuilt = true;
        ++_rebuilds;
        // Runs parallel to _list.roots: the resize check below compares sizes by index.
        _rootSizes.clear();
        for (Canvas* canvas : _list.roots) _rootSizes.push_back(canvas->CanvasSize());
        return;
    }
    for (size_t i = 0; i < _list.roots.size(); ++i) {
        Canvas* canvas = _list.roots[i];
        canvas->PlaceRoot();
        const Vector2 size = canvas->CanvasSize();
        if (size != _rootSizes[i]) {
            _rootSizes[i] = size;
            UIRect::MarkLayoutChanged();
        }
    }
    // However many canvases were resized, one pass follows. Its order does not affect the result,
    // as ApplyLayout computes the parent's size from anchors and size deltas and not from its
    // transform.
    if (_placedGeneration != UIRect::LayoutGeneration()) {
        // Every rectangle may sit elsewhere (a canvas was resized): all of them are looked at.
        _placedGeneration = UIRect::LayoutGeneration();
        for (UIRect* rect : _list.rects)
            if (rect->Object().ActiveInHierarchy() && !rect->LayoutCurrent()) rect->ApplyLayout();
        UIRect::PlaceMoved();
    } else {
        // Only rectangles moved by code or shown since the last frame: with a bar over every
        // enemy, looking at all of them was most of the layout's time.
        UIRect::PlaceMoved();
    }
    ResolveGroups(_list);
}

void UISystem::Draw(Painter2D& painter) {
    // The cached handles came from the previous painter, so they are dropped without asking the
    // new one to destroy them.
    if (&painter != _lastPainter) {
        _renderer.ForgetTextures();
        _lastPainter = &painter;
    }
    Refresh();
    _renderer.Draw(painter, _list.items, [this](const Vector3& world) { return WorldToScreenPoint(world); });
}

void UISystem::OnOverlay(Painter2D& painter) {
    Draw(painter);
    _renderedByOverlay = true;
}

// With a painter set, this draws. Otherwise it only refreshes layout and tints, and skips even
// that if the overlay has drawn since the last Render; the flag is cleared each time so that it
// covers one call.
void UISystem::Render(Runtime&) {
    if (_painter)
        Draw(*_painter);
    else if (!_renderedByOverlay)
        Refresh();
    _renderedByOverlay = false;
}

}  // namespace Engine::UI

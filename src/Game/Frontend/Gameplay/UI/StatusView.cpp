/*
 * Keeps one marker in step with one kind of status by listening on two levels: to a model's added
 * and removed events, and to the activation events of the single status being watched. Initialize
 * switches models, AddStatus takes over a matching status and creates or re-shows the marker, and
 * both RemoveStatusView overloads let go of it again. The marker is hidden, not destroyed, so
 * later statuses reuse it. Setup has to come before the first status, because without a descriptor
 * AddStatus ignores everything.
 */
#include "Game/Frontend/Gameplay/UI/StatusView.h"

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Backend/Gameplay/Configs/Statuses/StatusDescriptor.h"
#include "Game/Backend/Gameplay/Statuses/StatusesData.h"
#include "Game/Backend/SFX/ISoundController.h"

namespace Game {

namespace {

// Carry the list they were subscribed to: news from a model the view no longer watches drops its
// own subscription (that model is alive while it fires, and may be gone at any other time).
struct AddedHandler {
    StatusView* view;
    StatusesData* source;
    void operator()(Status& status) const;
};
struct RemovedHandler {
    StatusView* view;
    StatusesData* source;
    void operator()(Status& status) const;
};

// Rebuilds both delegates from the same view and source that Initialize subscribed with, so that
// they match the ones in the lists.
void Unsubscribe(StatusView* view, StatusesData& source) {
    source.OnStatusAdded.Remove(Engine::Delegate<Status&>::FromFunctor(view, AddedHandler{view, &source}));
    source.OnStatusRemoved.Remove(Engine::Delegate<Status&>::FromFunctor(view, RemovedHandler{view, &source}));
}

void AddedHandler::operator()(Status& status) const {
    // Initialize and RemoveStatusView() leave the old model's handlers in place; its next event of
    // either kind ends up here, takes both off and changes nothing on screen.
    if (view->Watched() != source) return Unsubscribe(view, *source);
    view->AddStatus(status);
}

void RemovedHandler::operator()(Status& status) const {
    if (view->Watched() != source) return Unsubscribe(view, *source);
    view->RemoveStatusView(status);
}

}  // namespace

void StatusView::Setup(const StatusDescriptor& statusDescriptor, Engine::ObjectTemplate statusTemplate) {
    _statusDescriptor = &statusDescriptor;
    _statusTemplate = std::move(statusTemplate);
}

bool StatusView::MarkerShown() const {
    Engine::SceneObject* marker = _statusView.Get();
    return marker && marker->ActiveSelf();
}

void StatusView::Initialize(StatusesData& statusesData) {
    StopWatchingStatus();
    HideMarker();
    // Handing in the same model again keeps its subscriptions, but the watched status is already
    // dropped and the marker hidden by then.
    if (&statusesData == _statusesData) return;
    _statusesData = &statusesData;
    Unsubscribe(this, statusesData);  // once only, even if this model was watched before
    statusesData.OnStatusAdded.Add(Engine::Delegate<Status&>::FromFunctor(this, AddedHandler{this, &statusesData}));
    statusesData.OnStatusRemoved.Add(Engine::Delegate<Status&>::FromFunctor(this, RemovedHandler{this, &statusesData}));
}

void StatusView::AddStatus(Status& status) {
    if (!_statusDescriptor || status.StatusType() != _statusDescriptor->StatusType()) return;
    // A newer status of the same kind replaces the watched one; were the old one left attached,
    // its deactivation would hide the new one's marker.
    StopWatchingStatus();
    _status = &status;
    status.OnActivated.Add<&StatusView::Show>(this);
    status.OnDeactivated.Add<&StatusView::Hide>(this);
    // The marker appears without a sound here; only Show, on activation, plays one.
    if (Engine::SceneObject* marker = _statusView.Get()) {
        marker->SetActive(true);
    } else if (_statusTemplate) {
        _statusView = &Object().GetScene().Instantiate(_statusTemplate, &GetTransform());
    }
}

void StatusView::Show() {
    if (Engine::SceneObject* marker = _statusView.Get()) marker->SetActive(true);
    if (_soundController && _statusDescriptor) _soundController->PlaySound(_statusDescriptor->SoundType());
}

void StatusView::Hide() { HideMarker(); }

void StatusView::RemoveStatusView(Status& status) {
    // Matches by kind, not by instance.
    if (!_statusDescriptor || status.StatusType() != _statusDescriptor->StatusType()) return;
    StopWatchingStatus();
    HideMarker();
}

void StatusView::RemoveStatusView() {
    StopWatchingStatus();
    HideMarker();
    // Watched() now differs from the model, which is what makes the handlers unsubscribe on its
    // next event.
    _statusesData = nullptr;
}

void StatusView::StopWatchingStatus() {
    if (Status* status = _status.Get()) {
        status->OnActivated.Remove<&StatusView::Show>(this);
        status->OnDeactivated.Remove<&StatusView::Hide>(this);
    }
    _status = nullptr;
}

void StatusView::HideMarker() {
    if (Engine::SceneObject* marker = _statusView.Get()) marker->SetActive(false);
}

}  // namespace Game

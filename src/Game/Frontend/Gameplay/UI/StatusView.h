#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"
#include "Engine/Core/ObjectTemplate.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class ISoundController;
class Status;
class StatusDescriptor;
class StatusesData;

// A marker over a character for one kind of status: shown while a status of that kind is active.
// Characters are pooled, so a view follows one model at a time: handing it a new model's statuses
// makes it deaf to the previous model's.
class StatusView : public Engine::Component {
public:
    void Construct(ISoundController& soundController) { _soundController = &soundController; }
    // Scene data: the kind shown and the marker's template (made once, under this object).
    void Setup(const StatusDescriptor& statusDescriptor, Engine::ObjectTemplate statusTemplate);

    // Starts watching a character's statuses (a reused enemy hands in its new model's).
    void Initialize(StatusesData& statusesData);
    void AddStatus(Status& status);
    // The watched status became active again: the marker shows and the kind's sound plays.
    void Show();
    void Hide();
    void RemoveStatusView(Status& status);
    // Removes the marker currently shown (the enemy died); later news from that model is ignored.
    void RemoveStatusView();

    const StatusesData* Watched() const { return _statusesData; }
    // The marker, when one has been made.
    Engine::SceneObject* Marker() const { return _statusView.Get(); }
    bool MarkerShown() const;

private:
    void StopWatchingStatus();
    void HideMarker();

    const StatusDescriptor* _statusDescriptor = nullptr;
    Engine::ObjectTemplate _statusTemplate;
    // Made on the first status and reused (shown and hidden) for the rest of the view's life.
    Engine::Ref<Engine::SceneObject> _statusView;
    StatusesData* _statusesData = nullptr;
    Engine::Ref<Status> _status;
    ISoundController* _soundController = nullptr;
};

}  // namespace Game

/*
 * Places a camera from its settings and the field's size, then watches the aspect and refits when
 * it differs from the one last used.
 */
#include "Game/Frontend/Gameplay/Environment/ArenaCameraRig.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Frontend/Gameplay/Environment/CameraFraming.h"

namespace Game {

void ArenaCameraRig::Apply() {
    // Stored before fitting, so the per-frame check stays quiet until the next change.
    _aspect = _camera->Aspect();
    const CameraFraming::Pose pose = CameraFraming::Fit(_settings, _field, _aspect);
    Engine::Transform& t = _camera->GetTransform();
    t.SetPosition(pose.position);
    t.LookAt(pose.target);
    _camera->SetFieldOfView(_settings.fieldOfView);
    _camera->SetClipPlanes(_settings.nearClip, _settings.farClip);
}

void ArenaCameraRig::EveryFrame() {
    if (_camera->Aspect() != _aspect) Apply();
}

}  // namespace Game

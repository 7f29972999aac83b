/*
 * Plays procedural clips by writing a rest pose combined with an offset into the local transforms
 * of this object or its named descendants. AddClip ties clips to shared targets, and the setters
 * record parameters until the next Update. Update then works in passes: it starts triggered clips,
 * finds the targets and their rest poses, combines the clips' offsets and writes the result. Each
 * write is remembered, which lets the next update tell its own pose from one set by another
 * component. Rebind takes the offsets off again.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cstdint>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

// Depth first: a child is tested, then everything below it, then its next sibling. With duplicate
// names the first in that order wins, and the root itself is not tested.
SceneObject* FindDescendant(const Transform& root, std::string_view name) {
    for (Transform* child : root.Children()) {
        if (child->Object().Name() == name) return &child->Object();
        if (SceneObject* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs, so ids can be kept in static fields.
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // Through an unsigned byte, so characters above 127 hash alike whether char is signed or
        // not.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    // Large hashes become negative ids, so no int value can be reserved to mean "no parameter".
    return static_cast<int>(hash);
}

// Clips with the same target name share one Target. With separate ones, each would take the
// other's write for a new rest pose.
int Animator::AddClip(ProceduralClip clip) {
    int target = -1;
    for (std::size_t i = 0; i < _targets.size(); ++i)
        if (_targets[i].name == clip.target) target = static_cast<int>(i);
    if (target < 0) {
        _targets.push_back(Target{});
        _targets.back().name = clip.target;
        target = static_cast<int>(_targets.size()) - 1;
    }
    // Moves the clip, so its target name has to be read before this. The target is kept as an
    // index because _targets may reallocate as it grows.
    _clips.push_back(BoundClip{ClipPlayback(std::move(clip)), target});
    return static_cast<int>(_clips.size()) - 1;
}

// Null means the parameter was never set. The pointer holds only until the list grows.
Animator::Parameter* Animator::Find(std::vector<Parameter>& list, int id) {
    for (auto& p : list)
        if (p.id == id) return &p;
    return nullptr;
}

const Animator::Parameter* Animator::Find(const std::vector<Parameter>& list, int id) const {
    for (auto& p : list)
        if (p.id == id) return &p;
    return nullptr;
}

void Animator::SetTrigger(int id) {
    // Keeps each id in the list at most once, so setting a trigger twice before an update starts
    // its clips once.
    if (!IsTriggerSet(id)) _triggers.push_back(id);
}

void Animator::ResetTrigger(int id) { _triggers.erase(std::remove(_triggers.begin(), _triggers.end(), id), _triggers.end()); }

bool Animator::IsTriggerSet(int id) const { return std::find(_triggers.begin(), _triggers.end(), id) != _triggers.end(); }

void Animator::SetFloat(int id, float value) {
    if (Parameter* p = Find(_floats, id))
        p->value = value;
    else
        _floats.push_back({id, value});
}

float Animator::GetFloat(int id) const {
    const Parameter* p = Find(_floats, id);
    // An unset float reads 0, which is also what Update passes to a clip whose parameter has no
    // value.
    return p ? p->value : 0.0f;
}

void Animator::SetBool(int id, bool value) {
    if (Parameter* p = Find(_bools, id))
        p->value = value ? 1.0f : 0.0f;
    else
        _bools.push_back({id, value ? 1.0f : 0.0f});
}

bool Animator::GetBool(int id) const {
    const Parameter* p = Find(_bools, id);
    return p && p->value != 0.0f;
}

void Animator::EveryFrame() {
    switch (_updateMode) {
        case AnimatorUpdateMode::ScaledTime: Update(Time::DeltaTime()); break;
        case AnimatorUpdateMode::UnscaledTime: Update(Time::UnscaledDeltaTime()); break;
        case AnimatorUpdateMode::Manual: break;
    }
}

SceneObject* Animator::Resolve(Target& target) {
    if (SceneObject* object = target.object.Get()) return object;
    SceneObject* found = target.name.empty() ? &Object() : FindDescendant(GetTransform(), target.name);
    if (!found) {
        // The search is repeated on each update, so a child added later is still found, but the
        // warning is given once per target.
        if (!target.warned) Log::Warning("[Animator] '{}' has no child named '{}'", Object().Name(), target.name);
        target.warned = true;
        return nullptr;
    }
    target.object = found;
    // The stored poses do not belong to this object. Clearing the flag makes RefreshRest take its
    // present pose as the rest.
    target.written = false;
    return found;
}

// Whatever another component set since our last write becomes the rest pose.
void Animator::RefreshRest(Target& target, SceneObject& object) {
    const Transform& t = object.GetTransform();
    // Say the rest is 0 and the last write 2. If the position still reads 2, the rest stays 0;
    // taking 2 would add the offset again each frame. If it reads 5, something else moved it and 5
    // becomes the rest. Rotation and scale are judged separately in the same way.
    if (!target.written || t.LocalPosition() != target.writtenPosition) target.restPosition = t.LocalPosition();
    if (!target.written || t.LocalRotation() != target.writtenRotation) target.restRotation = t.LocalRotation();
    if (!target.written || t.LocalScale() != target.writtenScale) target.restScale = t.LocalScale();
}

void Animator::Write(Target& target, SceneObject& object) {
    Transform& t = object.GetTransform();
    const Vector3 position = target.restPosition + target.offset.position;
    // Rest first, offset on the right: the offset turns about the target's own rested axes. Scale
    // multiplies, so rest 2 with offset 1.5 gives 3.
    const Quaternion rotation = target.restRotation * target.offset.rotation;
    const Vector3 scale = target.restScale * target.offset.scale;
    if (t.LocalPosition() != position) t.SetLocalPosition(position);
    if (t.LocalRotation() != rotation) t.SetLocalRotation(rotation);
    if (t.LocalScale() != scale) t.SetLocalScale(scale);
    // Read back: the transform may normalise what it was given.
    target.writtenPosition = t.LocalPosition();
    target.writtenRotation = t.LocalRotation();
    target.writtenScale = t.LocalScale();
    target.written = true;
}

void Animator::Update(float deltaTime) {
    // Negative time counts as 0. A step of 0 still consumes triggers and writes poses.
    const float step = std::max(0.0f, deltaTime) * _speed;

    // A trigger is erased only after all clips have been tried, so one trigger can start several.
    // An id that matches no clip stays set.
    for (auto it = _triggers.begin(); it != _triggers.end();) {
        bool consumed = false;
        for (auto& clip : _clips) {
            if (clip.playback.Clip().IsTriggered() && clip.playback.ParameterId() == *it) {
                clip.playback.Start();
                consumed = true;
            }
        }
        it = consumed ? _triggers.erase(it) : it + 1;
    }

    // All rest poses must be current before any clip is posed, since Pose takes the rest rotation.
    for (Target& target : _targets) {
        target.resolved = Resolve(target);
        if (target.resolved) RefreshRest(target, *target.resolved);
        target.offset = AnimatorPose{};
    }
    for (auto& clip : _clips) {
        Target& target = _targets[static_cast<std::size_t>(clip.target)];
        // Advances even when the target was not found, so the clip is in step if the object
        // appears later.
        clip.playback.Advance(step, GetFloat(clip.playback.ParameterId()));
        target.offset = target.offset.Then(clip.playback.Pose(target.restRotation));
    }
    // A target never written is left alone while its offset is identity. Once written it keeps
    // being written, so an offset that returns to identity brings it back to rest.
    for (Target& target : _targets)
        if (target.resolved && (target.written || !target.offset.IsIdentity())) Write(target, *target.resolved);
}

void Animator::Rebind() {
    for (Target& target : _targets) {
        SceneObject* object = target.object.Get();
        if (object && target.written) {
            // Picks up poses set by others since the last write, so restoring the rest does not
            // undo them.
            RefreshRest(target, *object);
            target.offset = AnimatorPose{};
            Write(target, *object);
        }
        target.offset = AnimatorPose{};
        // The next Update takes whatever pose it then finds as the rest. Clips, found objects,
        // speed and update mode survive a rebind; floats and bools do not.
        target.written = false;
    }
    for (auto& clip : _clips) clip.playback.Reset();
    _triggers.clear();
    _floats.clear();
    _bools.clear();
}

AnimatorPose Animator::PoseOffset(std::string_view target) const {
    // Gives the offset combined by the last Update; a name no clip was added for yields the
    // default pose.
    for (const Target& t : _targets)
        if (t.name == target) return t.offset;
    return {};
}

}  // namespace Engine

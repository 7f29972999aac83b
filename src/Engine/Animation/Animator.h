#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimatorPose.h"
#include "Engine/Animation/ClipPlayback.h"
#include "Engine/Animation/ProceduralClip.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"

namespace Engine {

enum class AnimatorUpdateMode {
    ScaledTime,    // every frame on game time: freezes with the time scale
    UnscaledTime,  // every frame on real time: UI panels that open while the game is paused
    Manual,        // only through Update(dt)
};

// Stands in for authored animation: parameters (triggers, floats, bools) drive procedural clips
// that offset the pose of this object or of named descendants. The offsets sit on top of whatever
// else moves the target: if another component sets the target's local pose, that becomes the new
// rest pose and the clip keeps playing on top of it.
//
// A trigger stays set until a clip bound to it starts (at the next update, even an update by 0).
class Animator : public Component {
public:
    // Parameter ids, so callers can hash a name once and keep the int.
    static int StringToHash(std::string_view name);

    // Returns the clip's index.
    int AddClip(ProceduralClip clip);
    int ClipCount() const { return static_cast<int>(_clips.size()); }
    const ClipPlayback& Clip(int index) const { return _clips[static_cast<std::size_t>(index)].playback; }

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    // Set and not yet consumed by a clip.
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
    bool IsTriggerSet(int id) const;

    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;

    // Multiplies every update's time; 0 freezes, negative reads as 0.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed > 0.0f ? speed : 0.0f; }
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    // Starts clips whose triggers are set, advances every clip by deltaTime × speed and poses the
    // targets. Update(0) enters triggered clips at once.
    void Update(float deltaTime);
    // Puts the targets back to their rest poses and clears every clip and trigger (pooled reuse).
    void Rebind();

    // The offset currently applied to a target ("" is this object).
    AnimatorPose PoseOffset(std::string_view target = {}) const;

protected:
    void EveryFrame() override;

private:
    struct Parameter {
        int id;
        float value;
    };
    struct Target {
        std::string name;
        Ref<SceneObject> object;
        SceneObject* resolved = nullptr;  // valid during one Update
        bool warned = false;
        AnimatorPose offset;
        bool written = false;  // rest and written poses below are valid
        Vector3 restPosition{0.0f}, writtenPosition{0.0f};
        Quaternion restRotation = IdentityRotation(), writtenRotation = IdentityRotation();
        Vector3 restScale{1.0f}, writtenScale{1.0f};
    };
    struct BoundClip {
        ClipPlayback playback;
        int target;
    };

    Parameter* Find(std::vector<Parameter>& list, int id);
    const Parameter* Find(const std::vector<Parameter>& list, int id) const;
    SceneObject* Resolve(Target& target);
    void RefreshRest(Target& target, SceneObject& object);
    void Write(Target& target, SceneObject& object);

    std::vector<BoundClip> _clips;
    std::vector<Target> _targets;
    std::vector<Parameter> _floats;
    std::vector<Parameter> _bools;
    std::vector<int> _triggers;
    float _speed = 1.0f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::ScaledTime;
};

}  // namespace Engine

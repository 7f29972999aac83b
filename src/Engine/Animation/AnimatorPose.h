#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

// An offset from a transform's rest pose: added to the local position, multiplied after the local
// rotation, multiplied into the local scale.
struct AnimatorPose {
    Vector3 position{0.0f};
    Quaternion rotation = IdentityRotation();
    Vector3 scale{1.0f};

    bool IsIdentity() const {
        return position == Vector3(0.0f) && rotation == IdentityRotation() && scale == Vector3(1.0f);
    }
    // This offset followed by another on the same target.
    AnimatorPose Then(const AnimatorPose& next) const {
        return {position + next.position, rotation * next.rotation, scale * next.scale};
    }
};

}  // namespace Engine

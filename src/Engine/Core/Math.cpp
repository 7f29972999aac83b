/*
 * Converts between Euler degrees, quaternions and look directions, and adds vector stepping and
 * signed angles. The two Euler functions share one order of rotation, so a change to it in one
 * needs the same change in the other.
 */
#include "Engine/Core/Math.h"

#include <cmath>

namespace Engine {

Quaternion EulerToQuaternion(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return qy * qx * qz;
}

Vector3 QuaternionToEuler(const Quaternion& q) {
    // Inverse of qy * qx * qz.
    const Matrix4 m = glm::mat4_cast(q);
    // Column-major: m[col][row].
    const float sinX = -m[2][1];
    float x, y, z;
    if (std::abs(sinX) < 0.9999f) {
        x = std::asin(sinX);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near a pitch of 90 or -90 degrees, yaw and roll turn about the same axis and cannot be
        // told apart. Roll is set to 0 and yaw takes the whole turn.
        x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    Vector3 deg = glm::degrees(Vector3(x, y, z));
    // Negative angles move up by a full turn, so -90 is reported as 270.
    for (int i = 0; i < 3; ++i)
        if (deg[i] < 0.0f) deg[i] += 360.0f;
    return deg;
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::length2(forward) < 1e-12f) return IdentityRotation();
    const Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // The cross product vanishes when up is zero or parallel to forward. A world axis that is not
    // parallel to f replaces it: Up normally, Right when f is nearly vertical.
    if (glm::length2(r) < 1e-12f) r = glm::cross(std::abs(f.y) < 0.99f ? Vec3::Up : Vec3::Right, f);
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(basis));
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 delta = target - current;
    const float dist = glm::length(delta);
    if (dist <= maxDistance || dist == 0.0f) return target;
    return current + delta / dist * maxDistance;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float lf = glm::length(from), lt = glm::length(to);
    if (lf == 0.0f || lt == 0.0f) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    const float cosA = glm::clamp(glm::dot(from, to) / (lf * lt), -1.0f, 1.0f);
    const float angle = glm::degrees(std::acos(cosA));
    // Going from Forward to Right about Up gives +90, and the reverse gives -90.
    const float sign = glm::dot(axis, glm::cross(from, to)) < 0.0f ? -1.0f : 1.0f;
    return angle * sign;
}

}  // namespace Engine

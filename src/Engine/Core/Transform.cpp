/*
 * Keeps a tree of poses in local terms and derives world matrices and rotations on demand. Setters
 * store local values and end in MarkDirty, which takes a new stamp without visiting any children.
 * Getters compare Version(), the newest stamp up the parent chain, with the version their cache
 * was built at, and rebuild inside const calls when they differ. World-space setters convert
 * through the parent before storing.
 */
#include "Engine/Core/Transform.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"

namespace Engine {

void Transform::MarkDirty() {
    _stamp = ++s_lastStamp;
    if (_listener) _listener->OnTransformChanged();
}

const Matrix4& Transform::LocalToWorld() const {
    const std::uint64_t version = Version();
    // With this stamp at 3 and the parent's at 5 the version is 5; a parent move that takes stamp
    // 9 makes it 9, so the cache is rebuilt on the next read.
    if (version != _worldVersion) {
        Matrix4 local = glm::translate(Matrix4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                        glm::scale(Matrix4(1.0f), _localScale);
        if (_parent) {
            _world = _parent->LocalToWorld() * local;
            // Composed from quaternions and not read back from the matrix, whose axes also carry
            // scale.
            _worldRotation = _parent->Rotation() * _localRotation;
        } else {
            _world = local;
            _worldRotation = _localRotation;
        }
        _worldVersion = version;
    }
    return _world;
}

const Matrix4& Transform::WorldToLocal() const {
    const Matrix4& world = LocalToWorld();
    if (_inverseVersion != _worldVersion) {
        _worldInverse = glm::inverse(world);
        _inverseVersion = _worldVersion;
    }
    return _worldInverse;
}

void Transform::SetLocalPosition(const Vector3& p) {
    _localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& r) {
    _localRotation = glm::normalize(r);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    _localScale = s;
    MarkDirty();
}

Vector3 Transform::Position() const { return Vector3(LocalToWorld()[3]); }

void Transform::SetPosition(const Vector3& world) {
    if (_parent)
        _localPosition = _parent->InverseTransformPoint(world);
    else
        _localPosition = world;
    MarkDirty();
}

Quaternion Transform::Rotation() const {
    // Called for its side effect: it brings _worldRotation up to date.
    LocalToWorld();
    return _worldRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    _localRotation = _parent ? glm::normalize(glm::inverse(_parent->Rotation()) * world) : glm::normalize(world);
    MarkDirty();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetRotation(rotation);
    SetPosition(position);
}

// Multiplies axis by axis and ignores rotation between levels: parent (2,2,2) with local (1,3,1)
// gives (2,6,2).
Vector3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

void Transform::LookAt(const Vector3& worldTarget, const Vector3& up) {
    const Vector3 dir = worldTarget - Position();
    // A squared length, so the limit is a distance of 1e-6; closer than that there is no usable
    // direction and the rotation stays.
    if (glm::length2(dir) < 1e-12f) return;
    SetRotation(LookRotation(dir, up));
}

int Transform::SiblingIndex() const {
    if (!_parent) return 0;
    auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The walk starts at this transform, so it counts as its own child; SetParent relies on that to
// refuse parenting to itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) return;  // a cycle would orphan the subtree
    // The world pose has to be read before the links change, since it is derived through the old
    // parent.
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();
    DetachFromParent();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    ++s_hierarchyVersion;
    if (keepWorldPose) {
        if (_parent) {
            _localPosition = _parent->InverseTransformPoint(worldPos);
            _localRotation = glm::normalize(glm::inverse(_parent->Rotation()) * worldRot);
            // World scale 6 under a parent scale of 2 gives local 3; a zero parent axis gives 0
            // instead of a division by zero.
            const Vector3 ps = _parent->LossyScale();
            _localScale = Vector3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                  ps.z != 0 ? worldScale.z / ps.z : 0);
        } else {
            _localPosition = worldPos;
            _localRotation = worldRot;
            _localScale = worldScale;
        }
    }
    // Needed even when the local values were kept: only a fresh stamp ensures that caches built
    // under the old parent no longer match.
    MarkDirty();
    _owner->OnParentChanged();
}

}  // namespace Engine

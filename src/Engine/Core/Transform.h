#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

class SceneObject;

// Position, rotation and scale of a scene object, relative to its parent. World values are derived
// on demand and cached until this transform or one of its parents changes.
// Hears of every change of one transform's own pose (not its ancestors'). The UI's layout keeps a
// list of the rectangles moved by code this way, instead of looking at all of them every frame.
class TransformListener {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~TransformListener() = default;
};

class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return *_owner; }

    Transform* Parent() const { return _parent; }
    // keepWorldPose false keeps the local position, rotation and scale instead.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children[static_cast<size_t>(index)]; }
    const std::vector<Transform*>& Children() const { return _children; }
    int SiblingIndex() const;
    bool IsChildOf(const Transform& ancestor) const;

    const Vector3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& r);
    Vector3 LocalEulerAngles() const { return QuaternionToEuler(_localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(EulerToQuaternion(degrees)); }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s);

    Vector3 Position() const;
    void SetPosition(const Vector3& world);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 EulerAngles() const { return QuaternionToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerToQuaternion(degrees)); }
    Vector3 LossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Forward() const { return Rotation() * Vec3::Forward; }
    Vector3 Right() const { return Rotation() * Vec3::Right; }
    Vector3 Up() const { return Rotation() * Vec3::Up; }
    void SetForward(const Vector3& forward) { SetRotation(LookRotation(forward)); }
    void LookAt(const Vector3& worldTarget, const Vector3& up = Vec3::Up);
    void Translate(const Vector3& worldDelta) { SetPosition(Position() + worldDelta); }

    const Matrix4& LocalToWorld() const;
    // Kept with the world matrix: a parented SetPosition needs it on every move.
    const Matrix4& WorldToLocal() const;
    Vector3 TransformPoint(const Vector3& local) const { return Vector3(LocalToWorld() * Vector4(local, 1.0f)); }
    Vector3 InverseTransformPoint(const Vector3& world) const {
        return Vector3(WorldToLocal() * Vector4(world, 1.0f));
    }
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(Rotation()) * world; }

    // Grows on every change of this transform's world pose (its own or an ancestor's change); lets
    // systems skip unchanged objects. Each change takes a fresh stamp from one counter and the
    // version is the newest stamp on the way up, so a change costs the same however big the
    // subtree is and reading it costs the depth.
    std::uint64_t Version() const {
        std::uint64_t version = _stamp;
        for (const Transform* t = _parent; t; t = t->_parent) version = t->_stamp > version ? t->_stamp : version;
        return version;
    }
    // Grows whenever any transform changes its parent; lets systems that cache a walk of the
    // hierarchy know when to walk again.
    static unsigned HierarchyVersion() { return s_hierarchyVersion; }

    // One listener at most; null removes it. The listener must remove itself before it goes.
    void SetListener(TransformListener* listener) { _listener = listener; }

private:
    friend class SceneObject;
    friend class Scene;
    friend class Runtime;
    void MarkDirty();
    void DetachFromParent();

    SceneObject* _owner;
    Transform* _parent = nullptr;
    TransformListener* _listener = nullptr;
    // Next to the parent link: Version() reads both on every level of the chain.
    std::uint64_t _stamp = 0;
    // The version _world and _worldRotation were derived at; none yet.
    mutable std::uint64_t _worldVersion = UINT64_MAX;
    std::vector<Transform*> _children;
    Vector3 _localPosition{0.0f};
    Quaternion _localRotation = IdentityRotation();
    Vector3 _localScale{1.0f};
    mutable Matrix4 _world{1.0f};
    mutable Quaternion _worldRotation = IdentityRotation();
    mutable Matrix4 _worldInverse{1.0f};
    mutable std::uint64_t _inverseVersion = UINT64_MAX;
    static inline std::uint64_t s_lastStamp = 0;
    static inline unsigned s_hierarchyVersion = 0;
};

}  // namespace Engine

#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Contact.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Game/Frontend/Physics/GamePhysics.h"

namespace PhysicsTesting {

using namespace Engine;
using Game::GamePhysics;

constexpr float TICK = 0.02f;

// One received physics callback.
struct Heard {
    std::string kind;        // "contact-enter", "contact-exit", "trigger-enter", "trigger-exit"
    std::string other;       // the other collider's object
    std::string bodyObject;  // for contacts: the touched body's object
    Contact contact;
    std::int64_t tick = 0;
};

// Records every physics callback its object receives; optional actions run inside the callbacks.
class Recorder : public Component {
public:
    std::vector<Heard> heard;
    std::function<void(const Contact&)> onContactEnter;
    std::function<void(Collider&)> onTriggerEnter;

    int Count(const std::string& kind) const {
        int n = 0;
        for (auto& h : heard) n += h.kind == kind;
        return n;
    }
    const Heard* First(const std::string& kind) const {
        for (auto& h : heard)
            if (h.kind == kind) return &h;
        return nullptr;
    }

protected:
    void OnContactEnter(const Contact& c) override {
        Note("contact-enter", c.object->Name(), c.BodyObject().Name(), c);
        if (onContactEnter) onContactEnter(c);
    }
    void OnContactExit(const Contact& c) override { Note("contact-exit", c.object->Name(), c.BodyObject().Name(), c); }
    void OnTriggerEnter(Collider& other) override {
        Note("trigger-enter", other.Object().Name(), "", {});
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerExit(Collider& other) override { Note("trigger-exit", other.Object().Name(), "", {}); }

private:
    void Note(const char* kind, const std::string& other, const std::string& body, const Contact& c) {
        heard.push_back({kind, other, body, c, GetRuntime().GetSystem<PhysicsWorld>()->TickCount()});
    }
};

// A runtime with a physics world of the game's layers (these tests pin the pairs the game relies
// on), no gravity, one tick per frame.
class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() : world(GamePhysics::Install(rt)) {
        Log::SetConsoleEnabled(false);
        SetTimeScale(1.0f);
        world.SetGravity(Vector3(0.0f));
    }
    ~PhysicsFixture() override {
        SetTimeScale(1.0f);
        Log::SetConsoleEnabled(true);
    }

    // As the game's time manager does: the fixed step grows with the time scale, so each frame of
    // TICK real seconds is still one tick, of TICK × scale seconds of game time.
    void SetTimeScale(float scale) {
        Time::SetTimeScale(scale);
        Time::SetFixedDeltaTime(TICK * scale);
    }
    float GameTick() const { return Time::FixedDeltaTime(); }
    // Frames (one tick each) covering `seconds` of game time.
    int FramesFor(float seconds) const { return static_cast<int>(std::lround(seconds / GameTick())); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(TICK);
    }

    SceneObject& Wall(const std::string& name, const Vector3& position, const Vector3& size, int layer = 0) {
        SceneObject& o = rt.CreateObject(name);
        o.SetLayer(layer);
        o.GetTransform().SetPosition(position);
        o.AddComponent<BoxCollider>(size).SetMaterial(PhysicsMaterial::Bouncy());
        return o;
    }

    // A ball as the game sets one up: bouncy, no gravity, flat on the floor, no spin, swept.
    Rigidbody& Ball(const std::string& name, const Vector3& position, const Vector3& velocity,
                    int layer = GamePhysics::BALL, float radius = 0.15f) {
        SceneObject& o = rt.CreateObject(name);
        o.SetLayer(layer);
        o.GetTransform().SetPosition(position);
        auto& rb = o.AddComponent<Rigidbody>();
        rb.SetUseGravity(false);
        rb.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
        rb.SetCollisionDetection(CollisionDetection::Continuous);
        o.AddComponent<SphereCollider>(radius).SetMaterial(PhysicsMaterial::Bouncy());
        rb.SetVelocity(velocity);
        return rb;
    }

    // A kinematic box on the enemy layer, moved by its transform.
    SceneObject& Enemy(const std::string& name, const Vector3& position, const Vector3& size = Vector3(0.8f)) {
        SceneObject& o = rt.CreateObject(name);
        o.SetLayer(GamePhysics::ENEMY);
        o.GetTransform().SetPosition(position);
        o.AddComponent<Rigidbody>(BodyType::Kinematic);
        o.AddComponent<BoxCollider>(size).SetMaterial(PhysicsMaterial::Bouncy());
        return o;
    }

    // Four 0.2-thick walls around [-halfX, halfX] x [-halfZ, halfZ].
    void WalledField(float halfX, float halfZ) {
        const float t = 0.2f;
        Wall("west", {-halfX - t / 2, 0, 0}, {t, 2, 2 * halfZ + 2 * t});
        Wall("east", {halfX + t / 2, 0, 0}, {t, 2, 2 * halfZ + 2 * t});
        Wall("south", {0, 0, -halfZ - t / 2}, {2 * halfX + 2 * t, 2, t});
        Wall("north", {0, 0, halfZ + t / 2}, {2 * halfX + 2 * t, 2, t});
    }

    Runtime rt;
    PhysicsWorld& world;
};

}  // namespace PhysicsTesting

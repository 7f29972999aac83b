#pragma once

// Internal to the physics module: Bullet's discrete world with its per-tick predictive (continuous
// collision) manifolds exposed, so contact points made by a sweep can be placed on the surface, and
// a hook that caps body speeds inside each step.

#include <functional>

#include <btBulletDynamicsCommon.h>

namespace Engine {

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    bool IsPredictive(const btPersistentManifold* manifold) const {
        for (int i = 0; i < m_predictiveManifolds.size(); ++i)
            if (m_predictiveManifolds[i] == manifold) return true;
        return false;
    }
    int PredictiveCount() const { return m_predictiveManifolds.size(); }

    // Bullet looks a moving body up in its list by a linear search when the body leaves; the
    // body's third user index (Bullet leaves it to us) remembers where it stands, so a pooled body
    // leaves in the same time whatever the world holds. The list changes exactly as Bullet changes
    // it (the last entry takes the place of the one that left), so the simulation is the same.
    void addRigidBody(btRigidBody* body) override {
        const int before = m_nonStaticRigidBodies.size();
        btDiscreteDynamicsWorld::addRigidBody(body);
        NoteListed(body, before);
    }
    void addRigidBody(btRigidBody* body, int group, int mask) override {
        const int before = m_nonStaticRigidBodies.size();
        btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
        NoteListed(body, before);
    }
    void removeRigidBody(btRigidBody* body) override {
        const int index = body->getUserIndex3();
        const int last = m_nonStaticRigidBodies.size() - 1;
        if (index >= 0 && index <= last && m_nonStaticRigidBodies[index] == body) {
            m_nonStaticRigidBodies.swap(index, last);
            m_nonStaticRigidBodies.pop_back();
            if (index < last) m_nonStaticRigidBodies[index]->setUserIndex3(index);
            body->setUserIndex3(-1);
            btCollisionWorld::removeCollisionObject(body);
        } else if (body->isStaticObject()) {
            btCollisionWorld::removeCollisionObject(body);  // static bodies are never in the list
        } else {
            btDiscreteDynamicsWorld::removeRigidBody(body);
        }
    }

    // Runs after the solver (so a capped body moves at most at its limit) and again after the
    // bodies moved (the bounce of a swept contact is applied there, and it is what adds speed in
    // a pinch).
    std::function<void()> limitSpeeds;

protected:
    void NoteListed(btRigidBody* body, int before) {
        const bool listed = m_nonStaticRigidBodies.size() == before + 1 && m_nonStaticRigidBodies[before] == body;
        body->setUserIndex3(listed ? before : -1);
    }

    // Bullet answers a contact point that has not closed yet (a small positive gap inside the
    // contact margin) with its bounce slowed by gap / step, so an elastic ball loses a little speed
    // on many hits. Bouncy pairs therefore respond only once they touch; the split impulse then
    // separates them without adding speed. Swept (predictive) contacts keep their gap: without
    // them fast balls would pass through thin walls.
    void solveConstraints(btContactSolverInfo& solverInfo) override {
        btDispatcher* dispatcher = getDispatcher();
        for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
            btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
            if (m->getBody0()->getRestitution() * m->getBody1()->getRestitution() > 0.0f && !IsPredictive(m))
                m->setContactProcessingThreshold(0.0f);
        }
        btDiscreteDynamicsWorld::solveConstraints(solverInfo);
        if (limitSpeeds) limitSpeeds();
    }

    void integrateTransforms(btScalar timeStep) override {
        btDiscreteDynamicsWorld::integrateTransforms(timeStep);
        if (limitSpeeds) limitSpeeds();
    }
};

}  // namespace Engine

#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <functional>

namespace engine {

// Bullet's sequential-impulse solver with overlaps resolved apart from velocities: every
// penetration, however shallow, goes through split impulse (a push that moves the bodies apart
// without speeding them up), and each body's push is held to the speed its cap allows before the
// poses are written back. A cap of 0 leaves a body where it is; an infinite one leaves the push
// as Bullet made it.
class DepenetrationSolver final : public btSequentialImpulseConstraintSolver {
 public:
  // `capOf` answers a body's cap in units per second.
  explicit DepenetrationSolver(std::function<btScalar(const btRigidBody&)> capOf) : capOf_(std::move(capOf)) {}

  // Settings that route every penetration through split impulse.
  static void Configure(btContactSolverInfo& info);

 protected:
  btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
                                         const btContactSolverInfo& info) override;

 private:
  std::function<btScalar(const btRigidBody&)> capOf_;
};

}  // namespace engine

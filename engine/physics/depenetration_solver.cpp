#include "engine/physics/depenetration_solver.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine {

void DepenetrationSolver::Configure(btContactSolverInfo& info) {
  info.m_splitImpulse = 1;
  // Split impulse serves contacts deeper than this (penetrations are negative), so at any depth.
  info.m_splitImpulsePenetrationThreshold = BT_LARGE_FLOAT;
}

btScalar DepenetrationSolver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
                                                            const btContactSolverInfo& info) {
  for (int i = 0; i < m_tmpSolverBodyPool.size(); ++i) {
    btSolverBody& solverBody = m_tmpSolverBodyPool[i];
    if (solverBody.m_originalBody == nullptr) {
      continue;
    }
    const btScalar cap = capOf_(*solverBody.m_originalBody);
    const btScalar speed = solverBody.m_pushVelocity.length();
    // The turn shrinks with the push, so the body keeps the direction of its way out.
    btScalar share = 1;
    if (cap <= 0) {
      share = 0;
    } else if (speed > cap) {
      share = cap / speed;
    }
    solverBody.m_pushVelocity *= share;
    solverBody.m_turnVelocity *= share;
  }
  return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, numBodies, info);
}

}  // namespace engine

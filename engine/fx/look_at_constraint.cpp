/*
 * Averages the source positions by weight and turns the object towards the result, registering
 * with the module while enabled so that Apply is called.
 */
#include "engine/fx/look_at_constraint.h"

#include "engine/fx/fx_module.h"
#include "engine/math/rotation.h"
#include "engine/math/vector_math.h"

namespace engine {

void LookAtConstraint::Apply() {
  if (!constraintActive) return;
  Vector3 weighted{0.0f};
  float total = 0.0f;
  for (const ConstraintSource& source : sources) {
    // Written as a negated comparison so that a NaN weight is left out too.
    if (!source.sourceTransform || !(source.weight > 0.0f)) continue;
    weighted += source.sourceTransform->position() * source.weight;
    total += source.weight;
  }
  if (total <= 0.0f) return;
  // Weights 1 and 3 at x = 0 and x = 4 aim at x = 3.
  const Vector3 direction = weighted / total - transform().position();
  if (Normalized(direction) == Vector3{0.0f}) return;
  transform().SetRotation(LookRotation(direction));
}

void LookAtConstraint::OnEnable() { FxModule::Current().lookAtConstraints.Add(*this); }

void LookAtConstraint::OnDisable() { FxModule::Current().lookAtConstraints.Remove(*this); }

}  // namespace engine

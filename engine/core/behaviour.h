#pragma once

#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace engine {

// A component with an enabled flag, routines and named delayed calls: the base of game code.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabledFlag(); }
  // Runs OnEnable/OnDisable at once when the object is active.
  void SetEnabled(bool enabled) { SetEnabledFlag(enabled); }
  bool isActiveAndEnabled() const;

  // Runs the routine at once up to its first wait and returns its handle. On an inactive object
  // the routine is not started: an error is logged and the handle is empty.
  RoutineHandle StartRoutine(Routine routine);
  // A routine registered by name for this component's type (see MemberTable).
  RoutineHandle StartRoutine(std::string_view name, const MessageArgument& argument = {});
  // Stopping from inside the routine's own step is safe: it ends at its next wait.
  void StopRoutine(const RoutineHandle& routine);
  // Every routine of this component started under that name.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // Named delayed calls of a message without argument registered for this component's type.
  // Each call adds one pending run; none is replaced. They run in the routine phase on game time
  // (or real time when asked), also while the component is disabled or its object inactive, and
  // end with the component. A delay of 0 runs on the next frame.
  void Invoke(std::string_view name, float delay, TimeBase base = TimeBase::Game);
  // First after `delay`, then every `rate` seconds; a rate that is not above 0 is an error.
  void InvokeRepeating(std::string_view name, float delay, float rate, TimeBase base = TimeBase::Game);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour&) = default;

 private:
  void Schedule(std::string_view name, float delay, std::optional<float> rate, TimeBase base);
};

}  // namespace engine

/*
 * Gives a component its routines and delayed calls by passing them to the current world's
 * schedulers, with the component itself as the owner. Names are looked up in the component's
 * member table before anything is scheduled, so an unknown name logs an error and schedules
 * nothing. Stopping and cancelling go to the same schedulers, selected by handle, by name or by
 * owner alone.
 */
#include "engine/core/behaviour.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

bool Behaviour::isActiveAndEnabled() const { return enabled() && sceneObject().activeInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return detail::CurrentWorld().routines.Start(*this, std::move(routine), {});
}

RoutineHandle Behaviour::StartRoutine(std::string_view name, const MessageArgument& argument) {
  const MemberTable::RoutineEntry* entry = members().FindRoutine(name);
  if (!entry) {
    Log::Error("Routine \"{}\" is not registered for {}", name, *this);
    return {};
  }
  // An empty result means the argument does not fit the routine's parameter; nothing has been
  // scheduled by then, and the caller gets an empty handle.
  std::optional<Routine> routine = entry->start(*this, argument);
  if (!routine) {
    Log::Error("Routine \"{}\" of {} takes {} but was given {}", name, *this, KindName(entry->parameter),
               KindName(argument.kind()));
    return {};
  }
  // The name travels with the run so that StopNamed can find it; the overload taking a Routine
  // passes no name.
  return detail::CurrentWorld().routines.Start(*this, std::move(*routine), std::string(name));
}

void Behaviour::StopRoutine(const RoutineHandle& routine) {
  // The handle is tested first because the run it refers to is dereferenced; an empty or finished
  // one is ignored.
  if (routine.IsRunning()) detail::CurrentWorld().routines.Stop(*detail::RoutineRun::RunOf(routine));
}

void Behaviour::StopRoutine(std::string_view name) { detail::CurrentWorld().routines.StopNamed(*this, name); }

void Behaviour::StopAllRoutines() { detail::CurrentWorld().routines.StopAll(*this); }

void Behaviour::Invoke(std::string_view name, float delay, TimeBase base) { Schedule(name, delay, std::nullopt, base); }

void Behaviour::InvokeRepeating(std::string_view name, float delay, float rate, TimeBase base) {
  // Negating the comparison also refuses NaN, for which both rate > 0 and rate <= 0 are false.
  if (!(rate > 0.0f)) {
    Log::Error("InvokeRepeating \"{}\" on {}: the repeat rate must be above 0", name, *this);
    return;
  }
  Schedule(name, delay, rate, base);
}

void Behaviour::Schedule(std::string_view name, float delay, std::optional<float> rate, TimeBase base) {
  // Checking now reports a wrong name at the call that made it, not after the delay has passed.
  if (!members().FindMessage(name)) {
    Log::Error("Trying to invoke \"{}\" on {}, which has no such message", name, *this);
    return;
  }
  detail::World& world = detail::CurrentWorld();
  // An empty repeat marks a single call, which is what Invoke asks for; InvokeRepeating always
  // fills it.
  std::optional<double> repeat;
  if (rate) repeat = *rate;
  world.invokes.Add(*this, std::string(name), delay, repeat, base, world.clock);
}

// An empty name here means no filter by name, so every pending call of this component is meant.
void Behaviour::CancelInvoke() { detail::CurrentWorld().invokes.Cancel(*this, std::nullopt); }
void Behaviour::CancelInvoke(std::string_view name) { detail::CurrentWorld().invokes.Cancel(*this, name); }
bool Behaviour::IsInvoking() const { return detail::CurrentWorld().invokes.Pending(*this, std::nullopt); }
bool Behaviour::IsInvoking(std::string_view name) const { return detail::CurrentWorld().invokes.Pending(*this, name); }

}  // namespace engine

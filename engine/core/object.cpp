/*
 * Gives each engine object an instance id and a handle on construction and releases the handle on
 * destruction, after which Refs to the object read as absent.
 */
#include "engine/core/object.h"

#include <fmt/format.h>

#include "engine/core/clone_scope.h"
#include "engine/core/world.h"

namespace engine {
namespace {

int NextInstanceId() {
  static int next = 0;
  // Incremented before use, so the first id is 1 rather than 0.
  return ++next;
}

detail::HandleTable::Handle HandleFor(Object* object) {
  detail::HandleTable::Handle handle;
  // World::Copy queues handles in construction order, a scene object's before its transform's, so
  // an object made during a copy must take the queued one before a fresh one is allocated.
  if (detail::CloneScope::TakeQueued(handle)) {
    detail::HandleTable::Bind(handle, object);
    return handle;
  }
  return detail::HandleTable::Allocate(object);
}

}  // namespace

namespace detail {

HandleTable::Handle HandleOf(const Object& object) { return object.handle_; }

void ThrowMissingReference(std::string_view kind) {
  if (kind.empty()) throw MissingReference("The referenced object is absent: it was never set or has been destroyed");
  throw MissingReference(fmt::format("The referenced {} is absent: it was never set or has been destroyed", kind));
}

}  // namespace detail

Object::Object() : instanceId_(NextInstanceId()), handle_(HandleFor(this)) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { detail::HandleTable::Release(handle_); }

std::string ToText(const Object& object) { return fmt::format("{} ({})", object.name(), object.kindName()); }

std::string ToText(const Ref<Object>& object) { return object ? ToText(*object) : std::string(); }

void Destroy(const Ref<Object>& object, float delay) {
  if (Object* target = object.get()) detail::CurrentWorld().RequestDestroy(*target, delay);
}

}  // namespace engine

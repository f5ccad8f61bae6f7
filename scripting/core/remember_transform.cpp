/*
 * Copies an object's transform into a record and back; saving takes all three parts, and the flags
 * choose only what a load applies.
 */
#include "scripting/core/remember_transform.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace Velmora::Core {

SaveRecord RememberTransform::GetSaveData() {
  const Memory memory{transform().position(), transform().rotation(), transform().localScale()};
  engine::Log::Info("Saving data: {}", memory.scale);
  return memory;
}

void RememberTransform::OnLoad(const SaveRecord& record) {
  const Memory* memory = record.As<Memory>();
  if (memory == nullptr || isDestroyed) return;
  engine::Log::Info("On Load Memory Transform: {}", memory->scale);
  // With rememberScale false, for example, a load moves and turns the object but leaves its
  // present scale.
  if (rememberPosition) transform().SetPosition(memory->position);
  if (rememberRotation) transform().SetRotation(memory->rotation);
  if (rememberScale) transform().SetLocalScale(memory->scale);
}

}  // namespace Velmora::Core

/*
 * Ties a component's registration with the save manager to its own start and destruction, and does
 * neither outside play.
 */
#include "scripting/core/remember_base.h"

#include "scripting/core/save_load_manager.h"

namespace Velmora::Core {

void RememberBase::Start() {
  if (!IsPlaying()) return;
  if (const engine::Ref<SaveLoadManager> manager = SaveLoadManager::Instance()) {
    manager->Initialize(*this, SaveLoadManager::Priority::Normal, false);
  }
}

void RememberBase::OnDestroy() {
  if (!IsPlaying()) return;
  isDestroyed = true;
  const engine::Ref<SaveLoadManager> manager = SaveLoadManager::Instance();
  if (!manager) return;
  manager->OnDestroyIGameSave(*this);
  // The record captured above predates this call; Retire asks again, so a state changed here goes
  // into later saves.
  OnRememberDestroyed();
  manager->Retire(*this);
}

}  // namespace Velmora::Core

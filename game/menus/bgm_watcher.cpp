/*
 * Looks the object up once, in Start, so a KillBGM before that destroys nothing.
 */
#include "game/menus/bgm_watcher.h"

#include "engine/core/find.h"
#include "engine/core/object.h"

void BGMWatcher::Start() { musicPlayer_ = engine::Find("BGMPlayer"); }

void BGMWatcher::KillBGM() {
  if (musicPlayer_) engine::Destroy(musicPlayer_);
}

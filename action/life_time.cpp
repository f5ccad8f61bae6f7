/*
 * Schedules destruction of the whole object once, at Start, so changing Lifetime afterwards has no
 * effect.
 */
#include "action/life_time.h"

#include "engine/core/object.h"
#include "engine/core/scene_object.h"

void LifeTime::Start() { engine::Destroy(sceneObject(), Lifetime); }

/*
 * At a time scale of 0.1, one second of game time takes ten real seconds.
 */
#include "casino/slots/testing.h"

#include "engine/core/time.h"

void Testing::Start() { engine::Time::SetTimeScale(0.1f); }

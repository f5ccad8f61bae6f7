/*
 * Draws a chance value from the installed function, otherwise from the engine's generator.
 */
#include "action/actors/actor_random.h"

#include "engine/math/random.h"

namespace KORVEX::Actors {

float ActorRandom::Value() { return valueDraw_.get() ? valueDraw_.get()() : engine::Random::Value(); }

}  // namespace KORVEX::Actors

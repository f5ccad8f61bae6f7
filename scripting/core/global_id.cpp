/*
 * Fills in a missing identifier, and counts play as over once either the component's own flag or
 * the engine reports quitting.
 */
#include "scripting/core/global_id.h"

#include "engine/core/application.h"
#include "engine/math/random_identifier.h"

namespace Velmora::Core {

void GlobalID::Awake() {
  if (gid.empty()) gid = engine::RandomIdentifier::New().ToGroupedText();
}

bool GlobalID::IsPlaying() const { return !exitingApplication && !engine::Application::isQuitting(); }

}  // namespace Velmora::Core

/*
 * Turns scene-authored records into messages, choosing one argument for each and sending it
 * through the target's object or component.
 */
#include "foundation/utils/callback_trigger.h"

#include "engine/text/culture.h"
#include "engine/text/number_parse.h"

engine::MessageArgument CallbackTrigger::Argument() const {
  if (monoParameter) return engine::MessageArgument(monoParameter);
  if (gameObjectParameter) return engine::MessageArgument(gameObjectParameter);
  if (!stringParameter.empty()) return engine::MessageArgument(stringParameter);
  // Scene content is authored once for every player, so its numbers never follow the culture.
  if (!floatParameter.empty())
    return engine::MessageArgument(engine::ParseFloat(floatParameter, engine::Culture::Invariant()));
  // Emptiness marks a number as unset, so a written "0" is still sent as an argument.
  if (!intParameter.empty())
    return engine::MessageArgument(engine::ParseInt32(intParameter, engine::Culture::Invariant()));
  return {};
}

void CallbackTrigger::ProcessCallbacks(const std::vector<CallbackTrigger>& callbacks) {
  if (callbacks.empty()) return;
  // A receiver may change the original list during delivery; the copy keeps this loop's iterators
  // valid.
  const std::vector<CallbackTrigger> pass = callbacks;
  for (const CallbackTrigger& callback : pass) {
    // Built before sending, so a number that does not read stops this record before its message
    // goes out.
    const engine::MessageArgument argument = callback.Argument();
    if (callback.useGameObject) {
      callback.targetBehavior->sceneObject().SendMessage(callback.callbackMethod, argument);
    } else {
      callback.targetBehavior->SendMessage(callback.callbackMethod, argument);
    }
  }
}

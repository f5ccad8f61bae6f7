/*
 * Hangs one generic logging handler on each channel the subscription list yields, registered under
 * this component so that disabling can take them all off again.
 */
#include "casino/slots/slot_callbacks.h"

#include "casino/slots/slot.h"
#include "casino/slots/slot_hook_subscriptions.h"

void SlotCallbacks::OnEnable() {
  if (!slot) slot = sceneObject().GetComponent<Slot>();
  slot_hooks::ForEachSubscription<SlotHookDefaults>([this](const char* name, auto& channel, auto /*hook*/) {
    channel.Add(*this, [this, name](const auto&... args) {
      // Overload choice sorts the arguments: a win pointer adds its line, while an argument of
      // another type, such as a flag, reaches the empty template.
      Log(std::string(name) + " Callback");
      (LogWin(args), ...);
    });
  });
}

void SlotCallbacks::OnDisable() {
  slot_hooks::ForEachSubscription<SlotHookDefaults>(
      [this](const char* /*name*/, auto& channel, auto /*hook*/) { channel.RemoveAll(*this); });
}

void SlotCallbacks::Log(const std::string& text) const {
  if (slot) slot->log(text);
}

void SlotCallbacks::LogWin(const SlotWinDataPtr& win) const {
  if (win) Log(SlotWinLine(*win));
}

/*
 * Keeps named calls with a due time and runs those that have come due, once per frame. Add stores
 * an entry, Cancel only marks it, and RunDue calls the host's message by name and erases marked
 * entries at the end. Hooks may therefore add or cancel while RunDue walks the list by index.
 */
#include "engine/core/invoke_queue.h"

#include <algorithm>

#include "engine/core/call_game_code.h"
#include "engine/core/component.h"

namespace engine::detail {

void InvokeQueue::Add(Component& host, std::string name, double delay, std::optional<double> rate, TimeBase base,
                      const FrameClock& clock) {
  entries_.push_back(
      Entry{Ref<Component>(host), &host, std::move(name), clock.Now(base) + delay, rate, base, clock.frameCount});
}

bool InvokeQueue::Matches(const Entry& entry, const Component& host, std::optional<std::string_view> name) const {
  return !entry.cancelled && entry.hostAddress == &host && (!name || entry.name == *name);
}

void InvokeQueue::Cancel(const Component& host, std::optional<std::string_view> name) {
  for (Entry& entry : entries_) {
    if (Matches(entry, host, name)) entry.cancelled = true;
  }
}

bool InvokeQueue::Pending(const Component& host, std::optional<std::string_view> name) const {
  // Entries of a destroyed host stay until the next RunDue, so the Ref is tested besides the
  // address.
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& entry) { return Matches(entry, host, name) && entry.host; });
}

void InvokeQueue::RunDue(const FrameClock& clock) {
  for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
    Entry& entry = entries_[i];
    if (entry.cancelled) continue;
    Component* host = entry.host.get();
    if (!host) {
      entry.cancelled = true;
      continue;
    }
    // The frame test keeps a call with zero delay from running in the frame that scheduled it.
    if (clock.frameCount <= entry.scheduledFrame || clock.Now(entry.base) < entry.due) continue;
    if (entry.rate) {
      // Counts from the due time, not from now, so lateness does not add up: due 1.0 at rate 0.5,
      // run at 1.7, is next due at 1.5 and runs again next frame.
      entry.due += *entry.rate;
      entry.scheduledFrame = clock.frameCount;
    } else {
      entry.cancelled = true;
    }
    // Copied: the call may schedule more and move the entries.
    std::string name = entry.name;
    const MemberTable::Entry* message = host->members().FindMessage(name);
    if (message) CallGameCode("Invoke " + name, host, [&] { message->call(*host, MessageArgument()); });
  }
  std::erase_if(entries_, [](const Entry& entry) { return entry.cancelled; });
}

}  // namespace engine::detail

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/frame_clock.h"
#include "engine/core/ref.h"

namespace engine {
class Component;
}

namespace engine::detail {

// Named delayed and repeating calls, in the order they were scheduled.
class InvokeQueue {
 public:
  void Add(Component& host, std::string name, double delay, std::optional<double> rate, TimeBase base,
           const FrameClock& clock);
  // Every pending call of the host, or those of one name.
  void Cancel(const Component& host, std::optional<std::string_view> name);
  bool Pending(const Component& host, std::optional<std::string_view> name) const;
  void RunDue(const FrameClock& clock);
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    Ref<Component> host;
    const Component* hostAddress;
    std::string name;
    double due;
    std::optional<double> rate;
    TimeBase base;
    int scheduledFrame;
    bool cancelled = false;
  };
  bool Matches(const Entry& entry, const Component& host, std::optional<std::string_view> name) const;

  std::vector<Entry> entries_;
};

}  // namespace engine::detail

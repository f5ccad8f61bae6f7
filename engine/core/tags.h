#pragma once

#include <string>
#include <string_view>

namespace engine {

// The tags objects may carry: "Untagged", "Player" and "MainCamera", plus those content adds.
class Tags {
 public:
  static void Add(std::string tag);
  static bool IsDefined(std::string_view tag);
};

}  // namespace engine

#pragma once

#include <cstdint>

// The outcome of one attack.
class AttackInfo {
 public:
  AttackInfo(std::int32_t damage, bool critical) : damage(damage), critical(critical) {}

  std::int32_t damage;
  bool critical;
};

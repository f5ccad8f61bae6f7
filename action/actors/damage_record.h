#pragma once

#include "action/damage_info.h"

namespace KORVEX::Actors {

// The record a dealer or projectile keeps for its whole life, from creation on: amount 1, Crush.
// A copy of the component gets its own record with the same values, never a second handle on
// this one.
class DamageRecord {
 public:
  DamageRecord() = default;
  DamageRecord(const DamageRecord& other) { SolvaneGames::DamageInfo::SetDamageInfo(other.record_, record_); }
  DamageRecord& operator=(const DamageRecord&) = delete;

  SolvaneGames::DamageInfo& operator*() { return record_; }
  SolvaneGames::DamageInfo* operator->() { return &record_; }
  const SolvaneGames::DamageInfo* operator->() const { return &record_; }

 private:
  SolvaneGames::DamageInfo record_;
};

}  // namespace KORVEX::Actors

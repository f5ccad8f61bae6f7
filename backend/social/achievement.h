#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "backend/json/json_value.h"
#include "engine/services/social.h"

namespace Drennic {

// An achievement with the account's progress in percent; it is also its own description.
class Achievement : public engine::IAchievement, public engine::IAchievementDescription {
 public:
  Achievement() = default;
  virtual ~Achievement() = default;

  // "Id", "Title", "Description" as text, "Progress" and "Finished" as 32-bit integers (text
  // that is not a number leaves 0), each when present.
  virtual void FromJson(std::string_view text);

  std::string id() const override { return id_; }
  void SetId(std::string id) override { id_ = std::move(id); }
  std::string title() const override { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  std::string description() const { return description_; }
  std::int32_t finished() const { return finished_; }
  std::int32_t progress() const { return progress_; }
  void SetProgress(std::int32_t percent) { progress_ = percent; }

  // progress × 0.01; setting it stores the percent rounded half to even.
  double percentCompleted() const override { return progress_ * 0.01; }
  void SetPercentCompleted(double fraction) override;
  bool completed() const override { return progress_ > 99; }
  bool hidden() const override { return false; }
  engine::DateTime lastReportedDate() const override { return {}; }
  std::string achievedDescription() const override { return title_; }
  std::string unachievedDescription() const override { return title_; }
  int points() const override { return progress_; }

  // Posts this achievement's id and progress; the callback gets "success".
  void ReportProgress(engine::SocialCallback callback) override;

  // By id read as a 64-bit integer, then by percentCompleted, ascending; negative when `a`
  // sorts first.
  static int Compare(const Achievement& a, const Achievement& b);

 private:
  std::string id_;
  std::string title_;
  std::string description_;
  std::int32_t finished_ = 0;
  std::int32_t progress_ = 0;
};

// The percent that a fraction reports: × 100, rounded half to even.
std::int32_t PercentOf(double fraction);

// Posts "progress" to "achievements.php": "IdAchievement", "Progress".
void PostProgress(std::string achievementId, std::int32_t percent, engine::SocialCallback callback);

}  // namespace Drennic

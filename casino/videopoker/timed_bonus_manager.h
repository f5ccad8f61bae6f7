#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/text/date_time.h"

namespace Game::Scripts::Components {
class VideoPokerCore;
}

namespace Game::Scripts::Monetization {

// The timed bonus: collectable 15 minutes after the last collection (or the first start). Its
// end time is stored as the local date and time in the current culture's general form, so the
// countdown goes on across runs; the countdown steps on the running core's frame update. One is
// registered for the Runtime.
class TimedBonusManager {
 public:
  // Resumes the stored countdown, or starts one when none is stored or the stored text does not
  // read as a date and time; then steps it on the running core's frame update.
  void InitializeNextTimedBonus();
  // A fresh 15-minute countdown from now, after a collection.
  void SetNextTimeBonus();
  // The countdown step: ready at or after the end time, else the time left as "m:ss".
  void Update(float deltaTime);
  // "COLLECT!" once ready; otherwise the time left as last stepped.
  const std::string& GetFormattedTime();
  void ResumeTimedBonus(engine::DateTime time) { bonusEndTime_ = time; }

  bool ReadyToCollect() const { return readyToCollect_; }
  engine::DateTime bonusEndTime() const { return bonusEndTime_; }

 private:
  void StartCountdown();
  void Subscribe();
  void Unsubscribe();

  engine::DateTime bonusStartTime_;
  engine::DateTime bonusEndTime_;
  std::string formattedTime_;
  bool readyToCollect_ = false;
  engine::Ref<Components::VideoPokerCore> subscribedTo_;
};

}  // namespace Game::Scripts::Monetization

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/event.h"

// The analytics channels. Nothing in the game raises or hears them yet; they are here for an
// analytics service to hear and for the places that will report to raise.
class AnalyticsEvents {
 public:
  class EventAccountRegister : public engine::Event<std::int64_t> {};
  class EventAppFirstStart : public engine::Event<> {};
  class EventAppStart : public engine::Event<> {};
  class EventAppExit : public engine::Event<> {};
  class EventAppTotalSessionTime : public engine::Event<float> {};
  class EventLoginAccount : public engine::Event<std::int64_t> {};
  class EventLoginGuest : public engine::Event<> {};
  class EventModeSelection : public engine::Event<std::int32_t> {};
  class EventPurchaseCurrency : public engine::Event<std::string> {};
  class EventPurchaseCurrencyItem : public engine::Event<std::string> {};
  class EventRewardedAdStarted : public engine::Event<std::int32_t> {};
  class EventRewardedAdViewed : public engine::Event<std::int32_t> {};

  static inline EventAccountRegister accountRegister;
  static inline EventAppFirstStart appFirstStart;
  static inline EventAppStart appStart;
  static inline EventAppExit appExit;
  static inline EventAppTotalSessionTime appTotalSessionTime;
  static inline EventLoginAccount accountLogin;
  static inline EventLoginGuest guestLogin;
  static inline EventModeSelection modeSelection;
  static inline EventPurchaseCurrency purchaseCurrency;
  static inline EventPurchaseCurrencyItem purchaseCurrencyItem;
  static inline EventRewardedAdStarted rewardedAdStarted;
  static inline EventRewardedAdViewed rewardedAdViewed;
};

// A marker for the analytics listener of a scene; it has no behaviour.
class AnalyticsEventListener : public engine::Behaviour {
  ENGINE_COMPONENT(AnalyticsEventListener)
};

#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Components that scenes carry for their settings or as markers; none has behaviour.

// A fade's timings for the scene.
class FadeInOut : public engine::Behaviour {
  ENGINE_COMPONENT(FadeInOut)

 public:
  engine::Ref<engine::Image> _Image;
  engine::Ref<engine::Text> _Text;
  float StartDelay = 0.0f;
  float FadeinTime = 0.125f;
  float DisplayTime = 3.0f;
  float FadeoutTime = 0.125f;
};

class HotbarButton : public engine::Behaviour {
  ENGINE_COMPONENT(HotbarButton)
};

class IncomeTextColorChanger : public engine::Behaviour {
  ENGINE_COMPONENT(IncomeTextColorChanger)
};

class IntegerFormat : public engine::Behaviour {
  ENGINE_COMPONENT(IntegerFormat)
};

class MoreCreditsDialog : public engine::Behaviour {
  ENGINE_COMPONENT(MoreCreditsDialog)
};

class StatMeterHealth : public engine::Behaviour {
  ENGINE_COMPONENT(StatMeterHealth)
};

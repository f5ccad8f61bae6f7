#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"

namespace KORVEX {

// A text drawn as the shadow of another: it copies the master's text and alignment every frame
// and takes the colour of its own shadow effect. Its text and shadow are looked up on each enable.
class ShadowText : public engine::Behaviour {
  ENGINE_COMPONENT(ShadowText)

 public:
  engine::Ref<engine::TextGraphic> MasterText;

  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::TextGraphic> text_;
  engine::Ref<engine::Shadow> shadow_;
};

// Shows its text in `StartColor` for `FadeDelay` seconds of game time from each enable (and each
// ResetColor), then eases it toward `FadeColor` by `FadeSpeed` × frame time of the gap per frame.
// A reset does not cancel an earlier one still waiting: the fade begins when the first wait ends.
class TextColorFade : public engine::Behaviour {
  ENGINE_COMPONENT(TextColorFade)

 public:
  float FadeDelay = 1.0f;
  engine::Color StartColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color FadeColor{1.0f, 0.0f, 0.5f, 0.0f};
  float FadeSpeed = 1.0f;
  bool doFade = false;

  void ResetColor();

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  engine::Routine Reset();

  engine::Ref<engine::TextGraphic> text_;
};

}  // namespace KORVEX

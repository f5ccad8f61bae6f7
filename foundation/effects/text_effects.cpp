/*
 * ShadowText mirrors another text each frame. TextColorFade splits its work: a routine handles the
 * delay, Update handles the fade, and doFade joins them. Awake has to find the text first, because
 * the routine started by OnEnable writes to it.
 */
#include "foundation/effects/text_effects.h"

#include <algorithm>

#include "engine/core/time.h"

namespace KORVEX {

void ShadowText::OnEnable() {
  text_ = GetComponent<engine::TextGraphic>();
  shadow_ = GetComponent<engine::Shadow>();
}

void ShadowText::Update() {
  if (!text_ || !MasterText) return;
  text_->alignment = MasterText->alignment;
  text_->text = MasterText->text;
  text_->color = shadow_->effectColor;
}

void TextColorFade::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("ResetColor", &TextColorFade::ResetColor);
}

void TextColorFade::Awake() { text_ = GetComponent<engine::TextGraphic>(); }

void TextColorFade::OnEnable() { ResetColor(); }

void TextColorFade::ResetColor() { StartRoutine(Reset()); }

engine::Routine TextColorFade::Reset() {
  // Stops a running fade, which would otherwise pull the text off its start colour during the
  // delay.
  doFade = false;
  text_->color = StartColor;
  co_await engine::Seconds(FadeDelay);
  doFade = true;
}

void TextColorFade::Update() {
  if (!doFade) return;
  const engine::Color current = text_->color;
  // Speed 2 and a 0.1 s frame close a fifth of the remaining gap. The upper clamp stops a long
  // frame from overshooting.
  text_->color = current + (FadeColor - current) * std::clamp(FadeSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
}

}  // namespace KORVEX

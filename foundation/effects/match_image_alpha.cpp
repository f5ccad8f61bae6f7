/*
 * Two per-frame UI helpers: one copies an image's alpha to other graphics, the other rewrites a
 * label from its bar's fill amount. The bar holds the only copy of the progress, so changing its
 * fill is enough to update the label.
 */
#include "foundation/effects/match_image_alpha.h"

#include <fmt/format.h>

#include "engine/math/numeric_conversion.h"

namespace KORVEX {

namespace {

void TakeAlpha(engine::Graphic& graphic, const engine::Image& from) {
  engine::Color color = graphic.color;
  color.a = from.color.a;
  graphic.color = color;
}

}  // namespace

void MatchImageAlpha::Update() {
  if (textObject) TakeAlpha(*textObject, *parentImage);
  if (buttonObject) TakeAlpha(*buttonObject, *parentImage);
}

void ProgressBar::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("SetPercentage", &ProgressBar::SetPercentage);
  table.RegisterMessage("Reset", &ProgressBar::Reset);
}

void ProgressBar::SetPercentage(float percent) {
  // 50 becomes 0.5, while 0.5 passes unchanged. Exactly 1 counts as a full bar, not as 1 percent.
  loadingProgressBar->SetFillAmount(percent > 1.0f ? percent / 100.0f : percent);
}

void ProgressBar::Reset() { loadingProgressBar->SetFillAmount(0.0f); }

void ProgressBar::Update() {
  const float percent = loadingProgressBar->fillAmount() * 100.0f;
  loadingProgressValue->text = fmt::format("{}%", engine::FloatToInt(percent));
}

}  // namespace KORVEX

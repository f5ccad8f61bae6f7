#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace KORVEX {

// Keeps a text and a button image as transparent as a parent image, each keeping its own
// red, green and blue. Either may be left unset.
class MatchImageAlpha : public engine::Behaviour {
  ENGINE_COMPONENT(MatchImageAlpha)

 public:
  engine::Ref<engine::Image> parentImage;
  engine::Ref<engine::TextGraphic> textObject;
  engine::Ref<engine::Image> buttonObject;

  void Update() override;
};

// A fill bar with its percentage written beside it ("50%").
class ProgressBar : public engine::Behaviour {
  ENGINE_COMPONENT(ProgressBar)

 public:
  engine::Ref<engine::Image> loadingProgressBar;
  engine::Ref<engine::TextGraphic> loadingProgressValue;

  const engine::Ref<engine::Image>& LoadingProgressBar() const { return loadingProgressBar; }
  const engine::Ref<engine::TextGraphic>& LoadingProgressValue() const { return loadingProgressValue; }

  // Takes a fraction (0..1) or a percentage (above 1).
  void SetPercentage(float percent);
  void Reset();

  void Update() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
};

}  // namespace KORVEX

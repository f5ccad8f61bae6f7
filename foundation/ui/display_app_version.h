#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// Shows "v" and the application's version every frame, with a beta or alpha mark.
class DisplayAppVersion : public engine::Behaviour {
  ENGINE_COMPONENT(DisplayAppVersion)

 public:
  bool isAlpha = true;
  bool isBeta = false;
  // Shows `versionOverride` instead, its nine digits grouped as 1.23.456.789.
  bool overrideAppVersion = false;
  std::int32_t versionOverride = 100000001;

  // The text on its object unless set.
  const engine::Ref<engine::Text>& versionText() const { return versionText_; }
  void SetVersionText(engine::Ref<engine::Text> text) { versionText_ = std::move(text); }

  // The version with its mark. Digits past the ninth of an override are not shown; a shorter
  // override reads as if it had leading zeros.
  std::string VersionString() const;

  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::Text> versionText_;
};

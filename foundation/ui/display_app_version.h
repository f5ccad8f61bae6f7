#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// A build number as a version: nine digits or more grouped as 1.23.456.789 (digits past the
// ninth are not shown); a shorter or negative number as its plain decimal text.
std::string BuildNumberText(std::int32_t buildNumber);

// Shows "v" and the application's version every frame, with a beta or alpha mark.
class DisplayAppVersion : public engine::Behaviour {
  ENGINE_COMPONENT(DisplayAppVersion)

 public:
  bool isAlpha = true;
  bool isBeta = false;
  // Shows `versionOverride` instead, as BuildNumberText writes it.
  bool overrideAppVersion = false;
  std::int32_t versionOverride = 100000001;

  // The text on its object unless set.
  const engine::Ref<engine::Text>& versionText() const { return versionText_; }
  void SetVersionText(engine::Ref<engine::Text> text) { versionText_ = std::move(text); }

  // The version with its mark.
  std::string VersionString() const;

  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::Text> versionText_;
};

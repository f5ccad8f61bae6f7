#pragma once

#include <string>

#include "engine/ui/text.h"
#include "scripting/core/localization/loc_string.h"

namespace Velmora::Localization {

// A text label that shows a LocString in the current language and refreshes on each language
// change, while it lives (enabled or not), and whenever it is enabled.
class TextLocalized final : public engine::Text {
  ENGINE_COMPONENT(TextLocalized)

 public:
  LocString locString{"My Text..."};

  // The label shows locString's text; with no content it keeps its own.
  void UpdateText();
  // Shows the given text (as the main-language content).
  void ChangeKey(std::string textKey);

  void Awake() override;
  void OnEnable() override { UpdateText(); }
  void OnDestroy() override;
};

}  // namespace Velmora::Localization

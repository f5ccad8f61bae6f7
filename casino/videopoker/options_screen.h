#pragma once

#include "casino/videopoker/base_screen.h"

namespace Game::Scripts::UI::Screens {

// The options pop-up: a close button only; it closes itself after its 0.5 s hide.
class OptionsScreen : public BaseScreen {
 public:
  static constexpr const char* kName = "OptionsScreen";
  static constexpr const char* kTemplate = "ui_options_screen";

  OptionsScreen() : BaseScreen(kTemplate) {}

  std::string_view ScreenName() const override { return kName; }
  std::string_view Layer() const override { return "Popup"; }

  void CloseScreen();

 protected:
  void OnLoaded() override;
};

}  // namespace Game::Scripts::UI::Screens

#pragma once

#include "casino/videopoker/base_screen.h"

namespace Game::Scripts::UI::Screens {

// The black overlay that fades between screens. It lives as long as its core; closing it only
// hides it.
class BlackScreen : public BaseScreen {
 public:
  static constexpr const char* kName = "BlackScreen";
  static constexpr const char* kTemplate = "ui_black_screen";

  BlackScreen() : BaseScreen(kTemplate) {}

  std::string_view ScreenName() const override { return kName; }
  std::string_view Layer() const override { return "Blackscreen"; }
  void Close(std::any modalResult) override;

  void Enable();
  void Disable();
  void FadeIn();
  void FadeOut();

 protected:
  // No "show" and no element index of its own.
  void OnLoaded() override {}
};

}  // namespace Game::Scripts::UI::Screens

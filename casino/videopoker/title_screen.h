#pragma once

#include <memory>

#include "casino/videopoker/base_screen.h"
#include "casino/videopoker/generic_button.h"
#include "engine/ui/text.h"

namespace Game::Scripts::UI::Screens {

// The title: its play button fades to black and opens the game screen.
class TitleScreen : public BaseScreen {
 public:
  static constexpr const char* kName = "TestScreen";
  static constexpr const char* kTemplate = "ui_title_screen";

  TitleScreen() : BaseScreen(kTemplate) {}

  std::string_view ScreenName() const override { return kName; }
  std::string_view Layer() const override { return "Window"; }
  // Closes only for the value true, and then opens the game screen.
  void Close(std::any modalResult) override;

  void OnPlayPressed();
  void OnSoundIconPressed();

 protected:
  void OnLoaded() override;

 private:
  bool transitioning_ = false;
  engine::Ref<engine::Text> debugText_;
  std::shared_ptr<Widgets::ToggleButton> soundIcon_;
};

}  // namespace Game::Scripts::UI::Screens

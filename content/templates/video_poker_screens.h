#pragma once

namespace content {

// The video poker's UI templates for the current Runtime: "ui_black_screen", "ui_title_screen",
// "ui_game_screen", "ui_options_screen" and "ui_getmore_screen", with every element the screens
// look up and their animators.
void RegisterVideoPokerScreens();

}  // namespace content

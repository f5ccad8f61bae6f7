/*
 * Holds the names and numbers that the poker screens and widgets share, such as the sound names
 * handed to the audio manager and the bonus amounts paid by the game screen.
 */
#pragma once

// Named constants of the video poker.
namespace Game::Scripts::Constants {

namespace Layers {
inline constexpr const char* LAYERS = "Layers";
// GameScreen::Layer returns the same text as its own literal, so a change here does not reach it.
inline constexpr const char* GAME = "Game";
inline constexpr const char* WINDOW = "Window";
inline constexpr const char* HUD = "HUD";
inline constexpr const char* POPUP = "Popup";
inline constexpr const char* BLACKSCREEN = "Blackscreen";
}  // namespace Layers

namespace ScreenManager {
inline constexpr float FADE_IN_TIME = 1.0f;
inline constexpr float FADE_OUT_TIME = 1.0f;
}  // namespace ScreenManager

namespace Game {
enum class GameType { JACKS_OR_BETTER = 0 };
// Bonus amounts are plain credits, not bet units of 10: 15 here adds 15 to the balance.
inline constexpr int TIMED_BONUS_AMOUNT = 15;
inline constexpr int VIDEO_AD_BONUS_AMOUNT = 25;
inline constexpr int PARTIAL_VIDEO_AD_AMOUNT = 5;
// Equals three stakes at the highest bet, 5 units of 10 credits each.
inline constexpr int STARTING_GAME_CREDITS = 150;
// Minutes between timed bonuses.
inline constexpr double NEXT_TIMED_BONUS = 15.0;
// The key SavePlayerCredits writes under; renaming it would leave earlier saved values unread.
inline constexpr const char* PLAYER_CREDITS = "playerCredits";
}  // namespace Game

namespace GamePrefs {
inline constexpr const char* TIMED_BONUS_KEY = "timedBonusKey";
inline constexpr const char* SOUND_FX_KEY = "soundFx";
inline constexpr const char* MUSIC_KEY = "music";
}  // namespace GamePrefs

namespace GameSounds {
inline constexpr const char* CARD_FLIP = "CARD_FLIP";
inline constexpr const char* CARD_DRAW = "CARD_DRAW";
inline constexpr const char* HOLD_BUTTON = "HOLD_BUTTON";
inline constexpr const char* WINNINGS_COUNT = "WINNINGS_COUNT";
inline constexpr const char* WIN_1 = "WIN_1";
inline constexpr const char* HAND_NOTIFICATION = "HAND_NOTIFICATION";
inline constexpr const char* POKER_CHIP_1 = "POKER_CHIP_1";
inline constexpr const char* POKER_CHIP_9 = "POKER_CHIP_9";
}  // namespace GameSounds

}  // namespace Game::Scripts::Constants

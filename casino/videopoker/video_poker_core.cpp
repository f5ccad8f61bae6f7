/*
 * Brings the video poker up and takes it down again. Start claims the single instance, Initialize
 * then builds the services, and the title screen is opened only if that succeeded. From then on
 * Update feeds FrameUpdate, which drives the timed bonus among others. Game over and the player's
 * death both destroy the scene object, and OnDestroy then releases what the owning core holds.
 */
#include "casino/videopoker/video_poker_core.h"

#include <array>
#include <utility>

#include "casino/videopoker/audio_manager.h"
#include "casino/videopoker/black_screen.h"
#include "casino/videopoker/constants.h"
#include "casino/videopoker/pay_table.h"
#include "casino/videopoker/player_data.h"
#include "casino/videopoker/player_pref_helper.h"
#include "casino/videopoker/poker_game.h"
#include "casino/videopoker/registered.h"
#include "casino/videopoker/screen_manager.h"
#include "casino/videopoker/timed_bonus_manager.h"
#include "casino/videopoker/title_screen.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "foundation/events/game_events.h"
#include "foundation/kit/claim_instance.h"

namespace Game::Scripts::Components {
namespace {

using SolvaneGames::Events::GameEvents;
namespace Sounds = Constants::GameSounds;

constexpr const char* kAudioContainer = "Data/Audio/AudioManagerContainer";

struct SoundEntry {
  const char* id;
  const char* clip;
};
// Pairs each sound id with its clip's path for the audio manager. The size is written out, so it
// must follow the rows: with a row fewer, the last entry would hold null pointers.
constexpr std::array<SoundEntry, 8> kSounds{{
    {Sounds::CARD_FLIP, "Data/Audio/Sounds/CardFlip"},
    {Sounds::CARD_DRAW, "Data/Audio/Sounds/card_deal01_48k"},
    {Sounds::HOLD_BUTTON, "Data/Audio/Sounds/HoldButton"},
    {Sounds::WINNINGS_COUNT, "Data/Audio/Sounds/pokerchip04_48k"},
    {Sounds::WIN_1, "Data/Audio/Sounds/slot_machine_win_01_48k"},
    {Sounds::HAND_NOTIFICATION, "Data/Audio/Sounds/slot_machine_win_06_48k"},
    {Sounds::POKER_CHIP_1, "Data/Audio/Sounds/pokerchip01_48k"},
    {Sounds::POKER_CHIP_9, "Data/Audio/Sounds/pokerchip09_48k"},
}};

}  // namespace

// Both parameters are taken by value, so the suspended coroutine keeps its own copies; a reference
// to a caller's temporary would dangle by the time the wait ends.
engine::Routine VideoPokerCore::Wait(float time, std::function<void()> callback) {
  co_await engine::Seconds(time);
  if (callback) callback();
}

Helpers::PlayerPrefHelper& VideoPokerCore::GetPlayerPrefHelper() {
  return Registered<Helpers::PlayerPrefHelper>::Instance();
}

void VideoPokerCore::GameOver() { engine::Destroy(sceneObject()); }

// Bound from Awake until OnDestroy, so a disabled core still hears the game over, while the
// player's death is heard only between OnEnable and OnDisable.
void VideoPokerCore::Awake() { GameEvents::Gameplay::gameOver.Add(*this, &VideoPokerCore::GameOver); }

void VideoPokerCore::OnEnable() { GameEvents::Player::playerKilled.Add(*this, &VideoPokerCore::GameOver); }

void VideoPokerCore::OnDisable() { GameEvents::Player::playerKilled.Remove(*this, &VideoPokerCore::GameOver); }

void VideoPokerCore::Start() {
  ownsInstance_ = KORVEX::ClaimInstance(instance_, *this, KORVEX::Refused::Component);
  // A core that loses the claim stays uninitialized, so its Update returns at once and its
  // OnDestroy leaves the shared instance and the screens alone.
  if (!ownsInstance_) return;
  if (Initialize()) LoadTitleScreen();
}

bool VideoPokerCore::Initialize() {
  if (!uiSystem) {
    engine::Log::Error("[Core::Initialize - GameObject uiSystem is null.]");
    return false;
  }
  screenManager_ = UI::ScreenManager::Create(uiSystem, false);
  Helpers::PlayerPrefHelper& prefs = GetPlayerPrefHelper();
  // Must be there before the title screen opens, since that screen starts a fade as soon as it
  // loads.
  screenManager_->AddScreen(UI::Screens::BaseScreen::Make<UI::Screens::BlackScreen>());
  Registered<PlayerData>::Instance().Initialize();
  Registered<PokerGame>::Instance().Initialize();
  if (!XML::XMLManager::Load()) return false;
  // This hooks the countdown to the current Instance(), so it relies on Start having claimed the
  // instance first.
  Registered<Monetization::TimedBonusManager>::Instance().InitializeNextTimedBonus();
  // An audio manager left by an earlier core is reused with its sounds, which are added only to a
  // newly made one.
  if (!Audio::AudioManager::Instance()) {
    Audio::AudioManager& made = Audio::AudioManager::Create(kAudioContainer);
    for (const SoundEntry& sound : kSounds) made.AddSound(sound.id, sound.clip);
  }
  Audio::AudioManager& audio = *Audio::AudioManager::Instance();
  // The sound icons show and store "soundFx", so the start-up mute follows it too.
  audio.SetMuted(!prefs.GetSoundFXPreference());
  // Set last, so that no frame update is raised for a core whose start-up stopped halfway.
  isInitialized_ = true;
  return true;
}

void VideoPokerCore::LoadTitleScreen() {
  if (const auto title = screenManager_->Open<UI::Screens::TitleScreen>()) title->OnPlayPressed();
}

void VideoPokerCore::Update() {
  if (!isInitialized_) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Application::Quit();
  if (!FrameUpdate.empty()) FrameUpdate.Raise(engine::Time::deltaTime());
}

void VideoPokerCore::OnDestroy() {
  // Comes before the ownership check because Awake adds the handler on every core, including one
  // that was refused.
  GameEvents::Gameplay::gameOver.Remove(*this, &VideoPokerCore::GameOver);
  if (!ownsInstance_) return;
  instance_ = engine::Ref<VideoPokerCore>();
  // The screens go with their manager; the game screen stops answering chance games then.
  UI::ScreenManager::ClearInstance();
  screenManager_ = nullptr;
}

}  // namespace Game::Scripts::Components

#pragma once

#include <functional>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/static_reset.h"

namespace Game::Scripts::Helpers {
class PlayerPrefHelper;
}

namespace Game::Scripts::UI {
class ScreenManager;
}

namespace Game::Scripts::Components {

// The video poker in a scene: starts its services in a fixed order, opens the title screen, hosts
// every timed step of the screens as a routine (so they stop with it and stand still at time
// scale 0) and hands a per-frame update to its subscribers. The end of the game or a death of the
// player's character removes it. The services of the first core stay registered for the Runtime;
// a later core carries on with them.
class VideoPokerCore : public engine::Behaviour {
  ENGINE_COMPONENT(VideoPokerCore)

 public:
  using OnCoreFrameUpdateHandler = engine::Event<float>;

  // The video poker's UI root, with the child "Layers".
  engine::Ref<engine::SceneObject> uiSystem;
  // Raised once per frame after start-up with the frame's scaled duration in seconds.
  OnCoreFrameUpdateHandler FrameUpdate;

  // The running core, or none.
  static engine::Ref<VideoPokerCore> Instance() { return instance_.get(); }

  // Waits `time` seconds of scaled game time, then runs the callback (when given).
  engine::Routine Wait(float time, std::function<void()> callback);
  engine::RoutineHandle GameStartCoroutine(engine::Routine routine) { return StartRoutine(std::move(routine)); }
  Helpers::PlayerPrefHelper& GetPlayerPrefHelper();
  // Destroys the core's scene object.
  void GameOver();

  // The start-up steps; false when one failed (the failure is logged), leaving the core
  // uninitialized.
  bool Initialize();
  // Opens the title screen and presses its play button, so the game screen follows one fade.
  void LoadTitleScreen();
  bool isInitialized() const { return isInitialized_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline engine::Resettable<engine::Ref<VideoPokerCore>> instance_;
  bool isInitialized_ = false;
  bool ownsInstance_ = false;
  std::shared_ptr<UI::ScreenManager> screenManager_;
};

}  // namespace Game::Scripts::Components

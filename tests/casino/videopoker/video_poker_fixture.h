#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "casino/videopoker/video_poker_core.h"
#include "content/scenes/video_poker_scene.h"
#include "engine/core/data_asset.h"
#include "engine/core/instantiate.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/text/date_time.h"
#include "tests/support/engine_test.h"
#include "tests/support/shipped_resources.h"

namespace poker_test {

inline const engine::DateTime kFirstStart(2026, 3, 14, 9, 30, 0);

// The shipped pay table and audio resources, with the wall clock at the first start.
class VideoPokerTest : public test_support::EngineTest {
 protected:
  void SetUp() override { PrepareRuntime(kFirstStart); }

  void PrepareRuntime(engine::DateTime now) {
    engine::Resources::SetFolder(test_support::ShippedResources());
    content::RegisterVideoPokerResources();
    runtime.SetWallClock(now);
  }

  static void UsePayTable(std::string_view xml) {
    engine::Resources::RegisterAsset("jacksOrBetter", [text = std::string(xml)] {
      auto asset = std::make_shared<engine::TextAsset>();
      asset->bytes.assign(text.begin(), text.end());
      return asset;
    });
  }

  // A core in a new object, started by one frame.
  Game::Scripts::Components::VideoPokerCore& StartCore(bool withUi = true) {
    Game::Scripts::Components::VideoPokerCore& core = AddCore(withUi);
    runtime.Step();
    return core;
  }
  // A core in a new object, not started yet.
  Game::Scripts::Components::VideoPokerCore& AddCore(bool withUi = true) {
    engine::SceneObject& object = engine::CreateObject("VideoPoker");
    auto& core = object.AddComponent<Game::Scripts::Components::VideoPokerCore>();
    if (withUi) {
      engine::SceneObject& ui = engine::CreateObject("VideoPokerUI");
      content::BuildVideoPokerUi(ui);
      core.uiSystem = ui;
    }
    return core;
  }
};

}  // namespace poker_test

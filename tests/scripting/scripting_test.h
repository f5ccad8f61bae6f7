#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/fx/camera.h"
#include "engine/math/session_seed.h"
#include "scripting/core/database_general.h"
#include "scripting/core/hooks/hook_camera.h"
#include "scripting/core/hooks/hook_player.h"
#include "tests/scripting/memory_data_provider.h"
#include "tests/support/engine_test.h"

namespace scripting_test {

// The scene every framework test starts in: a player and a main camera carrying their hooks, an
// in-memory data provider in use, a seeded session (every framework draw comes from the engine's
// shared generator), and the log captured, with every error line a test does not take failing it
// (EngineTest).
class ScriptingTest : public test_support::EngineTest {
 protected:
  static constexpr std::uint32_t kSeed = 20261228;

  ScriptingTest() {
    engine::SessionSeed::Set(kSeed);
    player.AddComponent<Velmora::Core::Hooks::HookPlayer>();
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<Velmora::Core::Hooks::HookCamera>();
    Velmora::Core::DatabaseGeneral::Load()->ChangeDataProvider(provider);
  }

  std::shared_ptr<MemoryDataProvider> provider = std::make_shared<MemoryDataProvider>();
  engine::SceneObject& player = engine::CreateObject("Player");
  engine::SceneObject& camera = engine::CreateObject("Main Camera");
};

}  // namespace scripting_test

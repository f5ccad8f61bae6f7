#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class TimedBuff;

// A generic timed buff's data: how long it lasts and whether repeated activations stack.
class ScriptableBuff : public engine::DataAsset, public std::enable_shared_from_this<ScriptableBuff> {
 public:
  float Duration = 0.0f;
  bool IsDurationStacked = false;
  bool IsEffectStacked = false;

  // A new running buff on `obj`, owned by the caller. The asset must be held by a shared_ptr.
  virtual std::unique_ptr<TimedBuff> InitializeBuff(engine::Ref<engine::SceneObject> obj) = 0;
};

// One running buff; its asset and object are fixed when made.
class TimedBuff {
 public:
  TimedBuff(std::shared_ptr<const ScriptableBuff> buff, engine::Ref<engine::SceneObject> obj)
      : Buff(std::move(buff)), Obj(std::move(obj)) {}
  virtual ~TimedBuff() = default;

  // Remaining seconds.
  float Duration = 0.0f;
  std::int32_t EffectStacks = 0;
  const std::shared_ptr<const ScriptableBuff> Buff;
  const engine::Ref<engine::SceneObject> Obj;
  bool IsFinished = false;

  // Ends the buff once no time is left; every later tick ends it again.
  void Tick(float delta);
  // The first activation applies the effect and sets the duration; later ones stack either only
  // where the asset says so.
  void Activate();
  virtual void End() = 0;

 protected:
  virtual void ApplyEffect() = 0;
};

class SpeedBuff : public ScriptableBuff {
 public:
  float SpeedIncrease = 0.0f;

  std::unique_ptr<TimedBuff> InitializeBuff(engine::Ref<engine::SceneObject> obj) override;
};

class TimedSpeedBuff : public TimedBuff {
 public:
  using TimedBuff::TimedBuff;

  void End() override { EffectStacks = 0; }

 protected:
  void ApplyEffect() override {}
};

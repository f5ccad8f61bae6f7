#pragma once

#include <functional>
#include <string>
#include <vector>

#include "casino/slots/slot_config.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector.h"

// Authors machine templates in code, for content and tests: symbols drawn as a sprite or a mesh
// with their sizes, weights per symbol or per reel, clamps, chains, sets with pays and
// anticipation, paylines and the bet table. The template carries the machine and its companion
// components, in the order the machine finds them.
class SlotMachineBuilder {
 public:
  explicit SlotMachineBuilder(std::string name);

  // Reels and rows (indent rows included) of the machine.
  SlotMachineBuilder& Reels(int count, int height, int indent);
  // A symbol drawn as a sprite of that size in world units, with its weight on every reel.
  // Symbols take indices in the order they are added.
  SlotMachineBuilder& SpriteSymbol(const std::string& name, engine::Vector2 size, int weight = 1);
  // A symbol drawn as a mesh of that size.
  SlotMachineBuilder& MeshSymbol(const std::string& name, engine::Vector3 size, int weight = 1);
  // A symbol template drawn by neither, for configuration errors.
  SlotMachineBuilder& UndrawnSymbol(const std::string& name, int weight = 1);
  // Weights for each reel in turn, in place of the symbol's one weight.
  SlotMachineBuilder& WeightsPerReel(int symbol, std::vector<int> weights);
  SlotMachineBuilder& Clamp(int symbol, int perReel, int total = 0);
  SlotMachineBuilder& Wild(int symbol);
  // A chain from its bottom member to its top one: the bottom is drawn, the others follow it.
  SlotMachineBuilder& Chain(const std::string& name, const std::vector<int>& bottomToTop);
  // A set that pays `pays[k]` per credit of bet per line for k + 1 matches.
  SlotMachineBuilder& Set(const std::string& name, SetsType type, std::vector<int> symbols, std::vector<int> pays,
                          std::vector<bool> anticipate = {});
  // Rows of a payline, one per reel.
  SlotMachineBuilder& Line(std::vector<int> rows);
  // The bet table: credits per line and whether each bet is offered.
  SlotMachineBuilder& Bet(int value, bool canBet = true);
  // Any other setting.
  SlotMachineBuilder& Configure(const std::function<void(SlotConfig&)>& change);

  const SlotConfig& config() const { return config_; }
  // A template named after the builder; every call makes a new one.
  engine::Ref<engine::SceneObject> BuildTemplate() const;
  // Puts the machine and its companions on `root`, for templates that resources build.
  void Build(engine::SceneObject& root) const;

 private:
  SlotMachineBuilder& AddSymbol(engine::Ref<engine::SceneObject> symbolTemplate, int weight);

  std::string name_;
  SlotConfig config_;
};

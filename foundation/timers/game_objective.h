#pragma once

#include "engine/core/component.h"
#include "engine/core/data_asset.h"
#include "engine/core/ref.h"

// A level objective held by the game manager. The objective sets `objectiveIsComplete` (and
// `objectiveSuccess`) when it is done; the manager then calls ObjectiveComplete once and drops it.
class GameObjective : public engine::DataAsset {
 public:
  bool isOptional = false;
  // The component that holds the objective, set when it starts the objective.
  engine::Ref<engine::Component> owner;
  bool objectiveIsComplete = false;
  bool objectiveSuccess = false;

  virtual void ObjectiveComplete(bool success) = 0;
};

#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace SolvaneGames {

// One row of a leaderboard list; the screens that make rows from a template fill it.
class LeaderboardEntry : public engine::Behaviour {
  ENGINE_COMPONENT(LeaderboardEntry)

 public:
  engine::Ref<engine::Image> topMarker;
  engine::Ref<engine::RichTextLabel> rankField;
  engine::Ref<engine::RichTextLabel> nameField;
  engine::Ref<engine::RichTextLabel> scoreField;
};

}  // namespace SolvaneGames

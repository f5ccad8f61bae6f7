#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/text.h"

class OnScreenMessage;

// Makes a floating text at a random horizontal place on a panel, sized for the screen's height.
// Its texts come from no pool and have no animation: each is destroyed
// MessageEvents::DEFAULT_DURATION seconds of real time after it was made.
class OSMCreator : public engine::Behaviour {
  ENGINE_COMPONENT(OSMCreator)

 public:
  engine::Ref<engine::SceneObject> Panel;
  // When on, the parent is the object found by that path instead of `Panel`.
  bool UsePath = false;
  std::string PathToPanel;
  std::string MessageText;
  std::string Font;
  std::int32_t FontSize = 14;
  engine::FontStyle FontStyle = engine::FontStyle::Normal;
  engine::Color Color = engine::Color::White();
  engine::Color OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  engine::Vector2 OutlineSize{5.0f, -5.0f};
  // The height on a 1080-pixel-high screen.
  std::int32_t MessageHeight = 96;
  std::int32_t MessageWidth = 300;
  std::int32_t m_horizontalArea = 75;
  std::int32_t m_verticalArea = 75;

  // Half the screen width in pixels, refreshed every 0.5 seconds of game time.
  float centerScreen = 0.0f;
  engine::Ref<engine::SceneObject> parent;

  std::int32_t HorizontalArea() const { return m_horizontalArea; }
  std::int32_t VerticalArea() const { return m_verticalArea; }

  // A text at `position` from the panel's centre shifted left by half of `centerScreen`.
  void CreateMessage(engine::Vector2 position);
  // A text at a horizontal place drawn within `HorizontalArea` percent of the screen.
  void RandomLocationMessage();
  void GetScreenBounds();

  void Start() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  static engine::Routine RemoveAfterDuration(engine::Ref<engine::SceneObject> text);
};

/*
 * Builds a floating text from the component's fields, places it at a horizontal offset and
 * destroys it after a fixed delay. Start measures the screen and then repeats the measurement, so
 * centerScreen follows a change of resolution. RandomLocationMessage picks an x from that half
 * width and passes it to CreateMessage, which shifts it, sizes the text and starts the removal
 * routine on the new object.
 */
#include "game/dialogs/osm_creator.h"

#include <cmath>

#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/math/numeric_conversion.h"
#include "engine/math/random.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/ui_screen.h"
#include "foundation/messages/message_events.h"
#include "game/dialogs/on_screen_message.h"

namespace {

// The message height is given for a screen of this height.
constexpr float kReferenceScreenHeight = 1080.0f;

}  // namespace

void OSMCreator::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("GetScreenBounds", &OSMCreator::GetScreenBounds);
  table.RegisterMessage("RandomLocationMessage", &OSMCreator::RandomLocationMessage);
}

void OSMCreator::Start() {
  // Measured at once because the first repeat comes only after 0.5 seconds; until then
  // centerScreen would be 0 and each random text would land at x 0.
  GetScreenBounds();
  InvokeRepeating("GetScreenBounds", 0.5f, 0.5f);
}

void OSMCreator::GetScreenBounds() { centerScreen = engine::UiScreen::size().x * 0.5f; }

void OSMCreator::RandomLocationMessage() {
  float x = engine::Random::Range(-centerScreen, centerScreen);
  const float area = centerScreen * static_cast<float>(m_horizontalArea) * 0.01f;
  // On a 1920-pixel-wide screen with an area of 75, centerScreen is 960 and area is 720. A draw
  // below 240 becomes 240 and one above 720 becomes 720; CreateMessage then subtracts 480, which
  // leaves -240 to 240.
  if (x < centerScreen - area) {
    x = centerScreen - area;
  } else {
    x = std::fmin(x, area);
  }
  CreateMessage({std::trunc(x), 0.0f});
}

void OSMCreator::CreateMessage(engine::Vector2 position) {
  // With UsePath on, the panel is looked up again for each message. If there is no panel, the text
  // is created without a parent.
  parent = UsePath ? engine::Find(PathToPanel) : Panel;
  engine::SceneObject& object =
      parent ? engine::CreateObject(MessageText, parent->transform()) : engine::CreateObject(MessageText);
  auto& text = object.AddComponent<engine::Text>();
  text.alignment = engine::TextAnchor::MiddleCenter;
  text.text = MessageText;
  text.font = Font;
  text.fontSize = FontSize;
  text.fontStyle = FontStyle;
  text.color = Color;
  text.resizeTextForBestFit = true;
  text.resizeTextMinSize = 1;
  text.resizeTextMaxSize = 300;
  text.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  text.verticalOverflow = engine::VerticalWrapMode::Truncate;
  auto& outline = object.AddComponent<engine::Outline>();
  outline.effectDistance = OutlineSize;
  outline.effectColor = OutlineColor;
  engine::Ref<engine::RectTransform> rect = object.GetComponent<engine::RectTransform>();
  if (!rect) rect = object.AddComponent<engine::RectTransform>();
  rect->anchoredPosition = {0.0f, 0.0f};
  object.transform().SetLocalPosition({position.x - 0.5f * centerScreen, position.y, 0.0f});
  const float screenHeight = engine::UiScreen::size().y;
  // Scales with the screen height and drops the fraction: at 540 pixels the default 96 becomes 540
  // / 1080 * 96 = 48.
  rect->sizeDelta = {1.0f, std::trunc(screenHeight / kReferenceScreenHeight * static_cast<float>(MessageHeight))};
  auto& message = object.AddComponent<OnScreenMessage>();
  message.StartRoutine(RemoveAfterDuration(object));
}

// Hosted by the text's own message component, so it ends early only with the text itself.
engine::Routine OSMCreator::RemoveAfterDuration(engine::Ref<engine::SceneObject> text) {
  co_await engine::RealSeconds(KORVEX::Messages::MessageEvents::DEFAULT_DURATION);
  engine::Destroy(text);
}

/*
 * Animates a short-lived label with one routine started in Start, which moves, turns and colours
 * it each frame and finally destroys it.
 */
#include "action/fly_text.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"

void FlyText::Awake() { camera_ = engine::Camera::main(); }

void FlyText::Start() { StartRoutine(Float()); }

void FlyText::SetText(const std::string& text, bool emphasize) {
  if (!textMesh) return;
  textMesh->text = text;
  if (emphasize) textMesh->fontSize = 12;
}

void FlyText::SetColor(engine::Color color) {
  if (textMesh) textMesh->color = color;
  // Float sets the label's colour from the gradient every frame, so a colour given to the label
  // alone would soon be overwritten.
  std::vector<engine::GradientColorKey> keys = colorOverTime.ColorKeys();
  if (keys.empty()) return;
  keys.front().color = color;
  keys.back().color = color;
  colorOverTime.SetKeys(std::move(keys), colorOverTime.AlphaKeys());
}

engine::Routine FlyText::Float() {
  // `elapsed` stays below `duration` inside the loop, so the gradient is sampled from 0 up to just
  // under 1, and a duration of 0 never reaches the division.
  for (float elapsed = 0.0f; elapsed < duration; elapsed += engine::Time::deltaTime()) {
    if (camera_) {
      transform().SetLocalRotation(engine::LookRotation(transform().position() - camera_->transform().position()));
    }
    transform().SetPosition(transform().position() + engine::Vector3(0.0f, speed * engine::Time::deltaTime(), 0.0f));
    if (textMesh) textMesh->color = colorOverTime.Evaluate(elapsed / duration);
    co_await engine::NextFrame();
  }
  engine::Destroy(sceneObject());
}

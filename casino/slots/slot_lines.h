#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

class Slot;

// The machine's paylines: one holder per payline under "Lines", each with line renderers along the
// line (and an outline when `strokeWidth` is above 0), drawn both ways. Built when the machine
// starts; shown for the lines played after a change of lines, hidden when a spin starts.
class SlotLines : public engine::Behaviour {
  ENGINE_COMPONENT(SlotLines)

 public:
  bool linesEnabled = true;
  // Depth of the first payline; each further one lies a little nearer.
  float linesZorder = -0.001f;
  // Shader of the lines' material; empty keeps the renderer's default material.
  std::string linesShader;
  float payLineWidth = 0.1f;
  // Extra width of the outline.
  float strokeWidth = 0.075f;
  engine::Color payLineColor1 = engine::Color::White();
  engine::Color payLineColor2 = engine::Color::White();
  engine::Color strokeColor = engine::Color::Black();
  engine::Ref<Slot> slot;
  // One holder per payline, by line number.
  std::vector<engine::Ref<engine::SceneObject>> lineRenderers;
  engine::Ref<engine::SceneObject> lineContainer;

  void Start() override;

  void createPaylines();
  // Shows the holders of lines 0 to upTo - 1 and hides the rest.
  void displayLines(int upTo);
  void hideLines();

 private:
  // World points along payline n, one symbol width beyond the outer reels.
  std::vector<engine::Vector3> createPoints(int n) const;
  void addRenderers(engine::SceneObject& holder, int n, const std::vector<engine::Vector3>& points);
  void addRenderer(engine::SceneObject& holder, int n, const std::vector<engine::Vector3>& points, float width,
                   engine::Color start, engine::Color end);
};

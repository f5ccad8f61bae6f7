#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/text/text_anchor.h"

namespace engine {

class MeshRenderer;

// Text placed in the world. It is drawn by the MeshRenderer on its object (added when the text
// mesh wakes, if the object has none), so that renderer's enabled flag, sorting layer and order
// apply to the text.
class TextMesh final : public Component {
  ENGINE_COMPONENT(TextMesh)

 public:
  TextMesh() = default;

  std::string text;
  int fontSize = 0;  // 0: the font's own size
  Color color = Color::White();
  TextAnchor anchor = TextAnchor::UpperLeft;

  // The renderer that draws the text; absent only once it was destroyed.
  Ref<MeshRenderer> renderer() const;

  void Awake() override;
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/fx/material.h"
#include "engine/math/color.h"
#include "engine/math/color32.h"
#include "engine/text/text_anchor.h"

namespace engine {

class MeshRenderer;

enum class HorizontalAlignment { Left, Center, Right, Justified };
enum class VerticalAlignment { Top, Middle, Bottom };

// How the lines sit in the text's box.
struct TextAlignment {
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Top;
  bool operator==(const TextAlignment&) const = default;
};

// Text placed in the world. It is drawn by the MeshRenderer on its object (added when the text
// mesh wakes, if the object has none), so that renderer's enabled flag, sorting layer and order
// apply to the text; its material is that renderer's shared material (given a plain one at wake
// when it has none), so a keyword turned on there ("OUTLINE_ON") reaches every label sharing it.
// Its mesh is built from the settings below at the render point of each frame in which they
// changed, or at once by ForceMeshUpdate.
class TextMesh final : public Component {
  ENGINE_COMPONENT(TextMesh)

 public:
  TextMesh() = default;

  std::string text;
  std::string font;       // a named font asset; empty: the default font
  int fontSize = 0;       // 0: the font's own size
  bool autoSize = false;  // on: the size is picked to fit the text's box and fontSize is not used
  Color color = Color::White();
  Color32 outlineColor{0, 0, 0, 255};
  float outlineWidth = 0.0f;                  // 0: no outline
  TextAnchor anchor = TextAnchor::UpperLeft;  // where the text's box sits around the object
  TextAlignment alignment;

  // The renderer that draws the text; absent only once it was destroyed.
  Ref<MeshRenderer> renderer() const;
  // None once the renderer was destroyed.
  MaterialPtr sharedMaterial() const;

  void ForceMeshUpdate();
  // How often the mesh was built.
  int meshBuildCount() const { return builds_; }
  // The render point's step: builds the mesh when a setting changed since the last build.
  void BuildIfChanged();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  auto Settings() const {
    return std::tie(text, font, fontSize, autoSize, color, outlineColor, outlineWidth, anchor, alignment);
  }
  using BuiltSettings =
      std::tuple<std::string, std::string, int, bool, Color, Color32, float, TextAnchor, TextAlignment>;

  std::optional<BuiltSettings> built_;
  int builds_ = 0;
};

}  // namespace engine

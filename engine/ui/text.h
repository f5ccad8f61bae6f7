#pragma once

#include <string>

#include "engine/text/text_anchor.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// What every text element stores for a renderer to draw. Rich text is kept as the marked-up
// string ("<color=#EB96F2>WIN</color>"); nothing parses it headless.
class TextGraphic : public Graphic {
 public:
  std::string text;
  std::string font;  // a named font asset
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;
  bool supportRichText = true;
  // With best fit on, a renderer picks the largest size between the two that fits the box.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

 protected:
  TextGraphic() = default;
};

// The toolkit's plain text label.
class Text : public TextGraphic {
  ENGINE_COMPONENT(Text)
};

// The rich-text label: the same settings plus a font material (its glow and outline look).
class RichTextLabel : public TextGraphic {
  ENGINE_COMPONENT(RichTextLabel)

 public:
  std::string fontMaterial;
};

}  // namespace engine

/*
 * Builds the default skin and finds styles by name. The constructor gives the built-in styles a
 * name and an alignment and leaves the rest at GuiStyle's defaults. Lookup tries them before the
 * custom ones, so a custom style sharing a built-in's name is hidden by it.
 */
#include "engine/ui/gui_skin.h"

#include "engine/core/log.h"
#include "engine/text/casing.h"

namespace engine {
namespace {

GuiStyle Style(std::string name, TextAnchor alignment) {
  GuiStyle style;
  style.name = std::move(name);
  style.alignment = alignment;
  return style;
}

}  // namespace

GuiSkin::GuiSkin()
    : box(Style("box", TextAnchor::UpperCenter)),
      label(Style("label", TextAnchor::UpperLeft)),
      button(Style("button", TextAnchor::MiddleCenter)),
      toggle(Style("toggle", TextAnchor::MiddleLeft)),
      textField(Style("textfield", TextAnchor::UpperLeft)),
      horizontalSlider(Style("horizontalslider", TextAnchor::MiddleLeft)),
      window(Style("window", TextAnchor::UpperCenter)),
      scrollView(Style("scrollview", TextAnchor::UpperLeft)) {
  name = "Default";
}

// The reference may point into customStyles, so adding or removing custom styles can leave it
// dangling.
const GuiStyle& GuiSkin::GetStyle(std::string_view styleName) const {
  for (const GuiStyle* style : {&box, &label, &button, &toggle, &textField, &horizontalSlider, &window, &scrollView}) {
    if (EqualsIgnoreCase(style->name, styleName)) return *style;
  }
  for (const GuiStyle& style : customStyles) {
    if (EqualsIgnoreCase(style.name, styleName)) return style;
  }
  static const GuiStyle none;
  // The set compares exact spelling, so "Foo" and "foo" each get their own warning.
  if (warned_.emplace(styleName).second) Log::Warning("The GUI skin {} has no style \"{}\"", name, styleName);
  return none;
}

}  // namespace engine

#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/ui/gui_style.h"

namespace engine {

// The styles of the immediate-mode controls, shared as a data asset. A fresh skin is the
// engine's default look.
class GuiSkin final : public DataAsset {
 public:
  GuiSkin();

  GuiStyle box;
  GuiStyle label;
  GuiStyle button;
  GuiStyle toggle;
  GuiStyle textField;
  GuiStyle horizontalSlider;
  GuiStyle window;
  GuiStyle scrollView;
  std::vector<GuiStyle> customStyles;

  // A built-in style by its name ("box", "label", "button", "toggle", "textfield",
  // "horizontalslider", "window", "scrollview") or a custom one, upper and lower case alike.
  // An unknown name answers a plain unnamed style and logs a warning once per name.
  const GuiStyle& GetStyle(std::string_view name) const;

 private:
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine

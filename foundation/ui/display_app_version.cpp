#include "foundation/ui/display_app_version.h"

#include <string_view>

#include "engine/services/device.h"
#include "engine/text/composite_format.h"

namespace {

constexpr std::size_t kOverrideDigits = 9;

std::string_view Mark(bool isBeta, bool isAlpha) {
  if (isBeta) return "ᵦ";
  if (isAlpha) return "ɑ";
  return "";
}

}  // namespace

void DisplayAppVersion::OnEnable() {
  if (!versionText_) versionText_ = GetComponent<engine::Text>();
}

void DisplayAppVersion::Update() {
  if (versionText_) versionText_->text = "v" + VersionString();
}

std::string DisplayAppVersion::VersionString() const {
  const std::string_view mark = Mark(isBeta, isAlpha);
  if (!overrideAppVersion) return engine::Format("{0}{1}", engine::Device::applicationVersion(), mark);
  const auto value = static_cast<std::int64_t>(versionOverride);
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < kOverrideDigits) digits.insert(0, kOverrideDigits - digits.size(), '0');
  return engine::Format("{0}.{1}.{2}.{3}{4}", digits.substr(0, 1), digits.substr(1, 2), digits.substr(3, 3),
                        digits.substr(6, 3), mark);
}

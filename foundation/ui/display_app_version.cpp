/*
 * Builds the version label from the application version or an override number and writes it to the
 * text each frame, so changed fields show at once.
 */
#include "foundation/ui/display_app_version.h"

#include <string_view>

#include "engine/services/device.h"
#include "engine/text/composite_format.h"

namespace {

constexpr std::size_t kGroupedDigits = 9;

// Beta is tested first because isAlpha starts out true and would otherwise hide it.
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

std::string BuildNumberText(std::int32_t buildNumber) {
  const std::string digits = std::to_string(buildNumber);
  // Negative numbers leave early because the minus sign counts as a character: -12345678 has nine
  // and would be split wrongly.
  if (buildNumber < 0 || digits.size() < kGroupedDigits) return digits;
  return engine::Format("{0}.{1}.{2}.{3}", digits.substr(0, 1), digits.substr(1, 2), digits.substr(3, 3),
                        digits.substr(6, 3));
}

std::string DisplayAppVersion::VersionString() const {
  const std::string_view mark = Mark(isBeta, isAlpha);
  if (!overrideAppVersion) return engine::Format("{0}{1}", engine::Device::applicationVersion(), mark);
  return BuildNumberText(versionOverride) + std::string(mark);
}

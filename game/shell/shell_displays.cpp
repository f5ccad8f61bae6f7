/*
 * Keeps labels and canvases current by checking them at set points of each frame, and plays sounds
 * by child name. DisplayBuildID and AudioBoard each claim a static instance in Awake, so one of
 * each is live; the other behaviours share no state.
 */
#include "game/shell/shell_displays.h"

#include <optional>

#include "engine/core/transform.h"
#include "engine/text/culture.h"
#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"
#include "foundation/kit/claim_instance.h"
#include "foundation/ui/display_app_version.h"

void DisplayBuildID::Awake() {
  // A refused duplicate loses its whole object, so it leaves before looking for a label.
  if (!KORVEX::ClaimInstance(Instance, *this, KORVEX::Refused::Object)) return;
  if (!m_buildIDText) m_buildIDText = GetComponent<engine::Text>();
}

std::string DisplayBuildID::GetVersionFromBuildID() const { return BuildNumberText(m_buildVersionID); }

void DisplayBuildID::Update() {
  if (m_buildIDText) m_buildIDText->text = "v" + GetVersionFromBuildID();
}

void CanvasWatcher::Awake() {
  if (!myCanvas) myCanvas = GetComponent<engine::Canvas>();
  watchCanvases = GetComponentsInChildren<engine::Canvas>(true);
}

void CanvasWatcher::LateUpdate() {
  // Only a change of state goes further. As lastCanvasEnabled starts false, a canvas that is on is
  // merely noted at the first check, and the watched ones are switched off once it goes off.
  if (!myCanvas || myCanvas->enabled() == lastCanvasEnabled) return;
  lastCanvasEnabled = myCanvas->enabled();
  if (lastCanvasEnabled) return;
  for (const engine::Ref<engine::Canvas>& canvas : watchCanvases) {
    if (canvas) canvas->SetEnabled(false);
  }
}

void FormatFloatText::OnPreRender() {
  if (!label_) return;
  if (const std::optional<float> value = engine::TryParseFloat(label_->text)) {
    // Where the culture uses a comma and a point, "1234.5" becomes "1,234.50". The label is the
    // only store of the number, so decimals beyond the second are lost.
    label_->text = engine::ToText(*value, "###,###,###,###,###,##0.00");
  }
}

void FormatIntegerText::OnPreRender() {
  if (!label_) return;
  // Text that does not parse as a 32-bit integer is left as it stands.
  if (const std::optional<std::int32_t> value = engine::TryParseInt32(label_->text)) {
    label_->text = engine::ToText(*value, "###,###,###,###,###,##0");
  }
}

namespace SolvaneGames {

void AudioBoard::Awake() { KORVEX::ClaimInstance(Instance, *this, KORVEX::Refused::Component); }

void AudioBoard::PlaySound(const std::string& clipName) {
  if (clipName.empty()) return;
  const engine::Ref<engine::Transform> child = transform().Find(clipName);
  if (!child) return;
  if (const engine::Ref<engine::AudioSource> source = child->GetComponent<engine::AudioSource>()) source->Play();
}

}  // namespace SolvaneGames

/*
 * Looks up the scene's machine and turns numbers into HUD text. The jackpot culture is passed in
 * by the caller, so one made by JackpotCulture can serve many refreshes.
 */
#include "casino/slots/slot_hud_text.h"

#include <cstddef>

#include "casino/slots/scatters.h"
#include "casino/slots/slot.h"
#include "engine/core/component_of.h"
#include "engine/core/find.h"
#include "engine/text/number_format.h"
#include "game/ui_helpers.h"

engine::Ref<Slot> FindSceneMachine() {
  const engine::Ref<engine::SceneObject> machine = engine::Find(kSceneMachineName);
  return engine::ComponentOf<Slot>(machine);
}

engine::Culture JackpotCulture() {
  const engine::Culture* found = engine::Culture::Find("en-US");
  // A copy is changed, so the culture that was found keeps its own currency decimals.
  engine::Culture culture = found ? *found : engine::Culture::EnglishUnitedStates();
  culture.currency_decimals = 0;
  return culture;
}

void ShowJackpots(const engine::Ref<Scatters>& scatters, const std::array<engine::Ref<engine::Text>, 3>& labels,
                  const engine::Culture& culture) {
  if (!scatters) return;
  // Label i shows counter i, so the order of the array decides which jackpot appears where.
  for (std::size_t i = 0; i < labels.size(); ++i)
    SetLabel(labels[i], engine::ToText(scatters->GetScatter(static_cast<int>(i)), "C", culture));
}

std::string TaggedReadout(const std::string& name, int value) {
  return "<color=#f80>" + name + "</color>: <color=#ff0>" + engine::ToText(value, "N0") + "</color>";
}

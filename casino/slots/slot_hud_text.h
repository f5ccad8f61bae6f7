#pragma once

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "engine/text/culture.h"
#include "engine/ui/text.h"

class Scatters;
class Slot;

// The machine the scene's HUD, buttons and experience keeper work with, found by its object name.
inline constexpr const char* kSceneMachineName = "VuvazUzed";
// Its Slot, or none when the scene has no active object of that name or it carries no machine.
engine::Ref<Slot> FindSceneMachine();

// The "en-US" number format without currency decimals: 100000 in "C" reads $100,000.
engine::Culture JackpotCulture();
// The three progressive counters, in "C" format with that culture; absent labels are skipped.
void ShowJackpots(const engine::Ref<Scatters>& scatters, const std::array<engine::Ref<engine::Text>, 3>& labels,
                  const engine::Culture& culture);
// "<color=#f80>NAME</color>: <color=#ff0>value</color>", the value in the current locale's "N0".
std::string TaggedReadout(const std::string& name, int value);

#pragma once

#include "content/templates/action_templates.h"

namespace content {

// The pick-ups the loot spawners throw, each granting a buff whose meter is the buff meter
// template (made first).
void CreateLootTemplates(ActionTemplates& templates);

}  // namespace content

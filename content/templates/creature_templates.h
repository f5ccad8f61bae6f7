#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace content {

// The species' templates among the resources, as "Creatures/<Name>".
inline constexpr std::string_view kCreatureTemplatesFolder = "Creatures";

// Each species' builder, which makes its template on the given root (a template's root, or a live
// object for tests); listed in creature_template_list.h.
#define CREATURE_TEMPLATE(Name) void Build##Name##Template(engine::SceneObject& root);
#include "content/templates/creature_template_list.h"
#undef CREATURE_TEMPLATE

// Registers every listed species' template with the resources of the current Runtime.
void RegisterCreatureTemplates();
// The registered species' templates in the list's order, each made on first use.
std::vector<engine::Ref<engine::SceneObject>> CreatureTemplates();

}  // namespace content

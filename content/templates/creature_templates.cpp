/*
 * Turns the species list into a table of names and builders that registering and loading both
 * walk, so they agree on every path. RegisterCreatureTemplates has to run before
 * CreatureTemplates.
 */
#include "content/templates/creature_templates.h"

#include <string>

#include "engine/core/resources.h"

namespace content {
namespace {

struct CreatureTemplate {
  const char* name;
  void (*build)(engine::SceneObject& root);
};

// The list's CREATURE_TEMPLATE(Rex) becomes {"Rex", &BuildRexTemplate}, found under
// "Creatures/Rex".
constexpr CreatureTemplate kCreatureTemplates[] = {
#define CREATURE_TEMPLATE(Name) {#Name, &Build##Name##Template},
#include "content/templates/creature_template_list.h"
#undef CREATURE_TEMPLATE
};

std::string PathOf(const CreatureTemplate& entry) { return std::string(kCreatureTemplatesFolder) + "/" + entry.name; }

}  // namespace

void RegisterCreatureTemplates() {
  for (const CreatureTemplate& entry : kCreatureTemplates) {
    engine::Resources::RegisterTemplate(PathOf(entry), entry.build);
  }
}

std::vector<engine::Ref<engine::SceneObject>> CreatureTemplates() {
  std::vector<engine::Ref<engine::SceneObject>> templates;
  for (const CreatureTemplate& entry : kCreatureTemplates) {
    // A template that fails to load is skipped, so the answer can be shorter than the table.
    if (auto made = engine::Resources::Load<engine::SceneObject>(PathOf(entry))) templates.push_back(made);
  }
  return templates;
}

}  // namespace content

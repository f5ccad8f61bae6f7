/*
 * Builds a canvas with a health meter, a kills meter and a buff display. Both meters come from one
 * helper, which wires a filled image and a text label on an inactive object. The caller then sets
 * what differs between them and activates the object, so each meter wakes with its final settings.
 */
#include "content/scenes/arena_hud.h"

#include <string>

#include "action/actors/character_stat_meter.h"
#include "action/buff_display.h"
#include "content/scenes/ui_kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace content {
namespace {

using KORVEX::Actors::CharacterStatMeter;
using ui::Child;
using ui::Label;

// Hands back a meter whose object is still inactive. The caller must set the remaining fields
// first and activate it last; until then it stays hidden.
CharacterStatMeter& HudMeter(engine::SceneObject& hud, const std::string& name,
                             CharacterStatMeter::CharacterStats stat) {
  engine::SceneObject& object = Child(hud, name, false);
  auto& bar = object.AddComponent<engine::Image>();
  bar.type = engine::Image::Type::Filled;
  auto& meter = object.AddComponent<CharacterStatMeter>();
  meter.sourceStat = stat;
  meter.useWorldSpace = false;
  meter.progressMeterType = CharacterStatMeter::ProgressMeterType::Image;
  meter.progressMeterImage = bar;
  meter.textFieldType = CharacterStatMeter::TextFieldType::RichText;
  meter.richTextField = Label(object, "Text");
  return meter;
}

}  // namespace

void BuildArenaHud(engine::Scene& scene) {
  engine::SceneObject& hud = scene.CreateObject("PlayerHud");
  hud.AddComponent<engine::Canvas>();
  CharacterStatMeter& health = HudMeter(hud, "HealthMeter", CharacterStatMeter::CharacterStats::Health);
  // No actor is assigned here, so the meter has to find the player itself.
  health.autoFindPlayer = true;
  health.sceneObject().SetActive(true);
  CharacterStatMeter& kills = HudMeter(hud, "KillsMeter", CharacterStatMeter::CharacterStats::Kills);
  // Kills are shown as a bare number, without an actor as source and without a range or
  // percentage.
  kills.useQuarnActor = false;
  kills.displayMinMaxValues = false;
  kills.displayPercentage = false;
  kills.sceneObject().SetActive(true);
  engine::SceneObject& buffs = Child(hud, "Buffs");
  buffs.AddComponent<BuffDisplay>().buffGrid = Child(buffs, "Grid").transform();
}

}  // namespace content

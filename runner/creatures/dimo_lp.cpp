/*
 * Describes a winged flier to its base class when it starts. Start takes the winged description
 * made from the bones, changes what differs for this species, and hands it to Describe before
 * running the base start. The state rows come from one table that all instances share.
 */
#include "runner/creatures/dimo_lp.h"

#include <memory>
#include <utility>
#include <vector>

#include "runner/creatures/winged_flier.h"

namespace {

std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> DimoRows() {
  // Built on the first call and kept from then on, so the rows must hold nothing that belongs to a
  // single creature.
  static const auto rows = [] {
    WingedRowSettings settings;
    settings.walk = 10.0f;
    settings.run = 40.0f;
    settings.back = 5.0f;
    settings.strafe = 8.0f;
    settings.hoverGrowl = {{"Atk", 2}};
    settings.hoverAttack = {{"Atk", 3}, {"Bite", 8}};
    settings.idleB = {{"Atk", 2}};
    settings.eatB = {{"Bite", 0}};
    return std::make_shared<const std::vector<SpeciesDescription::StateRow>>(WingedRows(settings));
  }();
  return rows;
}

}  // namespace

void DimoLP::Start() {
  using Kind = SpeciesDescription::SoundKind;
  AirDescription air = WingedDescription(*this, {Neck0, Neck1, Neck2, Neck3, Head},
                                         {Tail0, Tail1, Tail2, Tail3, Tail4, Tail5}, WingTurns::Spreading);
  // d refers into air, so every change through it has to come before air is moved into Describe
  // below.
  SpeciesDescription& d = air.species;
  d.prefix = "Dimo";
  d.airGravity = 0.5f;
  d.headMaxX = 64.0f;
  d.rows = DimoRows();
  // Appended rather than assigned, so sounds that WingedDescription has already listed stay in
  // front of these.
  d.sounds.insert(d.sounds.end(),
                  {
                      {"Growl", 0, 1.5f, 1.75f, {Dimo1, Dimo3}, 0.5f, 0.5f},
                      {"Bite", 1, 1.5f, 1.75f, {Bite}, 0.5f, 0.5f},
                      {"Repose", 0, 3.0f, 3.25f, {Idlecarn}, 0.25f, 0.25f},
                      {"Die", 1, 0.8f, 1.0f, {Medsplash, Medstep}, 0.5f, 0.5f, Kind::Die},
                      {"Step", 1, 0.75f, 1.25f, {Waterflush, Smallsplash, Smallstep}, 0.25f, 0.5f, Kind::Step},
                      {"Atk", 0, 1.0f, 1.75f, {Dimo1, Dimo2}, 1.0f, 1.0f, Kind::Plain, {}, 2},
                      {"Food", 0, 3.0f, 3.25f, {Swallow}, 0.1f, 0.1f},
                  });
  d.contactCries = {Dimo1, Dimo2, Dimo3};
  air.flight.glideGain = 50.0f;
  air.flight.glideBase = 100.0f;
  air.flight.fallCry = Dimo2;
  Describe(std::move(air));
  Creature::Start();
}

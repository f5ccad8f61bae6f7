/*
 * Describes giant winged reptiles that walk, hover and glide, told apart by their prefix, three
 * voice clips and whether they growl while gliding. DescribeLikeQuet starts from the shared winged
 * description, adds rows, sounds and flight values and hands the whole to Describe; Start calls it
 * ahead of the base Start.
 */
#include "runner/creatures/quet_lp.h"

#include <utility>

namespace {

std::shared_ptr<const std::vector<SpeciesDescription::StateRow>> QuetRows(bool glideGrowls) {
  const auto build = [](bool growls) {
    WingedRowSettings settings;
    settings.walk = 20.0f;
    settings.run = 100.0f;
    settings.back = 10.0f;
    settings.strafe = 16.0f;
    settings.hoverGrowl = {{"Atk", 3}};
    settings.hoverAttack = {{"Atk", 3}, {"Bite", 7}};
    settings.idleB = {{"Atk", 2}, {"Bite", 5}, {"Bite", 8}, {"Bite", 10}};
    settings.eatB = {{"Step", 0}};
    settings.haltsInSecondDeath = true;
    settings.glideGrowls = growls;
    return std::make_shared<const std::vector<SpeciesDescription::StateRow>>(WingedRows(settings));
  };
  // Both lists are built on the first call, whichever is asked for, and differ only in the gliding
  // growl.
  static const auto growling = build(true);
  static const auto quiet = build(false);
  return glideGrowls ? growling : quiet;
}

}  // namespace

void QuetBody::DescribeLikeQuet(std::string prefix, const engine::AudioClipPtr (&voice)[3], bool glideGrowls) {
  using Kind = SpeciesDescription::SoundKind;
  AirDescription air =
      WingedDescription(*this, {Neck0, Neck1, Neck2, Neck3, Neck4, Neck5, Neck6, Head}, {}, WingTurns::Folding);
  // An alias into air: edits made through it reach Describe, so air must not be moved away before
  // the last of them.
  SpeciesDescription& d = air.species;
  d.prefix = std::move(prefix);
  d.airGravity = 1.0f;
  d.headMaxX = 32.0f;
  d.rows = QuetRows(glideGrowls);
  // These follow the sounds that the winged description brought. PlaySound takes the first entry
  // of a name, so one already there would win over one added here. Atk has two clips and two
  // silent draws: of the draws 0 to 3, 2 and 3 play nothing.
  d.sounds.insert(d.sounds.end(),
                  {
                      {"Growl", 0, 1.0f, 1.25f, {voice[1]}, 1.0f, 1.0f},
                      {"Bite", 1, 1.5f, 1.75f, {Bigstep}, 0.25f, 0.25f},
                      {"Repose", 0, 1.0f, 1.25f, {Idlecarn}, 0.25f, 0.25f},
                      {"Die", 1, 1.0f, 1.25f, {Largesplash, Bigstep}, 1.0f, 1.0f, Kind::Die},
                      {"Step", 1, 0.75f, 1.25f, {Waterflush, Medsplash, Medstep}, 0.25f, 0.5f, Kind::Step},
                      {"Atk", 0, 1.0f, 1.25f, {voice[0], voice[2]}, 1.0f, 1.0f, Kind::Plain, {}, 2},
                      {"Food", 0, 1.0f, 1.25f, {Swallow}, 0.1f, 0.1f},
                  });
  d.contactCries = {voice[0], voice[1], voice[2]};
  air.flight.glideGain = 100.0f;
  air.flight.glideBase = 200.0f;
  air.flight.fallCry = voice[1];
  air.flight.wind = Wind;
  Describe(std::move(air));
}

void QuetLP::Start() {
  DescribeLikeQuet("Quet", {Quet1, Quet2, Quet3}, true);
  Creature::Start();
}

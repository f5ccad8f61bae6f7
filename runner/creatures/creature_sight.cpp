/*
 * Looks for water, plants, carcasses and clear paths by casting rays and reading the terrain's
 * detail map. Candidates for water, grazing and paths must also pass InSight, which ignores the
 * creature's own body. Results go out through SetGoal, targetPosition or a found parameter,
 * depending on the method. Searches and rays are counted on the manager when there is one.
 * FindPath also carries angleAdd from one call to the next, so a blocked creature looks ever
 * wider.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/creature_goals.h"
#include "runner/creatures/manager.h"

namespace {

constexpr engine::Vector3 kUp{0.0f, 1.0f, 0.0f};
constexpr engine::Vector3 kDown{0.0f, -1.0f, 0.0f};
// Degrees between the rays of a water ring, which makes 24 rays per ring.
constexpr float kRingStep = 15.0f;
constexpr float kWidenStep = 5.0f;
constexpr float kWidestSearch = 360.0f;
// The plant search looks at this many detail cells along each axis, centred on the creature.
constexpr int kPlantWindow = 4;
// Taller browsers look for trees along lines of this length.
constexpr float kBrowseLine = 50.0f;
// Creatures up to and including this withers size graze detail plants; taller ones look for trees.
constexpr float kBrowserWithers = 8.0f;

// Null on either side means no match, so callers may pass no object to ignore.
bool PartOf(const engine::Transform* hit, const engine::SceneObject* object) {
  return object != nullptr && hit != nullptr && hit->IsChildOf(object->transform());
}

}  // namespace

bool Creature::CastRay(engine::Vector3 origin, engine::Vector3 direction, float distance, std::int32_t mask,
                       engine::PhysicsHit& hit) const {
  if (main) main->searchCounts.rays += 1;
  return engine::Physics::Raycast(origin, direction, hit, distance, mask);
}

// Takes several hits instead of the first, because the line starts at the creature and may strike
// its own colliders. Any hit that belongs to neither this creature nor the ignored object blocks
// the view.
bool Creature::InSight(engine::Vector3 from, engine::Vector3 to, const engine::SceneObject* ignored) const {
  const engine::Vector3 line = to - from;
  const float length = glm::length(line);
  // Equal points count as visible, and returning here avoids dividing by a zero length below.
  if (length <= 0.0f) return true;
  if (main) main->searchCounts.rays += 1;
  std::array<engine::PhysicsHit, 8> hits;
  const int count = engine::Physics::RaycastNonAlloc(from, line / length, hits, length);
  for (int i = 0; i < count; ++i) {
    const engine::PhysicsHit& hit = hits[static_cast<std::size_t>(i)];
    const engine::Transform* owner = hit.collider ? &hit.collider->transform() : hit.transform.get();
    if (!PartOf(owner, &sceneObject()) && !PartOf(owner, ignored)) return false;
  }
  return true;
}

// Searches in growing rings, so water on a nearer ring wins over water farther out. With a spacing
// of 5 and a range of 12, the rings lie at 5 and 10.
bool Creature::FindWater() {
  if (!main) return false;
  main->searchCounts.searches += 1;
  const engine::Vector3 position = transform().position();
  const engine::Vector3 eyes = WithersPoint(position);
  // The floor of 1 keeps the radius growing; a spacing of 0 would never end the loop.
  const float spacing = std::max(waterRingSpacing, 1.0f);
  for (float radius = spacing; radius <= waterMaxRange; radius += spacing) {
    for (float yaw = 0.0f; yaw < 360.0f; yaw += kRingStep) {
      const engine::Vector3 ring = position + engine::FromEuler(0.0f, yaw, 0.0f) * engine::Vector3(0.0f, 0.0f, radius);
      engine::PhysicsHit hit;
      // Starting one range above and casting down two ranges covers water as far above the
      // creature as below it.
      const engine::Vector3 above(ring.x, position.y + waterMaxRange, ring.z);
      if (!CastRay(above, kDown, 2.0f * waterMaxRange, engine::Physics::kDefaultMask, hit)) continue;
      // The first thing struck must be water, so ground or an object above the water rules the
      // spot out.
      if (!hit.collider || hit.collider->sceneObject().layer() != main->waterLayer) continue;
      // The water itself is ignored because the sight line ends on it.
      if (!InSight(eyes, hit.point, &hit.collider->sceneObject())) continue;
      SetGoal(creature_goals::kToWater, nullptr, hit.point);
      return true;
    }
  }
  return false;
}

// Tries random points ahead until one is in sight. Roaming starts with 45 degrees to either side
// and widens by 5 after each blocked try, so a call starting at zero makes at most 73 tries.
// Fleeing starts at 15 and makes one try per call, leaving the wider angle for the next. Success
// resets the angle; failure leaves targetPosition untouched.
bool Creature::FindPath(bool invert) {
  if (main) main->searchCounts.searches += 1;
  const engine::Vector3 position = transform().position();
  const bool fleeing = invert && targetObject;
  const bool swims = CanSwim && (IsInWater || IsOnWater);
  while (true) {
    const float spread = (fleeing ? 15.0f : 45.0f) + angleAdd;
    // A fleeing creature heads the way its threat faces, not the way it faces itself.
    const float heading = engine::ToEuler(fleeing ? targetObject->transform().rotation() : transform().rotation()).y;
    const float yaw = heading + engine::Random::Range(-spread, spread);
    float sizes = engine::Random::Range(4.0f, 10.0f);
    float pitch = 0.0f;
    if (FliesInTheAir()) {
      sizes = engine::Random::Range(flierPathSizes.x, flierPathSizes.y);
      pitch = engine::Random::Range(flierPathPitch.x, flierPathPitch.y);
    } else if (swims) {
      sizes = fleeing ? engine::Random::Range(10.0f, 20.0f) : engine::Random::Range(4.0f, 15.0f);
      if (LowAltitude && IsOnGround) {
        pitch = 0.0f;
      } else if (IsInWater && !IsOnWater) {
        pitch = engine::Random::Range(-60.0f, 60.0f);
      } else {
        pitch = engine::Random::Range(0.0f, 45.0f);
      }
    }
    engine::Vector3 destination =
        position + engine::FromEuler(pitch, yaw, 0.0f) * engine::Vector3(0.0f, 0.0f, sizes * boxscale.z);
    // Keeps a swimmer's destination from rising above the water level.
    if (swims) destination.y = std::min(destination.y, waterY);
    if (InSight(WithersPoint(position), WithersPoint(destination))) {
      targetPosition = destination;
      angleAdd = 0.0f;
      return true;
    }
    const bool widest = angleAdd >= kWidestSearch;
    angleAdd = std::min(angleAdd + kWidenStep, kWidestSearch);
    // A blocked try clears Move and Idle at once, even if a later try in the same call succeeds.
    if (anm) {
      anm->SetInt("Move", 0);
      anm->SetInt("Idle", 0);
    }
    if (fleeing || widest) return false;
  }
}

// Tall creatures sweep the full circle in one-degree steps at withers height and take the first
// tree hit, which need not be the nearest. found is written only on success.
bool Creature::FindPlantFood(engine::Vector3& found) {
  if (!main || !main->terrain) return false;
  main->searchCounts.searches += 1;
  const engine::Vector3 position = transform().position();
  if (withersSize <= kBrowserWithers) return FindPlantNear(position, found);
  for (int degree = 0; degree < 360; ++degree) {
    engine::PhysicsHit hit;
    const engine::Vector3 direction =
        engine::FromEuler(0.0f, static_cast<float>(degree), 0.0f) * engine::Vector3(0.0f, 0.0f, 1.0f);
    if (CastRay(WithersPoint(position), direction, kBrowseLine, main->treeLayer, hit)) {
      found = hit.point;
      return true;
    }
  }
  return false;
}

// Maps the position to a detail cell, checks a small window around it and returns the centre of
// the first visible planted cell. With extent 200, resolution 100 and origin 0, x = 21 falls in
// cell 10, the window starts at cell 8, and that cell's centre is 17.
bool Creature::FindPlantNear(engine::Vector3 at, engine::Vector3& found) const {
  if (!main || !main->terrain || !main->tdata) return false;
  const std::shared_ptr<const engine::DetailMap>& details = main->terrain->detailMap();
  if (!details) return false;
  const engine::Vector2 extent = main->tdata->size();
  const engine::Vector3 origin = main->terrain->GetPosition();
  const auto cellOf = [](float offset, float length, int resolution) {
    // Flooring keeps a point just before the terrain's edge in cell -1, where truncation would
    // give cell 0.
    return static_cast<int>(std::floor(offset / length * static_cast<float>(resolution)));
  };
  const int cellX = cellOf(at.x - origin.x, extent.x, details->resolutionX());
  const int cellZ = cellOf(at.z - origin.z, extent.y, details->resolutionZ());
  const engine::DetailWindow window =
      details->ReadWindow(cellX - kPlantWindow / 2, cellZ - kPlantWindow / 2, kPlantWindow, kPlantWindow);
  for (int row = 0; row < window.length; ++row) {
    for (int column = 0; column < window.width; ++column) {
      if (window.Total(column, row) == 0) continue;
      engine::Vector3 plant(origin.x + (static_cast<float>(window.originX + column) + 0.5f) /
                                           static_cast<float>(details->resolutionX()) * extent.x,
                            0.0f,
                            origin.z + (static_cast<float>(window.originZ + row) + 0.5f) /
                                           static_cast<float>(details->resolutionZ()) * extent.y);
      // The sampled height is added to the terrain's own base height.
      plant.y = origin.y + main->terrain->SampleHeight(plant);
      if (!InSight(WithersPoint(at), WithersPoint(plant))) continue;
      found = plant;
      return true;
    }
  }
  return false;
}

// Sets targetPosition alone and leaves behavior unchanged. A carcass within one withersSize of the
// head comes first, whatever the diet; plants or trees follow by size.
bool Creature::FindPlayerFood() {
  if (!main) return false;
  main->searchCounts.searches += 1;
  const engine::Vector3 head = HeadPosition();
  for (std::size_t i = 0; i < main->creaturesList.size(); ++i) {
    if (main->creaturesList[i].get() == &sceneObject()) continue;
    const Creature* other = main->ListedCreature(i);
    if (other == nullptr || (!other->IsDead && other->Health > 0.0f)) continue;
    if (glm::distance(head, other->transform().position()) > withersSize) continue;
    targetPosition = other->transform().position();
    return true;
  }
  if (withersSize <= kBrowserWithers) {
    engine::Vector3 plant(0.0f);
    if (!FindPlantNear(transform().position(), plant)) return false;
    targetPosition = plant;
    return true;
  }
  for (const engine::Ref<engine::Collider>& tree : engine::Physics::OverlapSphere(head, withersSize, main->treeLayer)) {
    if (!tree) continue;
    targetPosition = tree->transform().position();
    return true;
  }
  return false;
}

// Height is measured from posY. With flierPathSizes.y at 10 and boxscale.z at 2, it must exceed
// 20.
bool Creature::FliesHigh() const {
  return FliesInTheAir() && transform().position().y - posY > flierPathSizes.y * boxscale.z;
}

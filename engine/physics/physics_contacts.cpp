/*
 * Turns Bullet's contact manifolds into enter, stay and exit events for pairs of colliders and
 * hands them to the world's listener. CollectTouchingPairs builds the current pairs, compares them
 * with those of the last collection, keeps them as `previous` and queues `events`, which
 * DispatchContacts then sends through Deliver. EndContactsOf works outside that cycle: it blanks a
 * collider's entries in `previous` and raises their exits itself. The queue holds indices into
 * `previous` and `ended`, so neither may be reordered between collecting and dispatching.
 */
#include <algorithm>

#include "engine/physics/physics_world_impl.h"

namespace engine {
namespace {

// Bullet keeps points a little apart from the surface; those still count as touching.
constexpr btScalar kTouchingDistance = 0.01f;

// The order of the arguments does not matter: indices 7 and 3, either way round, put 3 in the
// upper half and 7 in the lower.
std::uint64_t PairKey(ColliderId a, ColliderId b) {
  const std::uint64_t low = std::min(a.index, b.index);
  const std::uint64_t high = std::max(a.index, b.index);
  return low << 32 | high;
}

// A pair's points are stored twice, as a sees them and then as b does, so changing sides exchanges
// the halves. With firstPoint 4 and pointCount 2, points 4 and 5 trade places with 6 and 7.
void SwapSides(TouchingPair& pair, std::vector<ContactPoint>& points) {
  std::swap(pair.a, pair.b);
  pair.relativeVelocity = -pair.relativeVelocity;
  pair.impulse = -pair.impulse;
  const auto first = points.begin() + pair.firstPoint;
  std::swap_ranges(first, first + pair.pointCount, first + pair.pointCount);
}

}  // namespace

void PhysicsWorld::Impl::CollectTouchingPairs() {
  touching.clear();
  touchingPoints.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    // Stays -1 when the manifold holds only points that are still apart; such a pair is not
    // touching.
    int first = -1;
    for (int p = 0; p < manifold.getNumContacts() && first < 0; ++p) {
      first = manifold.getContactPoint(p).getDistance() < kTouchingDistance ? p : -1;
    }
    if (first < 0) {
      continue;
    }
    // Each child of a compound gets its own manifold, so one manifold is one collider pair.
    const btManifoldPoint& sample = manifold.getContactPoint(first);
    TouchingPair pair;
    const ColliderRecord* a = Resolve(manifold.getBody0(), sample.m_index0, &pair.a);
    const ColliderRecord* b = Resolve(manifold.getBody1(), sample.m_index1, &pair.b);
    if (a == nullptr || b == nullptr) {
      continue;
    }
    pair.trigger = a->trigger || b->trigger;
    pair.relativeVelocity = VelocityOf(*b) - VelocityOf(*a);
    if (!pair.trigger) {
      pair.firstPoint = static_cast<std::uint32_t>(touchingPoints.size());
      btVector3 impulse(0, 0, 0);
      for (int p = first; p < manifold.getNumContacts(); ++p) {
        const btManifoldPoint& point = manifold.getContactPoint(p);
        if (point.getDistance() < kTouchingDistance) {
          const btVector3 middle = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
          touchingPoints.push_back({FromBullet(middle), FromBullet(point.m_normalWorldOnB), point.getDistance()});
          impulse += point.m_normalWorldOnB * point.getAppliedImpulse();
        }
      }
      // Taken before the mirrored copies are appended, so it counts one side's points only.
      pair.pointCount = static_cast<std::uint32_t>(touchingPoints.size()) - pair.firstPoint;
      for (std::uint32_t p = 0; p < pair.pointCount; ++p) {
        // A copy, because push_back may move the array it came from.
        ContactPoint seenByB = touchingPoints[pair.firstPoint + p];
        seenByB.normal = -seenByB.normal;
        touchingPoints.push_back(seenByB);
      }
      pair.impulse = FromBullet(impulse);
    }
    if (pair.b.index < pair.a.index) {
      SwapSides(pair,
                touchingPoints);  // the older collider hears first, whatever Bullet's order
    }
    touching.push_back(pair);
  }

  for (TouchingPair& pair : touching) {
    const auto found = previousIndex.find(PairKey(pair.a, pair.b));
    TouchingPair* before = found != previousIndex.end() ? &previous[found->second] : nullptr;
    // A pair that turned from collision to trigger, or back, does not match: the old kind gets its
    // exit and the new kind an enter.
    const bool same = before != nullptr && before->a && before->trigger == pair.trigger;
    pair.phase = same ? ContactPhase::Stay : ContactPhase::Enter;
    if (same) {
      before->matched = true;
    }
  }
  events.clear();
  ended.clear();
  for (const TouchingPair& pair : previous) {
    if (pair.a && !pair.matched) {
      // Copied, because `previous` is about to be replaced. Exits are queued ahead of enters and
      // stays.
      ended.push_back(pair);
      events.push_back({ContactPhase::Exit, static_cast<std::uint32_t>(ended.size() - 1)});
    }
  }
  for (std::uint32_t i = 0; i < touching.size(); ++i) {
    events.push_back({touching[i].phase, i});
  }

  // From here the indices queued for enter and stay refer to `previous`.
  previous.swap(touching);
  previousPoints.swap(touchingPoints);
  previousIndex.clear();
  for (std::uint32_t i = 0; i < previous.size(); ++i) {
    previousIndex[PairKey(previous[i].a, previous[i].b)] = i;
  }
}

void PhysicsWorld::Impl::DispatchContacts() {
  // Callbacks may end pairs early (their entries then read as ended) but never reorder them.
  for (std::size_t e = 0; e < events.size(); ++e) {
    const ContactEvent event = events[e];
    if (event.phase == ContactPhase::Exit) {
      Deliver(event.phase, ended[event.pair], false);
    } else {
      // A copy, because a callback may blank this entry while Deliver still reads the pair.
      const TouchingPair pair = previous[event.pair];
      Deliver(event.phase, pair, true);
    }
  }
  events.clear();  // each change is reported once
}

void PhysicsWorld::Impl::EndContactsOf(ColliderId id) {
  // Every entry is blanked before the first callback runs, so ending the same collider again from
  // a callback finds nothing and no exit is raised twice.
  std::vector<TouchingPair> gone;
  for (TouchingPair& pair : previous) {
    if (pair.a == id || pair.b == id) {
      gone.push_back(pair);
      pair.a = {};
      pair.b = {};
    }
  }
  for (const TouchingPair& pair : gone) {
    Deliver(ContactPhase::Exit, pair, false);
  }
}

void PhysicsWorld::Impl::Deliver(ContactPhase phase, const TouchingPair& pair, bool withPoints) {
  ContactListener* listener = world.listener_;
  auto live = [&](ColliderId id) {
    const ColliderRecord* c = Find(id);
    // An exit may concern a collider that has just been disabled, so it only has to exist; enter
    // and stay need it simulated.
    return c != nullptr && (phase == ContactPhase::Exit || c->IsSimulated()) ? c : nullptr;
  };
  for (int side = 0; side < 2 && listener != nullptr; ++side) {
    const ColliderId self = side == 0 ? pair.a : pair.b;
    const ColliderId other = side == 0 ? pair.b : pair.a;
    const ColliderRecord* selfRecord = live(self);
    const ColliderRecord* otherRecord = live(other);
    if (selfRecord == nullptr || otherRecord == nullptr) {
      return;  // an earlier callback removed one of them
    }
    const float sign = side == 0 ? 1.0f : -1.0f;
    ContactView view;
    view.self = self;
    view.other = other;
    view.selfOwner = selfRecord->owner;
    view.otherOwner = otherRecord->owner;
    view.otherBody = otherRecord->body;
    if (withPoints && pair.pointCount > 0) {
      // Side 1 reads the second half: with firstPoint 4 and pointCount 2 it starts at 6. Exits
      // come without points, since theirs may already have been swapped out of previousPoints.
      view.points = std::span<const ContactPoint>(previousPoints.data() + pair.firstPoint + side * pair.pointCount,
                                                  pair.pointCount);
    }
    view.relativeVelocity = pair.relativeVelocity * sign;
    view.impulse = pair.impulse * sign;
    if (pair.trigger) {
      listener->OnTrigger(phase, view);
    } else {
      listener->OnCollision(phase, view);
    }
  }
}

}  // namespace engine

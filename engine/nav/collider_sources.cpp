/*
 * Turns the scene's fixed, solid colliders into triangle lists in world space, one source per
 * collider, as input for a navigation mesh. CollectColliderSources filters the colliders and gives
 * each a fresh Surface. AddShape picks a builder by the collider's concrete type and fills the
 * surface in the object's frame, with scale already applied. Only then are the vertices rotated
 * and moved, and the area is set last. Nothing is kept between calls.
 */
#include "engine/nav/collider_sources.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>
#include <utility>

#include "engine/core/find.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/height_field.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/terrain_collider.h"
#include "engine/nav/nav_mesh_modifier.h"

namespace engine {
namespace {

// Each segment spans 30 degrees. Vertices lie on the true surface, so the flat faces between them
// run slightly inside it.
constexpr int kRoundSegments = 12;  // around a sphere's or capsule's axis
constexpr int kCapRings = 3;        // from a cap's rim to its pole

// Collects triangles in the collider's own (scaled) frame.
class Surface {
 public:
  // Returns the new vertex's index, which Triangle expects.
  int Vertex(Vector3 v) {
    source.vertices.push_back(v);
    return static_cast<int>(source.vertices.size()) - 1;
  }
  void Triangle(int a, int b, int c) { source.indices.insert(source.indices.end(), {a, b, c}); }
  // Turns every triangle to face away from `inside`, a point within the convex shape.
  void FaceOutward(Vector3 inside) {
    // Indices come in threes. The cross product is the face normal for the current winding; if it
    // points back towards `inside`, swapping two corners reverses it. This holds only for convex
    // shapes, so meshes and height fields keep their own winding.
    for (std::size_t i = 0; i < source.indices.size(); i += 3) {
      const Vector3& a = source.vertices[static_cast<std::size_t>(source.indices[i])];
      const Vector3& b = source.vertices[static_cast<std::size_t>(source.indices[i + 1])];
      const Vector3& c = source.vertices[static_cast<std::size_t>(source.indices[i + 2])];
      if (glm::dot(glm::cross(b - a, c - a), a - inside) < 0.0f) std::swap(source.indices[i + 1], source.indices[i + 2]);
    }
  }

  NavMeshBuildSource source;
};

void AddBox(Surface& surface, Vector3 center, Vector3 size) {
  // A negative size describes the same box.
  const Vector3 half = glm::abs(size) * 0.5f;
  int corner[8];
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i choose the side in x, y and z: corner 5 (binary 101) is +x, -y, +z.
    corner[i] = surface.Vertex(center + half * Vector3(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f));
  }
  // Each face as two triangles over its four corners.
  constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  // The corners of a face are listed around its edge, so both triangles share the diagonal from
  // the first to the third. Their winding is mixed until FaceOutward runs.
  for (const auto& face : kFaces) {
    surface.Triangle(corner[face[0]], corner[face[1]], corner[face[2]]);
    surface.Triangle(corner[face[0]], corner[face[2]], corner[face[3]]);
  }
  surface.FaceOutward(center);
}

// A capsule along local axis `axis` (a sphere when `halfLength` is 0): rings of vertices from
// pole to pole, joined by bands of triangles.
void AddCapsule(Surface& surface, Vector3 center, float radius, float halfLength, int axis) {
  // The two cross axes follow `axis` cyclically: for axis 1 they are z, then x.
  const auto point = [&](float along, float across, float angle) {
    Vector3 p(0.0f);
    p[axis] = along;
    p[(axis + 1) % 3] = across * std::cos(angle);
    p[(axis + 2) % 3] = across * std::sin(angle);
    return center + p;
  };
  std::vector<std::pair<float, float>> rings;  // (along the axis, ring radius)
  // Lower cap, from near the pole to the rim: latitudes 60, 30 and 0 degrees. The pole is a single
  // vertex added separately.
  for (int i = 1; i <= kCapRings; ++i) {
    const float latitude = std::numbers::pi_v<float> * 0.5f * static_cast<float>(kCapRings - i) / kCapRings;
    rings.emplace_back(-halfLength - radius * std::sin(latitude), radius * std::cos(latitude));
  }
  // A sphere's two rims coincide, so the upper cap skips its own and avoids a band of zero height.
  // A capsule has 6 rings, a sphere 5.
  for (int i = halfLength > 0.0f ? 0 : 1; i < kCapRings; ++i) {
    const float latitude = std::numbers::pi_v<float> * 0.5f * static_cast<float>(i) / kCapRings;
    rings.emplace_back(halfLength + radius * std::sin(latitude), radius * std::cos(latitude));
  }
  const int bottom = surface.Vertex(point(-halfLength - radius, 0.0f, 0.0f));
  std::vector<int> previous;
  for (const auto& [along, across] : rings) {
    std::vector<int> ring;
    for (int s = 0; s < kRoundSegments; ++s) {
      ring.push_back(surface.Vertex(point(along, across, 2.0f * std::numbers::pi_v<float> * s / kRoundSegments)));
    }
    for (int s = 0; s < kRoundSegments; ++s) {
      // Wraps to 0 after the last segment, closing the ring.
      const int next = (s + 1) % kRoundSegments;
      // The first ring fans out from the bottom pole; each later one joins the ring before it with
      // two triangles per segment.
      if (previous.empty()) {
        surface.Triangle(bottom, ring[s], ring[next]);
      } else {
        surface.Triangle(previous[s], ring[s], ring[next]);
        surface.Triangle(previous[s], ring[next], previous[next]);
      }
    }
    previous = std::move(ring);
  }
  const int top = surface.Vertex(point(halfLength + radius, 0.0f, 0.0f));
  // `previous` now holds the topmost ring.
  for (int s = 0; s < kRoundSegments; ++s) surface.Triangle(previous[s], top, previous[(s + 1) % kRoundSegments]);
  surface.FaceOutward(center);
}

void AddMesh(Surface& surface, const TriangleMesh& mesh, Vector3 scale) {
  // Every vertex is added in order to an empty surface, so the mesh's own indices stay valid.
  for (const Vector3& v : mesh.vertices) surface.Vertex(v * scale);
  surface.source.indices = mesh.indices;
}

// The same cells and diagonals as the height-field collider.
void AddHeightField(Surface& surface, const HeightField& field, Vector3 scale) {
  const int columns = field.samplesX();
  const int rows = field.samplesZ();
  // Samples sit on cell corners, so 5 columns span 4 cells; at least two samples are needed each
  // way. The y of size() is the extent along z.
  const float cellX = field.size().x / static_cast<float>(columns - 1);
  const float cellZ = field.size().y / static_cast<float>(rows - 1);
  for (int z = 0; z < rows; ++z) {
    for (int x = 0; x < columns; ++x) {
      const float height = field.heights()[static_cast<std::size_t>(z * columns + x)];
      surface.Vertex(Vector3(static_cast<float>(x) * cellX, height, static_cast<float>(z) * cellZ) * scale);
    }
  }
  for (int z = 0; z + 1 < rows; ++z) {
    for (int x = 0; x + 1 < columns; ++x) {
      const int at = z * columns + x;
      // Both triangles are wound so that the cross product of their edges points up (+y).
      surface.Triangle(at, at + columns, at + 1);
      surface.Triangle(at + 1, at + columns, at + columns + 1);
    }
  }
}

// The collider's surface in its object's frame with the object's scale applied, as the physics
// layer scales each shape.
bool AddShape(Surface& surface, const Collider& collider, Vector3 scale) {
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    AddBox(surface, box->center() * scale, box->size() * scale);
  } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    // The largest scale factor applies to the whole radius, so the sphere stays round: radius 0.5
    // under scale (1, 2, 3) becomes 1.5.
    AddCapsule(surface, sphere->center() * scale, std::max(0.0f, sphere->radius()) * std::max({scale.x, scale.y, scale.z}),
               0.0f, 1);
  } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    const int axis = std::clamp(capsule->direction(), 0, 2);
    const float radius = std::max(0.0f, capsule->radius()) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // The height includes both caps. With height 2, radius 0.5 and scale (1, 2, 1), this gives 2 -
    // 0.5 = 1.5. A capsule no taller than its diameter gets 0 and becomes a sphere.
    const float halfLength = std::max(0.0f, capsule->height() * scale[axis] * 0.5f - radius);
    AddCapsule(surface, capsule->center() * scale, radius, halfLength, axis);
  } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider); mesh && mesh->sharedMesh()) {
    AddMesh(surface, *mesh->sharedMesh(), scale);
  } else if (const auto* terrain = dynamic_cast<const TerrainCollider*>(&collider); terrain && terrain->terrainData()) {
    AddHeightField(surface, *terrain->terrainData(), scale);
  } else {
    // Also reached by a mesh or terrain collider with no data assigned; the caller then skips it.
    return false;
  }
  return true;
}

int AreaOf(const Collider& collider) {
  // The first enabled modifier in the returned order decides; disabled ones are passed over.
  for (const Ref<NavMeshModifier>& modifier : collider.GetComponentsInParent<NavMeshModifier>()) {
    if (modifier->enabled()) return modifier->area;
  }
  return kWalkableArea;
}

}  // namespace

std::vector<NavMeshBuildSource> CollectColliderSources() {
  std::vector<NavMeshBuildSource> sources;
  for (const Ref<Collider>& found : FindObjectsOfType<Collider>()) {
    const Collider& collider = *found;
    // Triggers are not solid, and colliders on a rigidbody or a character can move after the
    // sources are collected.
    if (!collider.enabled() || collider.isTrigger() || collider.attachedRigidbody() ||
        dynamic_cast<const CharacterController*>(&collider) != nullptr) {
      continue;
    }
    const Transform& transform = collider.transform();
    Surface surface;
    // The absolute scale keeps radii from turning negative and stops a mirrored axis from
    // reversing the winding.
    if (!AddShape(surface, collider, glm::abs(transform.lossyScale()))) continue;
    const Vector3 position = transform.position();
    const Quaternion rotation = transform.rotation();
    // Scale is already in the vertices, so only rotation and then translation remain.
    for (Vector3& v : surface.source.vertices) v = position + rotation * v;
    surface.source.area = AreaOf(collider);
    sources.push_back(std::move(surface.source));
  }
  return sources;
}

}  // namespace engine

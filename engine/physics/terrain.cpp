/*
 * Answers height and normal queries by turning a world point into an offset from the terrain's
 * position and asking the shared height field. Copies share the same field and detail map.
 */
#include "engine/physics/terrain.h"

#include "engine/physics/physics_module.h"

namespace engine {

Terrain::Terrain() : module_(&PhysicsModule::Current()) {}

Terrain::Terrain(const Terrain& other)
    : Behaviour(other), module_(other.module_), data_(other.data_), details_(other.details_) {}

// The module must outlive the terrain, as this calls into it.
Terrain::~Terrain() { module_->Forget(*this); }

Ref<Terrain> Terrain::activeTerrain() { return PhysicsModule::Current().activeTerrain(); }

float Terrain::SampleHeight(Vector3 worldPosition) const {
  if (!data_) {
    return 0.0f;
  }
  // With the terrain at x 100, a point at x 105 reads the field at x 5.
  const Vector3 local = worldPosition - GetPosition();
  return data_->SampleHeight(local.x, local.z);
}

Vector3 Terrain::SampleNormal(Vector3 worldPosition) const {
  if (!data_) {
    return {0.0f, 1.0f, 0.0f};
  }
  const Vector3 local = worldPosition - GetPosition();
  return data_->SampleNormal(local.x, local.z);
}

}  // namespace engine

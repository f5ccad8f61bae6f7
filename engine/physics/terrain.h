#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/physics/height_field.h"

namespace engine {

class PhysicsModule;

// A height field placed at its object's position (terrains neither turn nor scale); a
// TerrainCollider on the same object gives it a surface to stand on.
class Terrain final : public Behaviour {
  ENGINE_COMPONENT(Terrain)

 public:
  Terrain();
  Terrain(const Terrain& other);
  ~Terrain() override;

  // The earliest enabled terrain of the current Runtime that is still enabled.
  static Ref<Terrain> activeTerrain();

  const std::shared_ptr<const HeightField>& terrainData() const { return data_; }
  void SetTerrainData(std::shared_ptr<const HeightField> data) { data_ = std::move(data); }
  Vector3 GetPosition() const { return transform().position(); }
  // The surface height under a world point, measured from the terrain's own height; 0 without
  // data. Points beyond the grid read its nearest edge.
  float SampleHeight(Vector3 worldPosition) const;

 private:
  PhysicsModule* module_;
  std::shared_ptr<const HeightField> data_;
};

}  // namespace engine

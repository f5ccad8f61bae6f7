#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/physics/detail_map.h"
#include "engine/physics/height_field.h"

namespace engine {

class PhysicsModule;

// A height field placed at its object's position (terrains neither turn nor scale); a
// TerrainCollider on the same object gives it a surface to stand on. Its detail map, when it has
// one, spreads plants over the same size.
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
  const std::shared_ptr<const DetailMap>& detailMap() const { return details_; }
  void SetDetailMap(std::shared_ptr<const DetailMap> details) { details_ = std::move(details); }
  Vector3 GetPosition() const { return transform().position(); }
  // The surface under a world point: its height measured from the terrain's own height, and its
  // upward normal; 0 and straight up without data. Points beyond the grid read its nearest edge.
  float SampleHeight(Vector3 worldPosition) const;
  Vector3 SampleNormal(Vector3 worldPosition) const;

 private:
  PhysicsModule* module_;
  std::shared_ptr<const HeightField> data_;
  std::shared_ptr<const DetailMap> details_;
};

}  // namespace engine

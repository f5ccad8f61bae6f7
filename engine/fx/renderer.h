#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/fx/renderer_materials.h"
#include "engine/math/bounds.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// What draws an object: its materials, its box in the world, its sorting. Whether any camera
// sees it is worked out at each frame's render point; when that changes the object gets the
// named message "OnBecameVisible" or "OnBecameInvisible" (no receiver needed).
class Renderer : public Behaviour {
 public:
  // The box around what it draws, in the object's local space, and that box in the world.
  Bounds localBounds{Vector3{0.0f}, Vector3{1.0f}};
  virtual Bounds bounds() const;
  // False while it has nothing to draw, so that no camera sees it.
  virtual bool hasGeometry() const { return true; }
  bool isVisible() const { return visible_; }

  MaterialPtr sharedMaterial() const;
  void SetSharedMaterial(MaterialPtr material) { materials_.SetShared({std::move(material)}); }
  const std::vector<MaterialPtr>& sharedMaterials() const { return materials_.shared(); }
  void SetSharedMaterials(std::vector<MaterialPtr> materials) { materials_.SetShared(std::move(materials)); }
  // Its own copy of the first material, made on first use (see RendererMaterials).
  MaterialPtr material() { return materials_.Instance(); }
  void SetMaterial(MaterialPtr material) { materials_.SetInstance(std::move(material)); }
  const std::vector<MaterialPtr>& materials() { return materials_.Instances(); }

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;

  // The render point's visibility pass.
  void SetVisible(bool visible);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Renderer() = default;
  Renderer(const Renderer&) = default;

  // A box in the object's local space as a box in the world around it.
  Bounds ToWorld(const Bounds& local) const;

 private:
  RendererMaterials materials_;
  bool visible_ = false;
};

// With a MeshFilter on its object it draws that filter's mesh: its box is the mesh's, and
// without a mesh or without triangles it draws nothing. Without a filter its localBounds stand
// for what it draws.
class MeshRenderer final : public Renderer {
  ENGINE_COMPONENT(MeshRenderer)

 public:
  MeshRenderer() = default;

  Bounds bounds() const override;
  bool hasGeometry() const override;
};

}  // namespace engine

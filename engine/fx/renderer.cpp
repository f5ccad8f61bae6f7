/*
 * Works out world boxes, visibility messages and registration for renderers. Both bounds methods
 * end in ToWorld, each handing it a local box. OnEnable and OnDisable keep FxModule's list in step
 * with the enabled state, and SetVisible sends a message only when visible_ really changes.
 */
#include "engine/fx/renderer.h"

#include "engine/core/scene_object.h"
#include "engine/fx/fx_module.h"
#include "engine/fx/mesh_filter.h"

namespace engine {

Bounds Renderer::ToWorld(const Bounds& local) const {
  Matrix4x4 toWorld = transform().localToWorldMatrix();
  Bounds world =
      Bounds::FromMinMax(Vector3(toWorld * Vector4(local.Min(), 1.0f)), Vector3(toWorld * Vector4(local.Min(), 1.0f)));
  // Corner 0 is the starting box; bits 0, 1 and 2 pick the maximum x, y and z, so corner 5 is
  // (max, min, max). All eight are needed because a rotation can make any of them the outermost.
  for (int corner = 1; corner < 8; ++corner) {
    Vector3 point{corner & 1 ? local.Max().x : local.Min().x, corner & 2 ? local.Max().y : local.Min().y,
                  corner & 4 ? local.Max().z : local.Min().z};
    world.Encapsulate(Vector3(toWorld * Vector4(point, 1.0f)));
  }
  return world;
}

Bounds Renderer::bounds() const { return ToWorld(localBounds); }

Bounds MeshRenderer::bounds() const {
  Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  if (!filter) return Renderer::bounds();
  return ToWorld(filter->sharedMesh ? filter->sharedMesh->bounds() : Bounds{});
}

bool MeshRenderer::hasGeometry() const {
  Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  return !filter || (filter->sharedMesh && !filter->sharedMesh->triangles().empty());
}

MaterialPtr Renderer::sharedMaterial() const {
  return materials_.shared().empty() ? nullptr : materials_.shared().front();
}

void Renderer::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  SendMessage(visible ? "OnBecameVisible" : "OnBecameInvisible", SendMessageOptions::DontRequireReceiver);
}

void Renderer::OnEnable() {
  visible_ = false;  // until the next render point says otherwise; a copy starts unseen too
  FxModule::Current().renderers.Add(*this);
}

void Renderer::OnDisable() {
  FxModule::Current().renderers.Remove(*this);
  // Goes through SetVisible so that an object seen until now still gets its "OnBecameInvisible".
  SetVisible(false);
}

}  // namespace engine

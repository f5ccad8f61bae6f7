#include "engine/fx/renderer.h"

#include "engine/core/scene_object.h"
#include "engine/fx/fx_module.h"

namespace engine {

Bounds Renderer::bounds() const {
  Matrix4x4 toWorld = transform().localToWorldMatrix();
  Bounds world = Bounds::FromMinMax(Vector3(toWorld * Vector4(localBounds.Min(), 1.0f)),
                                    Vector3(toWorld * Vector4(localBounds.Min(), 1.0f)));
  for (int corner = 1; corner < 8; ++corner) {
    Vector3 local{corner & 1 ? localBounds.Max().x : localBounds.Min().x,
                  corner & 2 ? localBounds.Max().y : localBounds.Min().y,
                  corner & 4 ? localBounds.Max().z : localBounds.Min().z};
    world.Encapsulate(Vector3(toWorld * Vector4(local, 1.0f)));
  }
  return world;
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
  SetVisible(false);
}

}  // namespace engine

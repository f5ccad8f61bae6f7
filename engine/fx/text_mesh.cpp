#include "engine/fx/text_mesh.h"

#include "engine/core/scene_object.h"
#include "engine/fx/renderer.h"

namespace engine {

Ref<MeshRenderer> TextMesh::renderer() const { return GetComponent<MeshRenderer>(); }

void TextMesh::Awake() {
  if (!renderer()) sceneObject().AddComponent<MeshRenderer>();
}

}  // namespace engine

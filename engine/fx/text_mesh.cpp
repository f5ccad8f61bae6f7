/*
 * Registers a text mesh with FxModule while it is enabled and counts a build whenever its settings
 * differ from those last built. ForceMeshUpdate counts one even when nothing changed.
 */
#include "engine/fx/text_mesh.h"

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/fx/fx_module.h"
#include "engine/fx/renderer.h"

namespace engine {

Ref<MeshRenderer> TextMesh::renderer() const { return GetComponent<MeshRenderer>(); }

MaterialPtr TextMesh::sharedMaterial() const {
  Ref<MeshRenderer> drawing = renderer();
  return drawing ? drawing->sharedMaterial() : nullptr;
}

void TextMesh::ForceMeshUpdate() {
  // Settings() only ties references to the fields; storing it in built_ copies their values, so
  // later edits show up as a difference.
  built_ = Settings();
  ++builds_;
}

void TextMesh::BuildIfChanged() {
  if (!built_ || *built_ != Settings()) ForceMeshUpdate();
}

void TextMesh::Awake() {
  Ref<MeshRenderer> drawing = renderer();
  if (!drawing) drawing = sceneObject().AddComponent<MeshRenderer>();
  if (!drawing->sharedMaterial()) drawing->SetSharedMaterial(std::make_shared<Material>("Text", "Text"));
}

void TextMesh::OnEnable() { FxModule::Current().textMeshes.Add(*this); }

void TextMesh::OnDisable() { FxModule::Current().textMeshes.Remove(*this); }

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/human_body_bones.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {

class Component;
class Transform;

// The rest pose of an avatar's bones under an animator's object: each bone's local placement when
// the animator started, or when it first stepped with an avatar given later. Clips carry no bone curves, so posing puts
// every bone back to rest and turns that game code adds after the animation step never pile up from frame to frame.
class SkeletonPose {
 public:
  // Finds the bones of `avatar` among the descendants of `animator`'s object and, for an avatar
  // it has not seen, captures their rest pose; a copy of an animator keeps the rest pose it was
  // copied with and only finds its own bones. Names with no transform are warned about once.
  void Bind(const std::shared_ptr<const Avatar>& avatar, const Component& animator);
  // Puts every bound bone back to its rest pose; bones destroyed since are skipped.
  void Apply() const;

 private:
  struct Bone {
    std::string name;
    Ref<Transform> transform;
    Vector3 localPosition{0.0f};
    Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale{1.0f};
  };

  void Find(const Component& animator);

  std::shared_ptr<const Avatar> avatar_;
  Ref<Transform> boundTo_;  // the animator's transform whose descendants the bones are
  std::vector<Bone> bones_;
};

}  // namespace engine

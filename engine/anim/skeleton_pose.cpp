/*
 * Remembers the local placement of an avatar's bones and writes it back on each Apply. Bind does
 * nothing when avatar and animator are unchanged, only finds the bones again for the same avatar
 * under another animator, and rebuilds the list and captures the rest pose for a new avatar.
 */
#include "engine/anim/skeleton_pose.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine {

void SkeletonPose::Bind(const std::shared_ptr<const Avatar>& avatar, const Component& animator) {
  const bool sameAvatar = avatar == avatar_;
  if (sameAvatar && boundTo_.get() == &animator.transform()) return;
  boundTo_ = Ref<Transform>(animator.transform());
  if (!sameAvatar) {
    avatar_ = avatar;
    bones_.clear();
    auto list = [this](const std::string& name) {
      // A name in both the skeleton and the bone map gets one entry, so it is posed and warned
      // about once.
      if (std::ranges::none_of(bones_, [&](const Bone& listed) { return listed.name == name; }))
        bones_.emplace_back().name = name;
    };
    if (avatar) {
      std::ranges::for_each(avatar->skeleton, list);
      for (const auto& [bone, name] : avatar->boneNames) list(name);
    }
  }
  // Must come before the capture below, which reads the transforms found here.
  Find(animator);
  // The captured pose is kept here, since the new animator's bones may already be turned away from
  // rest.
  if (sameAvatar) return;
  for (Bone& bone : bones_) {
    if (!bone.transform) continue;
    bone.localPosition = bone.transform->localPosition();
    bone.localRotation = bone.transform->localRotation();
    bone.localScale = bone.transform->localScale();
  }
}

void SkeletonPose::Find(const Component& animator) {
  const std::vector<Ref<Transform>> below = animator.GetComponentsInChildren<Transform>(true);
  for (Bone& bone : bones_) {
    // The animator's own transform is the root that root motion moves, never a bone.
    auto found = std::ranges::find_if(below, [&](const Ref<Transform>& candidate) {
      return candidate.get() != &animator.transform() && candidate->sceneObject().name() == bone.name;
    });
    // A name without a match clears the old reference, and Apply then skips that bone.
    bone.transform = found == below.end() ? Ref<Transform>() : *found;
    if (!bone.transform) Log::Warning("{}: the avatar's bone \"{}\" is not under its object", animator, bone.name);
  }
}

void SkeletonPose::Apply() const {
  for (const Bone& bone : bones_) {
    if (!bone.transform) continue;
    bone.transform->SetLocalPosition(bone.localPosition);
    bone.transform->SetLocalRotation(bone.localRotation);
    bone.transform->SetLocalScale(bone.localScale);
  }
}

}  // namespace engine

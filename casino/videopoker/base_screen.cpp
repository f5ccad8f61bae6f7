/*
 * Creates a screen's root from its template, indexes the objects in it by name and closes it
 * through the screen manager. The constructor makes the root and looks up its components, OnLoaded
 * then plays the opening animation and builds the index, and Close stores the result before the
 * manager removes the screen. Lookups and triggers tolerate a root or animator that was never
 * made.
 */
#include "casino/videopoker/base_screen.h"

#include "casino/videopoker/screen_manager.h"
#include "casino/videopoker/video_poker_core.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "foundation/utils/scene_object_utils.h"

namespace Game::Scripts::UI::Screens {
namespace {

// Visits a node before its children and keeps the first object met under a name, since try_emplace
// does not replace. With two objects named A, the earlier one stays in the index and A is added to
// the duplicates.
void Index(engine::Transform& node, std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>>& elements,
           std::set<std::string, std::less<>>& duplicates) {
  engine::SceneObject& object = node.sceneObject();
  if (!elements.try_emplace(object.name(), object).second) duplicates.insert(object.name());
  for (int child = 0; child < node.childCount(); ++child) Index(node.GetChild(child), elements, duplicates);
}

}  // namespace

BaseScreen::BaseScreen(std::string_view templateResource) {
  if (!engine::Resources::Load<engine::SceneObject>(templateResource)) {
    engine::Log::Error("The screen template {} is missing", templateResource);
    return;
  }
  root_ = SceneObjectUtils::CreateGameObject(templateResource);
  recTransform_ = root_->GetComponent<engine::RectTransform>();
  screenAnimator_ = root_->GetComponent<engine::Animator>();
}

void BaseScreen::OnLoaded() {
  if (screenAnimator_) screenAnimator_->Play("show");
  if (root_) Index(root_->transform(), elements_, duplicates_);
}

void BaseScreen::Close(std::any modalResult) {
  modalResult_ = std::move(modalResult);
  if (ScreenManager* manager = ScreenManager::Instance()) manager->RemoveScreen(*this);
}

engine::Ref<engine::SceneObject> BaseScreen::GetElement(std::string_view name) const {
  const auto found = elements_.find(name);
  // The reference is tested too, so an entry that no longer refers to an object counts as missing.
  if (found != elements_.end() && found->second) return found->second;
  engine::Log::Error("Could not find SceneObject named {} in {}", name, root_ ? root_->name() : std::string("NULL"));
  return {};
}

engine::Ref<engine::Transform> BaseScreen::transform() const {
  return root_ ? engine::Ref<engine::Transform>(root_->transform()) : engine::Ref<engine::Transform>();
}

engine::Ref<engine::SceneObject> BaseScreen::Child(std::string_view name) const {
  return SceneObjectUtils::FindChildByName(root_, name);
}

void BaseScreen::SetTrigger(std::string_view trigger) const {
  if (screenAnimator_) screenAnimator_->SetTrigger(trigger);
}

void BaseScreen::CloseLater(float seconds) {
  const engine::Ref<Components::VideoPokerCore> core = Components::VideoPokerCore::Instance();
  if (!core) return;
  core->GameStartCoroutine(core->Wait(seconds, [screen = weak_from_this()] {
    // The qualified call bypasses any override of Close, so a derived close that ends in
    // CloseLater is not entered again.
    if (const auto alive = screen.lock()) alive->BaseScreen::Close({});
  }));
}

}  // namespace Game::Scripts::UI::Screens

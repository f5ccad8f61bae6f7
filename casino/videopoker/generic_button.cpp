/*
 * Turns clicks on a scene button into handler calls, with a check at press time that the wrapper
 * still exists and is enabled. Intialize finds the components and registers through OnClick, so it
 * has to run before presses do anything; disabling changes a flag and the image's alpha and leaves
 * the listener in place.
 */
#include "casino/videopoker/generic_button.h"

#include "casino/videopoker/audio_manager.h"
#include "casino/videopoker/constants.h"
#include "foundation/utils/scene_object_utils.h"

namespace Game::Scripts::UI::Widgets {
namespace {

void SetAlpha(const engine::Ref<engine::RawImage>& image, float alpha) {
  if (image) image->color.a = alpha;
}

}  // namespace

void GenericButton::OnClick(std::function<void(GenericButton&)> handler) {
  if (!button_) return;
  // weak_from_this needs a shared owner already in place, so this cannot work from a constructor.
  // The lock keeps the wrapper alive while the handler runs, even if the handler closes its
  // screen.
  button_->onClick.AddListener(*button_, [self = weak_from_this(), handler = std::move(handler)] {
    if (const auto alive = self.lock()) handler(*alive);
  });
}

void GenericButton::Intialize(std::function<void()> onPressed, std::string_view) {
  if (!root_) return;
  animator_ = root_->GetComponent<engine::Animator>();
  // Must be set before OnClick, which returns without registering when there is no button.
  button_ = root_->GetComponent<engine::Button>();
  if (!onPressed) return;
  OnClick([onPressed = std::move(onPressed)](GenericButton& self) {
    if (!self.enabled_) return;
    if (self.animator_) self.animator_->Play(self.pressedTransition_);
    onPressed();
    Audio::AudioManager::Play(Constants::GameSounds::POKER_CHIP_1);
  });
}

void GenericButton::SetButtonImage(const engine::Ref<engine::RawImage>& image) {
  if (image) buttonImage_ = image;
}

void GenericButton::DisableButton() {
  SetAlpha(buttonImage_, 0.5f);
  enabled_ = false;
}

void GenericButton::EnableButton() {
  SetAlpha(buttonImage_, 1.0f);
  enabled_ = true;
}

ToggleButton::ToggleButton(engine::Ref<engine::SceneObject> iconObject) : GenericButton(std::move(iconObject)) {
  on_ = SceneObjectUtils::FindChildByName(root_, "On");
  off_ = SceneObjectUtils::FindChildByName(root_, "Off");
}

void ToggleButton::Intialize(std::function<void()> onPressed, std::string_view) {
  if (!root_) return;
  button_ = root_->GetComponent<engine::Button>();
  OnClick([onPressed = std::move(onPressed)](GenericButton& self) {
    // An empty handler is checked at press time here, whereas the base class does not register one
    // at all.
    if (self.Enabled() && onPressed) onPressed();
  });
}

void ToggleButton::Toggle(bool torf) {
  if (on_) on_->SetActive(torf);
  if (off_) off_->SetActive(!torf);
  toggleStatus_ = torf;
}

}  // namespace Game::Scripts::UI::Widgets

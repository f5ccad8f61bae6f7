/*
 * Small menu behaviours that work independently of one another. Three of them hook a handler to
 * the button on their own object in Awake, SetActive acts when its method is called, and
 * FormSubmitButton works out its button's state afresh every frame.
 */
#include "game/shell/shell_buttons.h"

#include <algorithm>
#include <cctype>

#include "engine/core/find.h"
#include "engine/services/device.h"
#include "game/managers/user_manager.h"

namespace {

bool HoldsText(const engine::Ref<engine::InputFieldControl>& field) {
  if (!field) return false;
  const std::string& text = field->text();
  // The parameter is unsigned because isspace is undefined for negative values, which non-ASCII
  // bytes have where char is signed.
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return !std::isspace(c); });
}

}  // namespace

void URLClick::Awake() {
  if (const engine::Ref<engine::Button> button = GetComponent<engine::Button>()) {
    button->onClick.AddListener(*this, &URLClick::OpenLink);
  }
}

void URLClick::OpenLink() {
  if (!androidOverride.empty()) URL = androidOverride;
  engine::Device::OpenUrl(URL);
}

void HowToPlayButtonAnimator::Awake() {
  animator_ = GetComponent<engine::Animator>();
  if (const engine::Ref<engine::Button> button = GetComponent<engine::Button>()) {
    button->onClick.AddListener(*this, &HowToPlayButtonAnimator::OnClick);
  }
  _userManager = engine::FindObjectOfType<UserManager>();
}

void HowToPlayButtonAnimator::Update() {
  if (animator_) animator_->SetBool("Wobble", false);
}

void HowToPlayButtonAnimator::OnClick() {
  if (_userManager) _userManager->eventSavePlayerData.Raise();
}

void SelectedTabHighlight::Awake() {
  if (const engine::Ref<engine::Button> button = GetComponent<engine::Button>()) {
    button->onClick.AddListener(*this, &SelectedTabHighlight::OnClick);
  }
}

void SelectedTabHighlight::OnClick() {
  for (const engine::Ref<engine::SceneObject>& tab : tabs) {
    // Hiding comes first, so myTab may itself be in the list and still end up shown.
    if (tab) tab->SetActive(false);
  }
  if (myTab) myTab->SetActive(true);
}

void SetActive::ActivateObject() {
  if (obj) obj->SetActive(flag);
  // The flag holds what the next call will apply, not the object's present state, and it flips
  // even when obj is absent.
  flag = !flag;
}

void FormSubmitButton::Update() {
  // An absent field counts as empty and keeps the button off, while an empty list passes all_of
  // and leaves the button usable.
  if (button_) button_->SetInteractable(std::all_of(inputs.begin(), inputs.end(), HoldsText));
}

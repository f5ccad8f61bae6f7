/*
 * Shows, hides and fades the overlay through its root and animator, doing nothing when the one it
 * needs is missing. Close ignores its result and does not go through the screen manager.
 */
#include "casino/videopoker/black_screen.h"

namespace Game::Scripts::UI::Screens {

void BlackScreen::Close(std::any) { Disable(); }

void BlackScreen::Enable() {
  if (Root()) Root()->SetActive(true);
}

void BlackScreen::Disable() {
  if (Root()) Root()->SetActive(false);
}

void BlackScreen::FadeIn() {
  if (ScreenAnimator()) ScreenAnimator()->Play("Fade In");
}

void BlackScreen::FadeOut() {
  if (ScreenAnimator()) ScreenAnimator()->Play("Fade Out");
}

}  // namespace Game::Scripts::UI::Screens

/*
 * Switches between animated panels by setting and clearing a flag on their animators. Clearing the
 * flag only starts the closing animation, so a routine follows it frame by frame and deactivates
 * the object at the end. m_Open holds the one open panel and is null while none is.
 */
#include "game/accounts/social_manager_panel.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

void SocialManagerPanel::OnEnable() {
  // The hash comes first because OpenPanel sets the flag through it.
  m_OpenParameterId = engine::Animator::StringToHash(k_OpenTransitionName);
  if (initiallyOpen) OpenPanel(initiallyOpen);
}

void SocialManagerPanel::OpenPanel(engine::Ref<engine::Animator> panel) {
  if (panel == m_Open) return;
  panel->sceneObject().SetActive(true);
  panel->transform().SetAsLastSibling();
  // Closes the old panel while m_Open still points to it; assigned earlier, the new panel would be
  // closed instead.
  CloseCurrent();
  m_Open = panel;
  panel->SetBool(m_OpenParameterId, true);
}

void SocialManagerPanel::CloseCurrent() {
  if (!m_Open) return;
  m_Open->SetBool(m_OpenParameterId, false);
  StartRoutine(DisablePanelDeleyed(m_Open));
  m_Open = nullptr;
}

engine::Routine SocialManagerPanel::DisablePanelDeleyed(engine::Ref<engine::Animator> panel) {
  bool closedStateReached = false;
  bool wantToClose = true;
  while (panel && wantToClose && !closedStateReached) {
    // The state's name is checked only outside a transition, so a panel still blending does not
    // count as closed.
    if (!panel->IsInTransition(0)) {
      closedStateReached = panel->GetCurrentAnimatorStateInfo(0).IsName(k_ClosedStateName);
    }
    wantToClose = !panel->GetBool(m_OpenParameterId);
    co_await engine::EndOfFrame();
  }
  if (panel && wantToClose) panel->sceneObject().SetActive(false);
}

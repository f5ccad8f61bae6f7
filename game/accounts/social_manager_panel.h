#pragma once

#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

// The base of the account screens' managers: opens one animated panel at a time. A panel opens
// through its animator's "Open" flag and is deactivated once its animator reached the "Closed"
// state, unless it was opened again meanwhile.
class SocialManagerPanel : public engine::Behaviour {
  ENGINE_COMPONENT(SocialManagerPanel)

 public:
  static constexpr std::string_view k_OpenTransitionName = "Open";
  static constexpr std::string_view k_ClosedStateName = "Closed";

  // Opened when the component is enabled; may be none.
  engine::Ref<engine::Animator> initiallyOpen;

  void OnEnable() override;

  // Brings the panel to the top and opens it, closing the one open before; the open panel
  // itself is left as it is.
  virtual void OpenPanel(engine::Ref<engine::Animator> panel);
  virtual void CloseCurrent();

  const engine::Ref<engine::Animator>& openPanel() const { return m_Open; }

 private:
  engine::Routine DisablePanelDeleyed(engine::Ref<engine::Animator> panel);

  int m_OpenParameterId = 0;
  engine::Ref<engine::Animator> m_Open;
};

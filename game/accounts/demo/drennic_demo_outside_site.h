#pragma once

#include <string>
#include <string_view>

#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/accounts/demo/drennic_demo_scene.h"

namespace Drennic {

// The demo login through an outside website's account bridge (the settings' outside-site
// path). The site checks the password as typed, so it travels in the clear: only through an
// https root or to a loopback host, whatever the HTTP client allows.
class DrennicDemoOutsideSite : public DrennicDemoScene {
  ENGINE_COMPONENT(DrennicDemoOutsideSite)

 public:
  engine::Ref<engine::RichTextLabel> textOutsideSiteUserId;

  void UserLogin() override;

  // An https address, or plain http to a loopback host.
  static bool IsSecureEnough(std::string_view url);

 private:
  void OnSiteReply(const std::string& text, const std::string& transportError);
};

}  // namespace Drennic

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/drennic_errors.h"
#include "backend/drennic_settings.h"
#include "backend/records/drennic_server_info.h"
#include "backend/records/user.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/member_table.h"
#include "engine/core/ref.h"
#include "engine/core/static_reset.h"
#include "engine/fx/camera.h"
#include "engine/net/http_request.h"
#include "engine/net/web_form.h"
#include "engine/services/social.h"

class UserManager;

namespace Drennic {

class DrennicPlatform;

// The backend client's one scene component and the only piece that touches the network: it
// builds, signs and posts request forms, waits for each reply in a routine and hands the reply
// text to the operation that asked. The first manager is kept; a later one removes itself.
// Settings are given at creation, since the creation step already reads them.
class DrennicManager : public engine::Behaviour {
  ENGINE_COMPONENT(DrennicManager)

 public:
  // Reply text (empty on failure) and error text (empty on success), on the main thread.
  using WebserviceCallback = std::function<void(const std::string& text, const std::string& error)>;
  using ServerInfoCallback = std::function<void(bool success, const std::optional<DrennicServerInfo>& info)>;

  explicit DrennicManager(DrennicSettings settings = {}) : settings(std::move(settings)) {}
  DrennicManager(const DrennicManager&) = default;

  DrennicSettings settings;
  // Activated, and sent the settings' UI function, by the platform's show operations.
  engine::Ref<engine::SceneObject> achievementUIObject;
  engine::Ref<engine::SceneObject> leaderboardUIObject;

  static engine::Ref<DrennicManager> instance() { return instance_.get(); }
  static std::shared_ptr<DrennicPlatform> platform() { return platform_.get(); }
  // The platform's local user; none when there is no platform.
  static std::shared_ptr<User> localUser();
  // The kept manager exists and the server information has arrived (or failed).
  static bool isInitialized();
  static bool isAuthenticated();
  // False once a request's transport failed (no connection, a reply dropped, garbled or late)
  // until a later one reaches the backend. Read in a failed operation's callback, it tells the
  // backend's refusal from a backend that could not be reached.
  static bool reachedBackend();
  // The kept manager, or NotInitializedError in the caller.
  static DrennicManager& Initialized();

  const std::optional<DrennicServerInfo>& serverInfo() const { return serverInfo_; }
  // The engine's active social platform as it was when this manager was created.
  const std::shared_ptr<engine::ISocialPlatform>& defaultSocialPlatform() const { return defaultSocialPlatform_; }
  // Some request is in flight; some request that was waiting at the last cancel has yet to end.
  bool isDownloading() const { return !waiting_.empty(); }
  bool isCancelling() const { return !waiting_.empty() && waiting_.begin()->first < cancelledBelow_; }

  // (true, the information) when the reply is a JSON object, else (false, none).
  void GetServerInfo(ServerInfoCallback callback);
  // Does nothing while not initialized. With `onlyIfAuthenticated` and nobody signed in it calls
  // back false at once; otherwise it calls back with the reply's "success".
  void Ping(bool onlyIfAuthenticated, std::function<void(bool success)> callback);
  // A new form; holds "UID" and "UGUID" when the local user is signed in.
  engine::WebForm CreateForm() const;
  // The script resolved against the staging root when `useStage`, else the production root.
  std::string GetUrl(std::string_view script) const;
  // Adds "Timezone" when set, signs the form with the session token it carries (none without
  // "UID" and "UGUID") and posts it.
  void CallWebservice(std::string url, engine::WebForm form, WebserviceCallback onComplete);
  // Every request waiting now ends on its next check with the error "Request cancelled", once,
  // and its transfer is dropped at once, so no reply of it is read; requests started afterwards
  // are not touched.
  void CancelRequest();
  // PNG bytes of the current view, `height` pixels high and as wide as the main camera's aspect
  // (the screen's without one) makes it: every enabled camera but the left-out ones, in depth
  // order. For screenshots uploaded as user files. A height below 1 is an invalid_argument.
  static std::vector<std::uint8_t> CaptureScreenshot(int height,
                                                     const std::vector<engine::Ref<engine::Camera>>& leftOut);

  // The server-information handler.
  void OnServerInfo(bool success, const std::optional<DrennicServerInfo>& info);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);

  // A later manager removes itself and stays out of every hook.
  bool IsKept() const { return instance_.get().get() == this; }
  void AutoPing();
  void ShowFindingServerPanel(bool show) const;
  engine::Routine SendRequest(std::string url, engine::WebForm form, WebserviceCallback onComplete);

  static inline engine::Resettable<engine::Ref<DrennicManager>> instance_;
  static inline engine::Resettable<std::shared_ptr<DrennicPlatform>> platform_;

  std::optional<DrennicServerInfo> serverInfo_;
  bool reachedBackend_ = true;
  std::shared_ptr<engine::ISocialPlatform> defaultSocialPlatform_;
  engine::Ref<UserManager> userManager_;
  // Requests are numbered as they start; those in flight are `waiting_`, and a cancel ends
  // every one numbered below `cancelledBelow_`.
  std::uint64_t nextRequest_ = 0;
  std::uint64_t cancelledBelow_ = 0;
  std::map<std::uint64_t, engine::HttpRequest> waiting_;
};

}  // namespace Drennic

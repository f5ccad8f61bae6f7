/*
 * Runs the backend client's life cycle and its requests. The kept manager sets up the platform in
 * Awake and asks for the server information in Start; until that answer or its failure is
 * recorded, Initialized throws and Ping sends nothing. An operation builds a form with CreateForm
 * and passes it to CallWebservice, which starts SendRequest as a routine that signs, posts, waits
 * a frame at a time and calls back once. A repeating ping watches the session and replaces the
 * local user when it fails.
 */
#include "backend/drennic_manager.h"

#include <chrono>
#include <utility>

#include "backend/json/backend_json_extensions.h"
#include "backend/social/drennic_platform.h"
#include "backend/transport/backend_reply.h"
#include "backend/transport/request_log.h"
#include "backend/transport/request_signature.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/net/http_client.h"
#include "engine/net/http_request.h"
#include "engine/net/uri_reference.h"
#include "engine/text/date_time.h"
#include "foundation/events/player_events.h"
#include "foundation/kit/claim_instance.h"
#include "game/managers/user_manager.h"

namespace Drennic {
namespace {

constexpr std::string_view kServerScript = "server.php";

void EnsureTrailingSlash(std::string& root) {
  // Resolving a relative reference replaces whatever follows the last slash: "server.php" against
  // a root ending in "/game" would lose "game", while "/game/" keeps it.
  if (!root.ends_with('/')) root += '/';
}

}  // namespace

std::shared_ptr<User> DrennicManager::localUser() {
  const std::shared_ptr<DrennicPlatform> current = platform();
  return current ? current->user() : nullptr;
}

bool DrennicManager::isInitialized() {
  const engine::Ref<DrennicManager> kept = instance();
  return kept && kept->serverInfo_.has_value();
}

bool DrennicManager::isAuthenticated() {
  const std::shared_ptr<User> user = localUser();
  return user && user->authenticated;
}

bool DrennicManager::reachedBackend() {
  const engine::Ref<DrennicManager> kept = instance();
  // Without a kept manager the answer is true, so a missing manager is not taken for an
  // unreachable backend.
  return !kept || kept->reachedBackend_;
}

DrennicManager& DrennicManager::Initialized() {
  if (!isInitialized()) throw NotInitializedError();
  return *instance();
}

void DrennicManager::RegisterMembers(engine::MemberTable& table) {
  // InvokeRepeating and CancelInvoke find the method by this name, so the string must match the
  // ones in OnEnable and OnDisable.
  table.RegisterMessage("AutoPing", &DrennicManager::AutoPing);
}

void DrennicManager::Awake() {
  // A refused manager must leave here, since going on would replace the static platform and the
  // user signed in on it.
  if (!KORVEX::ClaimInstance(instance_, *this, KORVEX::Refused::Component)) return;
  // Read before SetActive below can put this client's own platform in its place.
  defaultSocialPlatform_ = engine::Social::Active();
  platform_ = std::make_shared<DrennicPlatform>(std::make_shared<User>());
  if (settings.setAsDefaultSocialPlatform) engine::Social::SetActive(platform_.get());
  if (settings.dontDestroyOnLoad) engine::DontDestroyOnLoad(sceneObject());
  userManager_ = engine::FindObjectOfType<UserManager>();
}

void DrennicManager::Start() {
  if (!IsKept()) return;
  // Both roots are completed before the first request, because GetServerInfo builds its address
  // from one of them.
  EnsureTrailingSlash(settings.urlRootProduction);
  EnsureTrailingSlash(settings.urlRootStage);
  // The reply may come after this manager is gone, so the callback holds a Ref and checks it
  // instead of capturing a bare pointer.
  GetServerInfo([self = engine::Ref(*this)](bool success, const std::optional<DrennicServerInfo>& info) {
    if (self) self->OnServerInfo(success, info);
  });
}

// The ping runs on real time, so a paused menu (time scale 0) still notices a dropped session.
void DrennicManager::OnEnable() {
  if (IsKept() && settings.pingIntervalSeconds > 0.0f) {
    // With no initial delay a ping can fall due before the server information has arrived; Ping
    // then returns without sending.
    InvokeRepeating("AutoPing", 0.0f, settings.pingIntervalSeconds, engine::TimeBase::Real);
  }
}

void DrennicManager::OnDisable() {
  if (IsKept() && settings.pingIntervalSeconds > 0.0f) CancelInvoke("AutoPing");
}

void DrennicManager::OnServerInfo(bool success, const std::optional<DrennicServerInfo>& info) {
  if (success && info) {
    // Stored before the event is raised, so a listener that calls Initialized at once gets the
    // manager and not an exception.
    serverInfo_ = *info;
    PlayerEvents::eventConnectToServer.Raise();
    engine::Log::Info("{}", serverInfo_->ToString());
    ShowFindingServerPanel(false);
    return;
  }
  // An empty record still counts as initialised, so later requests go out and fail on their own.
  serverInfo_ = DrennicServerInfo();
  engine::Log::Error("Failed to get Drennic server info");
  ShowFindingServerPanel(true);
}

void DrennicManager::ShowFindingServerPanel(bool show) const {
  if (!userManager_ || !userManager_->findingServerPanel) return;
  if (userManager_->findingServerPanel->activeSelf() != show) userManager_->ShowFindingServerPanel(show);
}

void DrennicManager::GetServerInfo(ServerInfoCallback callback) {
  engine::WebForm form = CreateForm();
  form.AddField("action", "info");
  CallWebservice(GetUrl(kServerScript), std::move(form),
                 [callback = std::move(callback)](const std::string& text, const std::string& error) {
                   // A transport error, an empty reply and JSON that is not an object all end as
                   // none. The first two skip the parser, so the last decode error it remembers
                   // stays as it was.
                   const std::optional<JsonTable> object =
                       error.empty() && !text.empty() ? hashtableFromJson(text) : std::nullopt;
                   // Whoever runs the game learns why, debug logging or not.
                   if (!object) {
                     engine::Log::Warning("The server information request failed: {}",
                                          error.empty() ? "the reply is not a JSON object" : error);
                   }
                   if (!callback) return;
                   if (object) {
                     callback(true, DrennicServerInfo(*object));
                   } else {
                     callback(false, std::nullopt);
                   }
                 });
}

void DrennicManager::Ping(bool onlyIfAuthenticated, std::function<void(bool success)> callback) {
  if (!isInitialized()) return;
  if (onlyIfAuthenticated && !isAuthenticated()) {
    if (callback) callback(false);
    return;
  }
  engine::WebForm form = CreateForm();
  form.AddField("action", "ping");
  CallWebservice(GetUrl(kServerScript), std::move(form),
                 [callback = std::move(callback)](const std::string& text, const std::string& error) {
                   if (callback) callback(ReadOperationReply(text, error).success);
                 });
}

void DrennicManager::AutoPing() {
  Ping(true, [](bool success) {
    // Checked again when the reply arrives, since the user may have signed out while the ping was
    // under way.
    if (success || !isAuthenticated()) return;
    // Putting a fresh user in place ends the session locally; no further request is sent for it.
    platform()->SetLocalUser(std::make_shared<User>());
  });
}

engine::WebForm DrennicManager::CreateForm() const {
  engine::WebForm form;
  if (const std::shared_ptr<User> user = localUser(); user && user->authenticated) {
    form.AddField("UID", user->IdText());
    form.AddField("UGUID", user->sessionToken);
  }
  return form;
}

std::string DrennicManager::GetUrl(std::string_view script) const {
  return engine::ResolveUriReference(settings.useStage ? settings.urlRootStage : settings.urlRootProduction, script);
}

void DrennicManager::CallWebservice(std::string url, engine::WebForm form, WebserviceCallback onComplete) {
  // Added before the routine starts, so the field is already in the form when it is signed.
  if (!settings.timezone.empty()) form.AddField("Timezone", settings.timezone);
  StartRoutine(SendRequest(std::move(url), std::move(form), std::move(onComplete)));
}

void DrennicManager::CancelRequest() {
  // With requests 3 and 4 waiting, the next number is 5, so both fall below the new limit while
  // the next request gets 5 and runs on. Entries stay in waiting_ until each routine wakes and
  // erases its own, which is what isCancelling looks at.
  cancelledBelow_ = nextRequest_;
  for (const auto& entry : waiting_) engine::HttpClient::Current().Abort(entry.second);
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first wait.
engine::Routine DrennicManager::SendRequest(std::string url, engine::WebForm form, WebserviceCallback onComplete) {
  const std::uint64_t number = nextRequest_++;
  // The backend weighs a signature's age against its own clock, so the ticks are the machine's
  // local time even where the session's wall clock is pinned (a seeded session).
  if (!settings.secretKey.empty()) {
    SignForm(form, engine::DateTime::FromLocalTime(std::chrono::system_clock::now()).Ticks(), settings.secretKey);
  }
  if (settings.logDebugInfo) engine::Log::Info("Sending: {}?{}", url, MaskedFormBody(form));
  const engine::HttpRequest request =
      engine::HttpClient::Current().Post(url, form, {}, {.timeoutSeconds = settings.requestTimeoutSeconds});
  waiting_.emplace(number, request);
  const auto cancelled = [this, number] { return number < cancelledBelow_; };
  while (!cancelled() && !request.isDone()) co_await engine::NextFrame();
  // Erased before the callback runs, so isDownloading no longer counts this request when the
  // callback asks.
  waiting_.erase(number);
  // A cancelled request says nothing about the connection, so the flag keeps its earlier value.
  // Any result other than ConnectionError counts as reaching the backend, even when the request
  // failed.
  if (!cancelled()) reachedBackend_ = request.result() != engine::HttpResult::ConnectionError;
  // Cancelling wins even over a transfer that has already finished. The text is read only when
  // there is no error, so a successful but empty reply gives the callback two empty strings.
  const std::string error = cancelled() ? std::string("Request cancelled") : request.error();
  const std::string text = error.empty() ? request.text() : std::string();
  if (settings.logDebugInfo) engine::Log::Info("TEXT: {}\nERROR: {}", MaskedReplyText(text), error);
  if (onComplete) onComplete(text, error);
}

}  // namespace Drennic

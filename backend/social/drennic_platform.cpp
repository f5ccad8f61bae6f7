/*
 * Turns the engine's social calls into backend requests and converts the replies to the engine's
 * interface types. The current account in user_ is the shared state: login and logout replace it,
 * and localUser wraps it in a view. Achievements go through one loader that takes a factory for
 * the object type, while score loading is left to Leaderboard objects. Many operations call
 * DrennicManager::Initialized first, so they stop there before changing state or sending anything.
 */
#include "backend/social/drennic_platform.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "backend/json/backend_json_extensions.h"
#include "backend/json/json_writer.h"
#include "backend/operations/backend_request.h"
#include "backend/social/profile_views.h"
#include "engine/core/scene_object.h"
#include "engine/text/number_parse.h"

namespace Drennic {
namespace {

// One achievement per id: after sorting, the first of each run of equal ids stays.
void KeepFirstPerId(std::vector<std::shared_ptr<Achievement>>& list) {
  // Compare puts the lower progress first among equal numeric ids, so the entry that survives is
  // the least advanced one: id 7 at 40 and id 7 at 10 leave the one at 10. Sorting must come first
  // because std::unique only drops neighbours.
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return Achievement::Compare(*a, *b) < 0; });
  list.erase(std::unique(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->id() == b->id(); }),
             list.end());
}

// A missing object is ignored, and an empty function name means that the object is only activated.
// Activation comes before the message, so the object is already active when the message is sent.
void ShowUI(const engine::Ref<engine::SceneObject>& object, const std::string& function) {
  if (!object) return;
  if (!object->activeSelf()) object->SetActive(true);
  if (!function.empty()) object->SendMessage(function);
}

}  // namespace

std::shared_ptr<engine::ILocalUser> DrennicPlatform::localUser() const {
  // Each call builds a new view, so compare the accounts behind two results and not the pointers.
  return std::make_shared<LocalUserView>(user_);
}

void DrennicPlatform::Authenticate(engine::ILocalUser& user, engine::SocialCallback callback) {
  DrennicManager::Initialized();
  // Only a LocalUserView gives access to the account behind it; another ILocalUser implementation
  // is rejected before a request starts.
  auto* view = dynamic_cast<LocalUserView*>(&user);
  if (!view) throw std::invalid_argument("The local user is not a backend account");
  std::shared_ptr<User> account = view->user();
  // The platform is no engine object, so the reply holds it through a weak handle instead of a Ref.
  account->Authenticate([self = weak_from_this(), account, callback = std::move(callback)](bool success) {
    const std::shared_ptr<DrennicPlatform> platform = self.lock();
    if (!platform) return;
    // The account becomes the local user only on success, and before the callback runs, so the
    // callback already sees it through user(). A failed login keeps the previous local user. When
    // the platform is gone by the time of the reply, the callback is not called.
    if (success) platform->SetLocalUser(account);
    if (callback) callback(success);
  });
}

void DrennicPlatform::SignIn(std::string username, std::string password, User::ResultCallback callback,
                             std::shared_ptr<User> user) {
  DrennicManager::Initialized();
  user->userName = std::move(username);
  // Unlike the login of a given account above, this one installs the account before the reply, and
  // nothing here restores the previous one when the login fails. The pointer is copied, not moved,
  // because the next line still needs it.
  SetLocalUser(user);
  user->Authenticate(std::move(password), std::move(callback));
}

void DrennicPlatform::Logout(std::function<void()> callback) {
  // The form carries the ending session, so the backend can close it; the local user is
  // replaced before the request goes out.
  engine::WebForm form = ActionForm("logout");
  SetLocalUser(std::make_shared<User>());
  PostForm(kUsersScript, std::move(form), [callback = std::move(callback)](const std::string&, const std::string&) {
    if (callback) callback();
  });
}

void DrennicPlatform::LoadUsers(std::vector<std::string> userIds,
                                std::function<void(std::vector<std::shared_ptr<engine::IUserProfile>>)> callback) {
  // The views keep the order in which the accounts were loaded, and an empty result still reaches
  // the callback as an empty list.
  User::Load(userIds, [callback = std::move(callback)](const std::vector<std::shared_ptr<User>>& users) {
    std::vector<std::shared_ptr<engine::IUserProfile>> views;
    for (const std::shared_ptr<User>& user : users) views.push_back(std::make_shared<UserProfileView>(user));
    if (callback) callback(std::move(views));
  });
}

// The argument type selects the unit: 0.5 as a double and 50 as an integer both report 50 percent,
// whereas 50.0 would report 5000.
void DrennicPlatform::ReportProgress(std::string achievementId, double fraction, engine::SocialCallback callback) {
  ReportProgress(std::move(achievementId), PercentOf(fraction), std::move(callback));
}

void DrennicPlatform::ReportProgress(std::string achievementId, std::int32_t percent, engine::SocialCallback callback) {
  PostProgress(std::move(achievementId), percent, std::move(callback));
}

void DrennicPlatform::RequireCallback() { throw std::invalid_argument("callback"); }

// The callback is invoked without a check, so callers must reject an empty one first. The factory
// runs once per received element and fixes the real type of the objects, which is what makes the
// static cast in the typed LoadAchievements valid.
void DrennicPlatform::LoadAchievementList(
    std::function<void(const std::vector<std::shared_ptr<Achievement>>&)> callback,
    std::function<std::shared_ptr<Achievement>()> makeAchievement) {
  PostForm(kAchievementsScript, ActionForm("load"),
           [callback = std::move(callback), makeAchievement = std::move(makeAchievement)](const std::string& text,
                                                                                          const std::string& error) {
             std::vector<std::shared_ptr<Achievement>> list;
             // A failed request or unreadable reply becomes an empty list here, so the callback
             // still runs.
             for (const JsonTable& element : ResultsIn(text, error).value_or(std::vector<JsonTable>{})) {
               list.push_back(makeAchievement());
               // FromJson takes text, so the parsed element is written back to JSON; this also
               // lets a derived type read further keys in its override.
               list.back()->FromJson(toJson(element).value_or(""));
             }
             KeepFirstPerId(list);
             callback(list);
           });
}

// The body is visible only in this source file, so new callers belong here too. The callback is
// checked before the request is posted.
template <class Interface>
void DrennicPlatform::LoadAchievementsAs(std::function<void(std::vector<std::shared_ptr<Interface>>)> callback) {
  if (!callback) RequireCallback();
  LoadAchievementList(
      [callback = std::move(callback)](const std::vector<std::shared_ptr<Achievement>>& list) {
        callback({list.begin(), list.end()});
      },
      [] { return std::make_shared<Achievement>(); });
}

void DrennicPlatform::LoadAchievements(
    std::function<void(std::vector<std::shared_ptr<engine::IAchievement>>)> callback) {
  // The interface is deduced from the exact std::function type of the callback; a bare lambda
  // would not deduce it.
  LoadAchievementsAs(std::move(callback));
}

void DrennicPlatform::LoadAchievementDescriptions(
    std::function<void(std::vector<std::shared_ptr<engine::IAchievementDescription>>)> callback) {
  LoadAchievementsAs(std::move(callback));
}

void DrennicPlatform::ReportScore(std::int64_t score, std::string leaderboardId, engine::SocialCallback callback) {
  // The 64-bit score still passes the 32-bit check of the text overload: 3000000000 exceeds
  // 2147483647, so it is not sent and the callback gets false.
  ReportScore(DecimalText(score), std::move(leaderboardId), std::string(), std::move(callback));
}

void DrennicPlatform::ReportScore(std::string score, std::string leaderboardId, engine::SocialCallback callback) {
  ReportScore(std::move(score), std::move(leaderboardId), std::string(), std::move(callback));
}

void DrennicPlatform::ReportScore(std::string score, std::string leaderboardId, std::string username,
                                  engine::SocialCallback callback) {
  DrennicManager::Initialized();
  const std::optional<std::int32_t> value = engine::TryParseInt32(score, engine::Culture::Invariant());
  if (!value) {
    if (callback) callback(false);
    return;
  }
  // The parsed number is written out again, so the backend gets its plain decimal form and not the
  // caller's text.
  PostScore(std::move(username), std::move(leaderboardId), DecimalText(*value), std::move(callback));
}

void DrennicPlatform::LoadScores(std::string leaderboardId,
                                 std::function<void(std::vector<std::shared_ptr<engine::IScore>>)> callback) {
  LoadScores(std::move(leaderboardId), 1, 10, std::move(callback));
}

void DrennicPlatform::LoadScores(std::string leaderboardId, std::int32_t page, std::int32_t countPerPage,
                                 std::function<void(std::vector<std::shared_ptr<engine::IScore>>)> callback) {
  DrennicManager::Initialized();
  // The board must be held by std::shared_ptr, since Leaderboard::LoadScores throws otherwise. The
  // callback keeps it too, to read the scores from it.
  auto board = std::make_shared<Leaderboard>();
  board->SetId(std::move(leaderboardId));
  board->SetTimeScope(engine::TimeScope::AllTime);
  // The range start carries a page number, not the index of a score: page 2 with 10 per page is
  // sent as Page 2 and Limit 10.
  board->SetRange({page, countPerPage});
  board->LoadScores([board, callback = std::move(callback)](bool) {
    // The result flag is dropped; after a failure the board holds no scores, so the callback gets
    // an empty list.
    if (callback) callback(board->scores());
  });
}

void DrennicPlatform::LoadScores(engine::ILeaderboard& board, engine::SocialCallback callback) {
  DrennicManager::Initialized();
  board.LoadScores(std::move(callback));
}

bool DrennicPlatform::GetLoading(const engine::ILeaderboard& board) const {
  DrennicManager::Initialized();
  return board.loading();
}

void DrennicPlatform::LoadScoresByUser(std::string leaderboardId, const std::shared_ptr<User>& user,
                                       eLeaderboardInterval interval, std::int32_t limit,
                                       Leaderboard::ScoreByUserCallback callback) {
  DrennicManager::Initialized();
  // A board on the stack is enough here, because the reply handler of LoadScoresByUser captures
  // the user and the callback but not the board.
  Leaderboard board;
  board.SetId(std::move(leaderboardId));
  board.LoadScoresByUser(user, interval, limit, std::move(callback));
}

std::shared_ptr<engine::ILeaderboard> DrennicPlatform::CreateLeaderboard() {
  DrennicManager::Initialized();
  return std::make_shared<Leaderboard>();
}

void DrennicPlatform::ShowAchievementsUI() {
  const DrennicManager& manager = DrennicManager::Initialized();
  ShowUI(manager.achievementUIObject, manager.settings.achievementUIFunction);
}

void DrennicPlatform::ShowLeaderboardUI() {
  const DrennicManager& manager = DrennicManager::Initialized();
  ShowUI(manager.leaderboardUIObject, manager.settings.leaderboardUIFunction);
}

void DrennicPlatform::LoadFriends(engine::ILocalUser& user, engine::SocialCallback callback) {
  DrennicManager::Initialized();
  user.LoadFriends(std::move(callback));
}

}  // namespace Drennic

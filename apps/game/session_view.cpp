/*
 * Prints the session's state as "kind: text" lines, each only when there is something new. Update
 * remembers the last text of the single-valued lines, while sets of instance IDs limit dialogs and
 * leaderboard rows to one line each. Observe checks in a fixed order, so changes within one frame
 * come out with the scene first and the bet last.
 */
#include "apps/game/session_view.h"

#include "apps/game/watched_components.h"
#include "backend/drennic_manager.h"
#include "engine/core/scene_manager.h"
#include "game/dialogs/message_dialog.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"
#include "game/menus/leaderboard_entry.h"
#include "game/player_info.h"

namespace {

// Status lines break with "\n\r"; a log line shows them on one line.
std::string OneLine(std::string text) {
  // Breaks at the end are cut again: "Wait\n\rRetry\n\r" becomes "Wait | Retry".
  std::string line;
  for (const char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      line += " | ";
    } else {
      line += c;
    }
  }
  while (line.ends_with(" | ")) line.resize(line.size() - 3);
  return line;
}

template <class Label>
std::string TextOf(const engine::Ref<Label>& label) {
  return label ? OneLine(label->text) : std::string();
}

}  // namespace

SessionView::SessionView(std::FILE* out)
    : out_(out),
      watched_(WatchKinds<UserManager, MessageDialog, SolvaneGames::LeaderboardEntry,
                          SolvaneGames::Managers::PlayerManager>()) {}

void SessionView::Print(std::string_view kind, std::string_view text) const {
  std::fprintf(out_, "%.*s: %.*s\n", static_cast<int>(kind.size()), kind.data(), static_cast<int>(text.size()),
               text.data());
  std::fflush(out_);
}

void SessionView::Update(std::string& shown, std::string_view kind, const std::string& text) const {
  if (text == shown) return;
  // An empty text is remembered without printing, so a line that clears and then returns prints
  // again.
  shown = text;
  if (!text.empty()) Print(kind, text);
}

void SessionView::Observe() {
  Update(scene_, "scene", engine::SceneManager::GetActiveScene().name());
  // With no login present, the last texts are kept, so an unchanged status does not print again
  // when one reappears.
  if (const engine::Ref<UserManager> login = watched_.First<UserManager>()) {
    Update(loginStatus_, "status", TextOf(login->LoginStatusText));
    Update(registerStatus_, "registration", TextOf(login->registerStatusText));
    const bool searching = login->findingServerPanel && login->findingServerPanel->activeInHierarchy();
    Update(findingServer_, "panel", searching ? "Finding server..." : "");
  }
  for (const engine::Ref<MessageDialog>& dialog : watched_.All<MessageDialog>()) {
    // insert reports true only for an ID not seen before. The dialog is read at that moment, so
    // later edits to its text print nothing.
    if (dialogs_.insert(dialog->GetInstanceID()).second) {
      Print("dialog", dialog->MessageTitle() + ": " + OneLine(dialog->MessageBody()));
    }
  }
  for (const engine::Ref<SolvaneGames::LeaderboardEntry>& row : watched_.All<SolvaneGames::LeaderboardEntry>()) {
    if (leaderboardRows_.insert(row->GetInstanceID()).second) {
      Print("leaderboard", TextOf(row->rankField) + " " + TextOf(row->nameField) + " " + TextOf(row->scoreField));
    }
  }
  const engine::Ref<SolvaneGames::Managers::PlayerManager> player =
      watched_.First<SolvaneGames::Managers::PlayerManager>();
  // The balance is the profile's once it has been loaded from the signed-in account.
  const bool loaded =
      Drennic::DrennicManager::isAuthenticated() && player && player->playerInfo && player->playerInfo->user;
  // Until the profile is loaded the text is empty, which also keeps a null player from being read;
  // after a sign-out the same balance prints anew.
  Update(balance_, "balance", loaded ? std::to_string(player->credits()) : std::string());
  // A negative index means no bet is cached. Otherwise both indices print, so 2 and 4 give "2 4".
  const bool betCached = player && player->slotBetIndex >= 0;
  Update(
      bet_, "bet",
      betCached ? std::to_string(player->slotBetIndex) + " " + std::to_string(player->paylinesIndex) : std::string());
}

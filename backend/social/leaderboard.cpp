/*
 * Requests score lists, a single account's score and board descriptions, and turns the replies
 * into Score, User and Leaderboard objects. LoadScores resets the board, sends its settings and
 * lets ReadScores fill it when the reply arrives, so the board's contents are complete only once
 * the callback runs. LoadScoresByUser and LoadBoard leave the board's state alone and deliver
 * their result through the callback.
 */
#include "backend/social/leaderboard.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "backend/json/backend_json_extensions.h"
#include "backend/operations/backend_request.h"
#include "engine/text/number_parse.h"

namespace Drennic {
namespace {

// The score is parsed from its text form with the invariant culture, so the decimal separator does
// not depend on the device's language. A missing or unreadable score counts as 0.
double ScoreValueOf(const JsonTable& entry) {
  const JsonValue* value = FindValue(entry, "Score");
  return value ? engine::TryParseDouble(TextOf(*value), engine::Culture::Invariant()).value_or(0.0) : 0.0;
}

std::int32_t IntegerOf(const JsonTable& entry, std::string_view key, std::int32_t fallback) {
  const JsonValue* value = FindValue(entry, key);
  return value ? Int32Of(*value).value_or(fallback) : fallback;
}

std::string TextUnder(const JsonTable& entry, std::string_view key) {
  const JsonValue* value = FindValue(entry, key);
  return value ? TextOf(*value) : std::string();
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : ",") + text;
  return joined;
}

}  // namespace

void Leaderboard::FromJson(std::string_view text) {
  if (const std::optional<JsonTable> table = hashtableFromJson(text)) {
    if (const JsonValue* value = FindValue(*table, "Id")) id_ = TextOf(*value);
    if (const JsonValue* value = FindValue(*table, "Title")) title_ = TextOf(*value);
    if (const JsonValue* value = FindValue(*table, "Description")) description_ = TextOf(*value);
  }
  // These resets also happen when the text could not be read. A later LoadScores then asks for
  // page 0 of today without a limit, unless the caller sets a range and time scope after this
  // call.
  range_ = {0, 0};
  timeScope_ = engine::TimeScope::Today;
}

std::vector<std::shared_ptr<engine::IScore>> Leaderboard::scores() const { return {scores_.begin(), scores_.end()}; }

eLeaderboardInterval Leaderboard::Interval() const {
  // A custom scope overrides the engine's time scope. Month is the one value mapped to its own
  // interval; the other custom values fall back to Today.
  if (customTimeScope != eLeaderboardTimeScope::None) {
    return customTimeScope == eLeaderboardTimeScope::Month ? eLeaderboardInterval::Month : eLeaderboardInterval::Today;
  }
  switch (timeScope_) {
    case engine::TimeScope::AllTime:
      return eLeaderboardInterval::Total;
    case engine::TimeScope::Week:
      return eLeaderboardInterval::Week;
    case engine::TimeScope::Today:
      break;
  }
  return eLeaderboardInterval::Today;
}

void Leaderboard::LoadScores(engine::SocialCallback callback) {
  // The lock yields null for a board on the stack or in a unique_ptr. The check comes before any
  // field changes, so a rejected call leaves the board as it was.
  std::shared_ptr<Leaderboard> self = weak_from_this().lock();
  if (!self) throw std::logic_error("A leaderboard that loads must be held by std::shared_ptr");
  engine::WebForm form = ActionForm("highscore");
  maxRange_ = 0;
  // Old scores disappear when the request starts, not when the reply arrives, so a failed load
  // leaves an empty list and a page count of 0.
  scores_.clear();
  loading_ = true;
  form.AddField("IdLeaderboard", id_);
  // The enum's numeric value is what goes over the wire, so renumbering eLeaderboardInterval would
  // change the request.
  form.AddField("Interval", DecimalText(static_cast<int>(Interval())));
  form.AddField("Page", DecimalText(range_.from));
  // A count of 0 or less sends no limit at all.
  if (range_.count > 0) form.AddField("Limit", DecimalText(range_.count));
  if (highestScorePerPlayer) form.AddField("GroupPlayer", "1");
  if (sumScoresPerPlayer) form.AddField("SumPlayer", "1");
  if (!userIDs_.empty()) form.AddField("IdUsers", Joined(userIDs_));
  // The captured pointer keeps the board alive until the reply, even if the caller lets go of it.
  PostForm(kLeaderboardsScript, std::move(form),
           [self = std::move(self), callback = std::move(callback)](const std::string& text, const std::string& error) {
             const bool read = self->ReadScores(text, error);
             // Loading ends before the callback runs, so the callback sees a finished board and
             // can start the next load.
             self->loading_ = false;
             if (callback) callback(read);
           });
}

bool Leaderboard::ReadScores(std::string_view text, std::string_view error) {
  // The local score is dropped first, so a failed reply cannot leave one from an earlier load.
  localUserScore_ = nullptr;
  const std::optional<JsonTable> object = error.empty() ? hashtableFromJson(text) : std::nullopt;
  if (!object) return false;
  const ListReply reply = ListReplyOf(*object);
  if (!reply.readable) return false;
  // A negative page count becomes 0; cast directly, -1 would turn into 4294967295.
  maxRange_ = static_cast<std::uint32_t>(std::max(reply.pages, 0));
  std::vector<std::shared_ptr<Score>> read;
  for (const JsonTable& entry : reply.results) {
    read.push_back(std::make_shared<Score>(TextUnder(entry, "IdLeaderboard"), IntegerOf(entry, "Rank", 0),
                                           ScoreValueOf(entry),
                                           std::make_shared<User>(std::string_view(TextUnder(entry, "User")))));
  }
  scores_ = std::move(read);
  // The local user's entry sits beside the result list and is optional: without it the load still
  // succeeds and the local score stays null. The board's own id and the manager's current user
  // complete it.
  if (const JsonValue* local = FindValue(*object, "localScore"); local && local->AsTable()) {
    localUserScore_ = std::make_shared<Score>(id_, IntegerOf(*local->AsTable(), "Rank", 0),
                                              ScoreValueOf(*local->AsTable()), DrennicManager::localUser());
  }
  return true;
}

void Leaderboard::LoadScoresByUser(const std::shared_ptr<User>& user, eLeaderboardInterval interval, std::int32_t limit,
                                   ScoreByUserCallback callback) {
  engine::WebForm form = ActionForm("highscore_account");
  // Without a user the request carries the id 0, and a score that comes back has a null user.
  form.AddField("Id", user ? user->IdText() : DecimalText(0));
  form.AddField("IdLeaderboard", id_);
  form.AddField("Interval", DecimalText(static_cast<int>(interval)));
  form.AddField("Limit", DecimalText(limit));
  PostForm(kLeaderboardsScript, std::move(form),
           [user, callback = std::move(callback)](const std::string& text, const std::string& error) {
             const std::optional<JsonTable> entry = error.empty() ? hashtableFromJson(text) : std::nullopt;
             // An entry without a score is reported as null on page 1. The error text is then
             // empty if the request itself succeeded, so callers must test the score and not just
             // the error.
             if (!entry || !FindValue(*entry, "Score")) {
               if (callback) callback(nullptr, 1, error);
               return;
             }
             auto score = std::make_shared<Score>(TextUnder(*entry, "IdLeaderboard"), IntegerOf(*entry, "Rank", 0),
                                                  ScoreValueOf(*entry), user);
             if (callback) callback(score, IntegerOf(*entry, "Page", 1), error);
           });
}

void Leaderboard::LoadBoard(std::string leaderboardId,
                            std::function<void(const std::shared_ptr<Leaderboard>&, const std::string&)> callback,
                            std::function<std::shared_ptr<Leaderboard>()> makeBoard) {
  engine::WebForm form = ActionForm("load");
  form.AddField("IdLeaderboard", std::move(leaderboardId));
  PostOperation(kLeaderboardsScript, std::move(form),
                [callback = std::move(callback), makeBoard = std::move(makeBoard)](const OperationReply& reply) {
                  std::shared_ptr<Leaderboard> board;
                  // The factory runs only when there is a description to read; otherwise the
                  // callback gets a null board along with the reply's error.
                  if (reply.success && reply.message) {
                    board = makeBoard();
                    board->FromJson(*reply.message);
                  }
                  if (callback) callback(board, reply.error);
                });
}

}  // namespace Drennic

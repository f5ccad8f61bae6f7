/*
 * Converts a score's double for display and sends it to the backend. ReportScore passes the user's
 * name, the board and the value as text to PostScore, which builds the form and hands the reply's
 * success flag to the callback.
 */
#include "backend/social/score.h"

#include <utility>

#include "backend/operations/backend_request.h"
#include "engine/math/numeric_conversion.h"
#include "engine/text/number_format.h"

namespace Drennic {

std::int64_t Score::value() const { return engine::FloatToInt<std::int64_t>(value_); }

std::string Score::formattedValue() const { return engine::ToText(value_); }

void Score::ReportScore(engine::SocialCallback callback) {
  DrennicManager::Initialized();
  // The invariant culture keeps the number's text the same on every locale, since the backend has
  // to parse it.
  PostScore(user_ ? user_->userName : std::string(), leaderboardID_,
            engine::ToText(value_, {}, engine::Culture::Invariant()), std::move(callback));
}

void PostScore(std::string username, std::string leaderboardId, std::string scoreText,
               engine::SocialCallback callback) {
  engine::WebForm form = ActionForm("score");
  if (!username.empty()) form.AddField("Username", std::move(username));
  form.AddField("IdLeaderboard", std::move(leaderboardId));
  form.AddField("Score", std::move(scoreText));
  PostOperation(kLeaderboardsScript, std::move(form), [callback = std::move(callback)](const OperationReply& reply) {
    // An empty std::function throws when called, so a null callback is simply skipped.
    if (callback) callback(reply.success);
  });
}

std::string ScoreUserName(const engine::IScore& score) {
  const auto* backendScore = dynamic_cast<const Score*>(&score);
  return backendScore && backendScore->user() ? backendScore->user()->userName : std::string();
}

}  // namespace Drennic

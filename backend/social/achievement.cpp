/*
 * Reads an achievement from JSON, orders achievements and posts progress to the backend. Progress
 * is held as a whole percent, and PercentOf turns a fraction into it. ReportProgress hands the
 * held id and percent to PostProgress, which also serves callers that have no Achievement object.
 */
#include "backend/social/achievement.h"

#include <utility>

#include "backend/json/backend_json_extensions.h"
#include "backend/operations/backend_request.h"
#include "engine/math/rounding.h"
#include "engine/text/number_parse.h"

namespace Drennic {

void Achievement::FromJson(std::string_view text) {
  const std::optional<JsonTable> table = hashtableFromJson(text);
  if (!table) return;
  if (const JsonValue* value = FindValue(*table, "Id")) id_ = TextOf(*value);
  if (const JsonValue* value = FindValue(*table, "Title")) title_ = TextOf(*value);
  if (const JsonValue* value = FindValue(*table, "Description")) description_ = TextOf(*value);
  if (const JsonValue* value = FindValue(*table, "Progress")) progress_ = Int32Of(*value).value_or(0);
  if (const JsonValue* value = FindValue(*table, "Finished")) finished_ = Int32Of(*value).value_or(0);
}

void Achievement::SetPercentCompleted(double fraction) { progress_ = PercentOf(fraction); }

void Achievement::ReportProgress(engine::SocialCallback callback) {
  DrennicManager::Initialized();
  PostProgress(id_, progress_, std::move(callback));
}

int Achievement::Compare(const Achievement& a, const Achievement& b) {
  // An id that does not read as a number counts as 0, so such ids tie here and the progress
  // decides their order.
  const std::int64_t idA = engine::TryParseInt64(a.id_, engine::Culture::Invariant()).value_or(0);
  const std::int64_t idB = engine::TryParseInt64(b.id_, engine::Culture::Invariant()).value_or(0);
  if (idA != idB) return idA < idB ? -1 : 1;
  if (a.percentCompleted() != b.percentCompleted()) return a.percentCompleted() < b.percentCompleted() ? -1 : 1;
  return 0;
}

// Half to even means that 0.125 gives 12.5 and then 12, while 0.375 gives 37.5 and then 38.
// Nothing is clamped, so 1.5 gives 150.
std::int32_t PercentOf(double fraction) { return engine::FloatToInt(engine::RoundHalfToEven(fraction * 100.0)); }

void PostProgress(std::string achievementId, std::int32_t percent, engine::SocialCallback callback) {
  engine::WebForm form = ActionForm("progress");
  form.AddField("IdAchievement", std::move(achievementId));
  form.AddField("Progress", DecimalText(percent));
  PostOperation(kAchievementsScript, std::move(form), [callback = std::move(callback)](const OperationReply& reply) {
    if (callback) callback(reply.success);
  });
}

}  // namespace Drennic

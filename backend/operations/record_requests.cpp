/*
 * Writes a record's custom data into a form all or nothing: on failure the callback is told and
 * the caller must stop without posting.
 */
#include "backend/operations/record_requests.h"

#include "backend/json/json_writer.h"

namespace Drennic {

bool AddCustomData(engine::WebForm& form, const JsonTable& customData, const User::ResultCallback& callback) {
  std::optional<std::string> data = toJson(customData);
  if (!data) {
    if (callback) callback(false, "Custom data cannot be written as JSON");
    return false;
  }
  form.AddField("CustomData", std::move(*data));
  return true;
}

}  // namespace Drennic

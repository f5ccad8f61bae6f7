#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "backend/json/json_value.h"
#include "backend/operations/backend_request.h"
#include "backend/records/record_list.h"
#include "backend/records/user.h"

namespace Drennic {

// What the mail, news, group, match, user-file and inventory requests share.

// The standard reply's (success, error) to the callback, when there is one.
inline void Report(const User::ResultCallback& callback, const OperationReply& reply) {
  if (callback) callback(reply.success, reply.error);
}

// Posts the form through the kept manager and hands its reply over as (success, error).
inline void PostReported(std::string_view script, engine::WebForm form, User::ResultCallback callback) {
  PostKeptOperation(script, std::move(form),
                    [callback = std::move(callback)](const OperationReply& reply) { Report(callback, reply); });
}

// Posts the form and reads the reply as a list of new T's (ReadResultList).
template <class T>
void PostList(std::string_view script, engine::WebForm form, PagedListCallback<T> callback,
              std::function<std::shared_ptr<T>()> make) {
  PostKeptForm(
      script, std::move(form),
      [callback = std::move(callback), make = std::move(make)](const std::string& text, const std::string& error) {
        const ResultList list = ReadResultList(text, error);
        if (callback) callback(RecordsOf<T>(list.results, make), list.total, list.pages, list.error);
      });
}

// A form with "action" and the record's "Id", posted and reported.
inline void PostById(std::string_view script, std::string_view action, std::int64_t id, User::ResultCallback callback) {
  engine::WebForm form = KeptActionForm(action);
  form.AddField("Id", DecimalText(id));
  PostReported(script, std::move(form), std::move(callback));
}

// Adds "CustomData" as the table's JSON text. A table that cannot be written fails the callback
// and gives false: sending a part of it would overwrite the stored whole.
bool AddCustomData(engine::WebForm& form, const JsonTable& customData, const User::ResultCallback& callback);

// Posts the form and, on success with a "message", fills the target from it (when there is one).
template <class T>
void PostFilling(std::string_view script, engine::WebForm form, std::shared_ptr<T> target,
                 User::ResultCallback callback) {
  PostKeptOperation(script, std::move(form),
                    [target = std::move(target), callback = std::move(callback)](const OperationReply& reply) {
                      if (target && reply.success && reply.message) target->FromJson(*reply.message);
                      Report(callback, reply);
                    });
}

}  // namespace Drennic

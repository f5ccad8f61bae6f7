#include "backend/operations/backend_request.h"

#include <string>
#include <utility>

#include "engine/text/number_format.h"

namespace Drennic {

engine::WebForm ActionForm(std::string_view action) {
  engine::WebForm form = DrennicManager::Initialized().CreateForm();
  form.AddField("action", std::string(action));
  return form;
}

engine::WebForm BareActionForm(std::string_view action) {
  DrennicManager::Initialized();
  engine::WebForm form;
  form.AddField("action", std::string(action));
  return form;
}

std::string DecimalText(std::int64_t value) { return engine::ToText(value, {}, engine::Culture::Invariant()); }

void PostForm(std::string_view script, engine::WebForm form, DrennicManager::WebserviceCallback onComplete) {
  DrennicManager& manager = DrennicManager::Initialized();
  manager.CallWebservice(manager.GetUrl(script), std::move(form), std::move(onComplete));
}

void PostOperation(std::string_view script, engine::WebForm form, std::function<void(const OperationReply&)> onReply) {
  PostForm(script, std::move(form), [onReply = std::move(onReply)](const std::string& text, const std::string& error) {
    onReply(ReadOperationReply(text, error));
  });
}

}  // namespace Drennic

/*
 * Builds the forms that carry an action to a backend script and posts them through DrennicManager.
 * One set of functions gets the manager from Initialized(), while those with Kept in their names
 * take the existing instance and throw only when there is none. A caller builds a form, adds its
 * own fields and hands it over by move. The operation variants turn the raw text and error into an
 * OperationReply before calling back.
 */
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
  // Called only for the check it makes; the form below takes nothing from the manager.
  DrennicManager::Initialized();
  engine::WebForm form;
  form.AddField("action", std::string(action));
  return form;
}

// The returned reference does not keep the manager alive, so use it at once rather than storing
// it.
DrennicManager& KeptManager() {
  const engine::Ref<DrennicManager> kept = DrennicManager::instance();
  if (!kept) throw NotInitializedError();
  return *kept;
}

engine::WebForm KeptActionForm(std::string_view action) {
  engine::WebForm form = KeptManager().CreateForm();
  form.AddField("action", std::string(action));
  return form;
}

void PostKeptForm(std::string_view script, engine::WebForm form, DrennicManager::WebserviceCallback onComplete) {
  DrennicManager& manager = KeptManager();
  manager.CallWebservice(manager.GetUrl(script), std::move(form), std::move(onComplete));
}

void PostKeptOperation(std::string_view script, engine::WebForm form,
                       std::function<void(const OperationReply&)> onReply) {
  PostKeptForm(script, std::move(form),
               [onReply = std::move(onReply)](const std::string& text, const std::string& error) {
                 if (onReply) onReply(ReadOperationReply(text, error));
               });
}

// The invariant culture keeps the text the same whatever the user's locale.
std::string DecimalText(std::int64_t value) { return engine::ToText(value, {}, engine::Culture::Invariant()); }

std::string JoinedIds(const std::vector<std::int64_t>& ids) {
  std::vector<std::string> texts;
  for (const std::int64_t id : ids) texts.push_back(DecimalText(id));
  return JoinedTexts(texts);
}

std::string JoinedTexts(const std::vector<std::string>& texts) {
  std::string joined;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) joined += ',';
    joined += texts[i];
  }
  return joined;
}

void PostForm(std::string_view script, engine::WebForm form, DrennicManager::WebserviceCallback onComplete) {
  DrennicManager& manager = DrennicManager::Initialized();
  manager.CallWebservice(manager.GetUrl(script), std::move(form), std::move(onComplete));
}

// `onReply` must hold a function, as it is called without a test; PostKeptOperation accepts an
// empty one.
void PostOperation(std::string_view script, engine::WebForm form, std::function<void(const OperationReply&)> onReply) {
  PostForm(script, std::move(form), [onReply = std::move(onReply)](const std::string& text, const std::string& error) {
    onReply(ReadOperationReply(text, error));
  });
}

}  // namespace Drennic

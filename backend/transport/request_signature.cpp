/*
 * Signs a form by appending a time and a digest that covers it. The session token is read from the
 * fields already in the form, so those must be added before SignForm is called.
 */
#include "backend/transport/request_signature.h"

#include <algorithm>
#include <string>
#include <vector>

#include "backend/transport/backend_digest.h"
#include "engine/text/number_format.h"

namespace Drennic {
namespace {

std::string SessionTokenOf(const engine::WebForm& form) {
  const std::vector<engine::FormField>& fields = form.fields();
  const auto named = [&](std::string_view name) {
    return std::find_if(fields.begin(), fields.end(),
                        [&](const engine::FormField& field) { return field.name == name; });
  };
  const auto token = named("UGUID");
  return named("UID") != fields.end() && token != fields.end() ? token->value : std::string();
}

}  // namespace

void SignForm(engine::WebForm& form, std::int64_t ticks, std::string_view secretKey) {
  std::string tickText = engine::ToText(ticks, {}, engine::Culture::Invariant());
  // The digest is taken before tickText is moved into the form, so both use the same text: ticks
  // 12, token "t" and key "k" hash "12tk".
  std::string crc = EncryptSHA1(tickText + SessionTokenOf(form) + std::string(secretKey));
  form.AddField("sig_time", std::move(tickText));
  form.AddField("sig_crc", std::move(crc));
}

}  // namespace Drennic

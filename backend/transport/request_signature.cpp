#include "backend/transport/request_signature.h"

#include <string>

#include "backend/transport/backend_digest.h"
#include "engine/text/number_format.h"

namespace Drennic {

void SignForm(engine::WebForm& form, std::int64_t ticks, std::string_view sessionToken, std::string_view secretKey) {
  std::string tickText = engine::ToText(ticks, {}, engine::Culture::Invariant());
  std::string crc = EncryptSHA1(tickText + std::string(sessionToken) + std::string(secretKey));
  form.AddField("sig_time", std::move(tickText));
  form.AddField("sig_crc", std::move(crc));
}

}  // namespace Drennic

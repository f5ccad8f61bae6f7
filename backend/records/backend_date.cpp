/*
 * Converts between backend date text and engine dates, using one fixed format and the invariant
 * culture both ways.
 */
#include "backend/records/backend_date.h"

namespace Drennic {

std::optional<engine::DateTime> ReadBackendDate(std::string_view text) {
  return engine::DateTime::TryParseExact(text, kBackendDateFormat, engine::Culture::Invariant());
}

std::string WriteBackendDate(engine::DateTime date) {
  return date.ToText(kBackendDateFormat, engine::Culture::Invariant());
}

}  // namespace Drennic

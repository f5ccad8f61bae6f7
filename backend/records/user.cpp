/*
 * Copies one account into another by building a backend-style table and running it through the
 * virtual FromHashtable.
 */
#include "backend/records/user.h"

#include "backend/records/backend_date.h"

namespace Drennic {

void User::FromUser(const User& other) {
  JsonTable table{
      {"Id", other.IdText()},           {"Username", other.userName},
      {"GUID", other.sessionToken},     {"Email", other.email ? JsonValue(*other.email) : JsonValue()},
      {"CustomData", other.customData},
  };
  // Left out when unset, so this account then keeps its own date; a null e-mail above is likewise
  // skipped by the mapping.
  if (other.lastSeen) table.emplace("LastSeen", WriteBackendDate(*other.lastSeen));
  FromHashtable(table);
}

}  // namespace Drennic

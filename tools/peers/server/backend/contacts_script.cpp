/*
 * Stores one directed relation per pair of accounts and serves saving, deleting and listing it for
 * the signed-in user. Each handler takes the owner from the checked session, never from a field,
 * so a user changes only their own rows.
 */
#include "tools/peers/server/backend/contacts_script.h"

namespace peers {

ContactsScript::ContactsScript(PeerRoutes& routes, PeerDatabase& database, BackendAccounts& accounts,
                               const BackendChecks& checks)
    : database_(database), accounts_(accounts) {
  // The key over both ids allows one state per pair, so saving a new state replaces the old one: a
  // request (1) saved again as 0 becomes a friend.
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_contacts (owner_id INTEGER NOT NULL, other_id INTEGER NOT NULL, "
      "state INTEGER NOT NULL, PRIMARY KEY (owner_id, other_id))");
  AddBackendScript(
      routes, "contacts.php",
      {{"save", checks.SignedIn([this](const httplib::Request& request, const BackendAccount& user) {
          const std::optional<std::int64_t> state = IntegerField(request, "State");
          if (!state || *state < 0 || *state > 2) return OperationReply(false, "State must be 0, 1 or 2");
          const auto other = Other(request);
          // Nobody can be their own contact; this is answered like an unknown account.
          if (!other || other->id == user.id) return NoSuchUser();
          database_.Execute("INSERT OR REPLACE INTO backend_contacts (owner_id, other_id, state) VALUES (?, ?, ?)",
                            {user.id, other->id, *state});
          return OperationReply(true, "");
        })},
       {"delete", checks.SignedIn([this](const httplib::Request& request, const BackendAccount& user) {
          const auto other = Other(request);
          if (!other) return NoSuchUser();
          database_.Execute("DELETE FROM backend_contacts WHERE owner_id = ? AND other_id = ?", {user.id, other->id});
          return OperationReply(true, "");
        })},
       {"list", checks.SignedIn([this](const httplib::Request& request, const BackendAccount& user) {
          // An absent or unreadable "Id" is an empty optional, which never equals a number, so it
          // is refused too.
          if (IntegerField(request, "Id") != user.id)
            return OperationReply(false, "Only the signed-in account's contacts");
          nlohmann::json results = nlohmann::json::array();
          for (const SqlRow& row : database_.Query(
                   "SELECT other_id FROM backend_contacts WHERE owner_id = ? AND state = ? ORDER BY other_id",
                   {user.id, IntegerField(request, "State").value_or(0)})) {
            // Rows can outlast the account they point to; such contacts are left out of the list.
            if (const auto other = accounts_.FindById(std::stoll(row[0])))
              results.push_back(accounts_.Json(*other, false));
          }
          return nlohmann::json{{"results", std::move(results)}};
        })}});
}

// A readable "Id" decides alone: when it matches no account, "Username" is not tried.
std::optional<BackendAccount> ContactsScript::Other(const httplib::Request& request) {
  if (const std::optional<std::int64_t> id = IntegerField(request, "Id")) return accounts_.FindById(*id);
  return accounts_.FindByName(FieldValue(request, "Username"));
}

}  // namespace peers

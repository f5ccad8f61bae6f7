/*
 * Keeps groups in one table and their memberships in another, and answers the requests that list,
 * save, delete, join and leave. Names and ids from a request are resolved to account ids before
 * anything is written, so an unknown account leaves the tables unchanged. Replies that show a
 * group are built by Json, which reads it afresh from both tables. The owner is stored on the
 * group row and is not made a member by that.
 */
#include "tools/peers/server/backend/groups_script.h"

namespace peers {

GroupsScript::GroupsScript(PeerRoutes& routes, PeerDatabase& database, BackendAccounts& accounts,
                           const BackendChecks& checks)
    : database_(database), accounts_(accounts) {
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_groups (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
      "owner_id INTEGER NOT NULL, custom_data TEXT NOT NULL)");
  // The key over both columns makes a membership unique, which the "INSERT OR IGNORE" statements
  // rely on when an account is named twice or joins again.
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_group_members (group_id INTEGER NOT NULL, account_id INTEGER NOT NULL, "
      "PRIMARY KEY (group_id, account_id))");
  // The handlers capture this, so the script must neither move nor go away while the routes can
  // still call them.
  AddBackendScript(
      routes, "groups.php",
      {{"list", checks.Signed([this](const auto& request) { return List(request); })},
       {"save", checks.SignedIn([this](const auto& request, const auto& user) { return Save(request, user); })},
       {"delete", checks.SignedIn([this](const auto& request, const BackendAccount& user) {
          const std::int64_t id = IntegerField(request, "Id").value_or(0);
          // A missing "Id" reads as 0 and an unknown group has owner -1, so both end in this
          // refusal unless an account had that id.
          if (OwnerOf(id) != user.id) return OperationReply(false, "Only the owner deletes a group");
          database_.Execute("DELETE FROM backend_group_members WHERE group_id = ?", {id});
          database_.Execute("DELETE FROM backend_groups WHERE id = ?", {id});
          return OperationReply(true, "");
        })},
       {"join", checks.SignedIn([this](const auto& request, const auto&) { return ChangeMembers(request, true); })},
       {"leave", checks.SignedIn([this](const auto& request, const auto&) { return ChangeMembers(request, false); })}});
}

// "Users" holds objects, while "OwnerAI" holds the owner's object as JSON text. A member whose
// account is gone is skipped, and "OwnerAI" is absent when the owner's is.
std::optional<nlohmann::json> GroupsScript::Json(std::int64_t id) {
  const auto rows = database_.Query("SELECT id, name, owner_id, custom_data FROM backend_groups WHERE id = ?", {id});
  if (rows.empty()) return std::nullopt;
  nlohmann::json users = nlohmann::json::array();
  for (const std::int64_t member : Members(id)) {
    if (const auto account = accounts_.FindById(member)) users.push_back(accounts_.Json(*account, false));
  }
  // Parsing throws on malformed text; Save keeps this working by storing only the dump of an
  // object that ObjectField accepted.
  nlohmann::json group{{"Id", std::stoll(rows[0][0])},
                       {"Name", rows[0][1]},
                       {"IdOwner", std::stoll(rows[0][2])},
                       {"CustomData", nlohmann::json::parse(rows[0][3])},
                       {"Users", std::move(users)}};
  if (const auto owner = accounts_.FindById(std::stoll(rows[0][2]))) {
    group["OwnerAI"] = accounts_.Json(*owner, false).dump();
  }
  return group;
}

bool GroupsScript::IsMember(std::int64_t groupId, std::int64_t accountId) {
  return !database_
              .Query("SELECT 1 FROM backend_group_members WHERE group_id = ? AND account_id = ?", {groupId, accountId})
              .empty();
}

std::vector<std::int64_t> GroupsScript::Members(std::int64_t groupId) {
  std::vector<std::int64_t> members;
  for (const SqlRow& row : database_.Query(
           "SELECT account_id FROM backend_group_members WHERE group_id = ? ORDER BY account_id", {groupId})) {
    members.push_back(std::stoll(row[0]));
  }
  return members;
}

// Gives -1 when there is no such group, which ChangeMembers tests for as a negative owner.
std::int64_t GroupsScript::OwnerOf(std::int64_t groupId) {
  const auto rows = database_.Query("SELECT owner_id FROM backend_groups WHERE id = ?", {groupId});
  return rows.empty() ? -1 : std::stoll(rows[0][0]);
}

// An owner or a member given by id or by name narrows the list; an unknown one matches nothing.
nlohmann::json GroupsScript::List(const httplib::Request& request) {
  // Three outcomes: no value means no filter, an id given as a number is used unchecked and wins
  // over the name, and a name that finds no account becomes -1.
  const auto account = [this, &request](const std::string& idField,
                                        const std::string& nameField) -> std::optional<std::int64_t> {
    if (const auto id = IntegerField(request, idField)) return *id;
    const std::string name = FieldValue(request, nameField);
    if (name.empty()) return std::nullopt;
    const auto found = accounts_.FindByName(name);
    return found ? found->id : -1;
  };
  const std::optional<std::int64_t> owner = account("IdOwner", "UsernameOwner");
  const std::optional<std::int64_t> member = account("IdMember", "UsernameMember");
  nlohmann::json results = nlohmann::json::array();
  for (const SqlRow& row : database_.Query("SELECT id, owner_id FROM backend_groups ORDER BY id")) {
    const std::int64_t id = std::stoll(row[0]);
    // Both filters must hold when both are given.
    if (owner && std::stoll(row[1]) != *owner) continue;
    if (member && !IsMember(id, *member)) continue;
    // The group is read again here, so one deleted since the outer query is skipped.
    if (auto group = Json(id)) results.push_back(std::move(*group));
  }
  // Braced lists are evaluated left to right, so the size is read before the move empties results;
  // "total" must stay ahead of "results".
  return {{"total", results.size()}, {"pages", 1}, {"results", std::move(results)}};
}

// Updates the group when "Id" is positive and creates one otherwise. The member list is replaced
// as a whole: saving a group of accounts 3 and 5 with "IdUser" set to "5,8" leaves 5 and 8, and
// naming nobody leaves it without members.
nlohmann::json GroupsScript::Save(const httplib::Request& request, const BackendAccount& user) {
  const std::optional<nlohmann::json> data = ObjectField(request, "CustomData");
  if (!data) return OperationReply(false, "CustomData must be a JSON object");
  const std::optional<std::vector<std::int64_t>> members = NamedAccounts(request);
  if (!members) return NoSuchUser();
  std::int64_t id = IntegerField(request, "Id").value_or(0);
  if (id > 0) {
    if (OwnerOf(id) != user.id) return OperationReply(false, "Only the owner saves a group");
    database_.Execute("UPDATE backend_groups SET name = ?, custom_data = ? WHERE id = ?",
                      {FieldValue(request, "Name"), data->dump(), id});
    database_.Execute("DELETE FROM backend_group_members WHERE group_id = ?", {id});
  } else {
    // RETURNING hands back the new key from the insert itself, so the members below are attached
    // to this very group.
    id =
        std::stoll(database_.Query("INSERT INTO backend_groups (name, owner_id, custom_data) VALUES (?, ?, ?) "
                                   "RETURNING id",
                                   {FieldValue(request, "Name"), user.id, data->dump()})[0][0]);
  }
  for (const std::int64_t member : *members) {
    database_.Execute("INSERT OR IGNORE INTO backend_group_members (group_id, account_id) VALUES (?, ?)", {id, member});
  }
  return Accepted(*Json(id));
}

// Adds or removes all the named accounts, or none when one is unknown. Unlike Save it refuses an
// empty list. Joining twice or leaving without being a member changes nothing and still succeeds.
nlohmann::json GroupsScript::ChangeMembers(const httplib::Request& request, bool join) {
  const std::int64_t id = IntegerField(request, "Id").value_or(0);
  if (OwnerOf(id) < 0) return OperationReply(false, "No such group");
  const std::optional<std::vector<std::int64_t>> members = NamedAccounts(request);
  if (!members || members->empty()) return NoSuchUser();
  for (const std::int64_t member : *members) {
    // Both statements take the group first and the account second, so one parameter list serves
    // either.
    database_.Execute(join ? "INSERT OR IGNORE INTO backend_group_members (group_id, account_id) VALUES (?, ?)"
                           : "DELETE FROM backend_group_members WHERE group_id = ? AND account_id = ?",
                      {id, member});
  }
  return OperationReply(true, "");
}

// The mere presence of "IdUser" decides, even when it is empty; "Username" is then not read. With
// "3,9" and no account 9 the result is none, not a list of 3 alone. Duplicates are kept, and the
// order is that of the request.
std::optional<std::vector<std::int64_t>> GroupsScript::NamedAccounts(const httplib::Request& request) {
  std::vector<std::int64_t> found;
  if (request.has_param("IdUser")) {
    const auto ids = IdListField(request, "IdUser");
    if (!ids) return std::nullopt;
    for (const std::int64_t id : *ids) {
      if (!accounts_.FindById(id)) return std::nullopt;
      found.push_back(id);
    }
    return found;
  }
  for (const std::string& name : ListField(request, "Username")) {
    const auto account = accounts_.FindByName(name);
    if (!account) return std::nullopt;
    found.push_back(account->id);
  }
  return found;
}

}  // namespace peers

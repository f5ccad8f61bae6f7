/*
 * Keeps uploaded files and inventory items in two SQLite tables and serves them through form posts
 * dispatched by action. Each constructor first creates its table, then registers handlers that
 * hold a pointer to the object, so the object must outlive the routes. Saves and deletes go
 * through the signed-in check and touch only rows of that account, while counting and listing use
 * the signed check. A saved, counted or listed row is read back from the database by Json, so the
 * reply shows what was stored.
 */
#include "tools/peers/server/backend/user_files_script.h"

#include <iomanip>
#include <sstream>

namespace peers {
namespace {

// SQLite texts stop at a NUL, so the bytes are kept as hexadecimal digits.
std::string ToHex(const std::string& bytes) {
  // The byte is taken as unsigned before it becomes an int, otherwise 0xFF would print as
  // ffffffff. The width lasts for one output only and is set again per byte, so 0x0A gives "0a"
  // and each byte takes exactly two digits.
  std::ostringstream out;
  for (const unsigned char byte : bytes) out << std::hex << std::setw(2) << std::setfill('0') << int{byte};
  return out.str();
}

std::string FromHex(const std::string& hex) {
  std::string bytes;
  // Two digits make one byte: "0aff" gives 0x0A and 0xFF. An odd last digit is dropped and stoi
  // throws on a pair it can't read as hexadecimal, so the column must hold only ToHex output.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

}  // namespace

UserFilesScript::UserFilesScript(PeerRoutes& routes, PeerDatabase& database, const BackendChecks& checks)
    : database_(database) {
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_files (id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, "
      "name TEXT NOT NULL, content TEXT NOT NULL, share_type INTEGER NOT NULL, views INTEGER NOT NULL DEFAULT 0, "
      "likes INTEGER NOT NULL DEFAULT 0)");
  AddBackendScript(
      routes, "user_files.php",
      {{"save", checks.SignedIn([this](const auto& request, const auto& user) { return Save(request, user); })},
       {"delete", checks.SignedIn([this](const auto& request, const BackendAccount& user) {
          // The account in the condition lets one statement check the owner and delete. RETURNING
          // yields a row only for a deleted file, so a foreign file and a missing one give the
          // same reply; a missing Id becomes 0, which no generated key has.
          if (database_
                  .Query("DELETE FROM backend_files WHERE id = ? AND account_id = ? RETURNING id",
                         {IntegerField(request, "Id").value_or(0), user.id})
                  .empty()) {
            return OperationReply(false, "No such file");
          }
          return OperationReply(true, "");
        })},
       {"view", checks.Signed([this](const auto& request) { return Count(request, "views"); })},
       {"like", checks.Signed([this](const auto& request) { return Count(request, "likes"); })},
       {"list", checks.Signed(
                    [this](const auto& request) { return List(request, IntegerField(request, "UID").value_or(0)); })}});
  routes.Get(std::string(kDownloadPath), [this](const httplib::Request& request, httplib::Response& response) {
    const auto rows =
        database_.Query("SELECT content FROM backend_files WHERE id = ?", {IntegerField(request, "Id").value_or(0)});
    // This route answers with raw bytes instead of a JSON reply, so a missing file is told by the
    // status alone.
    if (rows.empty()) {
      response.status = 404;
      return;
    }
    response.set_content(FromHex(rows[0][0]), "application/octet-stream");
  });
}

std::optional<nlohmann::json> UserFilesScript::Json(std::int64_t id, const httplib::Request& request) {
  const auto rows =
      database_.Query("SELECT id, account_id, name, share_type, views, likes FROM backend_files WHERE id = ?", {id});
  if (rows.empty()) return std::nullopt;
  // The link uses the Host header of the current request, so it names the server the way the
  // client reached it; for file 5 it ends in "?Id=5".
  const std::string url =
      "http://" + request.get_header_value("Host") + std::string(kDownloadPath) + "?Id=" + rows[0][0];
  return nlohmann::json{{"Id", std::stoll(rows[0][0])},
                        {"IdAccount", std::stoll(rows[0][1])},
                        {"Name", rows[0][2]},
                        {"Url", url},
                        {"ShareType", std::stoll(rows[0][3])},
                        {"Views", std::stoll(rows[0][4])},
                        {"Likes", std::stoll(rows[0][5])}};
}

// A new file (Id 0) needs its contents; a stored one keeps them unless new ones come.
nlohmann::json UserFilesScript::Save(const httplib::Request& request, const BackendAccount& user) {
  const std::optional<std::int64_t> share = IntegerField(request, "ShareType");
  if (!share || *share < 0 || *share > 2) return OperationReply(false, "ShareType must be 0, 1 or 2");
  const bool hasFile = request.has_file("File");
  std::int64_t id = IntegerField(request, "Id").value_or(0);
  // The owner is checked once here, which is why the updates below can go by id alone.
  if (id > 0) {
    if (database_.Query("SELECT 1 FROM backend_files WHERE id = ? AND account_id = ?", {id, user.id}).empty()) {
      return OperationReply(false, "No such file");
    }
    database_.Execute("UPDATE backend_files SET name = ?, share_type = ? WHERE id = ?",
                      {FieldValue(request, "Name"), *share, id});
    if (hasFile) {
      database_.Execute("UPDATE backend_files SET content = ? WHERE id = ?",
                        {ToHex(request.get_file_value("File").content), id});
    }
  } else {
    if (!hasFile) return OperationReply(false, "A new file needs its contents");
    id = std::stoll(database_.Query(
        "INSERT INTO backend_files (account_id, name, content, share_type) VALUES (?, ?, ?, ?) RETURNING id",
        {user.id, FieldValue(request, "Name"), ToHex(request.get_file_value("File").content), *share})[0][0]);
  }
  return Accepted(*Json(id, request));
}

nlohmann::json UserFilesScript::Count(const httplib::Request& request, const char* column) {
  const std::int64_t id = IntegerField(request, "Id").value_or(0);
  // A column name can't be bound as a parameter, so it is joined into the text; the constructor
  // passes only the literals "views" and "likes", and request data must never get here. An unknown
  // Id updates nothing and then shows up as an empty Json result.
  database_.Execute("UPDATE backend_files SET " + std::string(column) + " = " + column + " + 1 WHERE id = ?", {id});
  const auto file = Json(id, request);
  return file ? Accepted(*file) : OperationReply(false, "No such file");
}

// The account's files that everybody may see; its own viewer sees them all, and with "Shared"
// also the files other accounts share with everybody.
nlohmann::json UserFilesScript::List(const httplib::Request& request, std::int64_t viewer) {
  const std::int64_t owner = IntegerField(request, "Id").value_or(0);
  // Both ids fall back to 0 when absent, and without the second test a request naming neither
  // viewer nor owner would count as an owner's own.
  const bool own = viewer == owner && owner > 0;
  const bool shared = own && FieldValue(request, "Shared") == "1";
  std::vector<nlohmann::json> items;
  for (const SqlRow& row : database_.Query("SELECT id, account_id, share_type FROM backend_files ORDER BY id")) {
    // With owner 3, viewer 3 gets the files of account 3 with any share type, plus the share type
    // 0 files of other accounts if Shared is 1. Viewer 5 gets just the type 0 files of account 3.
    const bool mine = std::stoll(row[1]) == owner;
    const bool everybody = row[2] == "0";
    if ((mine && (own || everybody)) || (!mine && shared && everybody))
      items.push_back(*Json(std::stoll(row[0]), request));
  }
  return PagedList(items, IntegerField(request, "Page").value_or(1), IntegerField(request, "Limit").value_or(0));
}

InventoryScript::InventoryScript(PeerRoutes& routes, PeerDatabase& database, const BackendChecks& checks)
    : database_(database) {
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_inventory (id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT "
      "NULL, name TEXT NOT NULL, quantity INTEGER NOT NULL, custom_data TEXT NOT NULL)");
  AddBackendScript(
      routes, "myWeaponSelector.php",
      {{"save", checks.SignedIn([this](const auto& request, const auto& user) { return Save(request, user); })},
       {"delete", checks.SignedIn([this](const auto& request, const BackendAccount& user) {
          if (database_
                  .Query("DELETE FROM backend_inventory WHERE id = ? AND account_id = ? RETURNING id",
                         {IntegerField(request, "Id").value_or(0), user.id})
                  .empty()) {
            return OperationReply(false, "No such item");
          }
          return OperationReply(true, "");
        })},
       {"list", checks.Signed([this](const auto& request) {
          // Starts as an array so that an empty inventory is sent as [] and not as null.
          nlohmann::json results = nlohmann::json::array();
          for (const SqlRow& row : database_.Query("SELECT id FROM backend_inventory WHERE account_id = ? ORDER BY id",
                                                   {IntegerField(request, "Id").value_or(0)})) {
            results.push_back(*Json(std::stoll(row[0])));
          }
          return nlohmann::json{{"results", std::move(results)}};
        })}});
}

std::optional<nlohmann::json> InventoryScript::Json(std::int64_t id) {
  const auto rows = database_.Query("SELECT id, name, quantity, custom_data FROM backend_inventory WHERE id = ?", {id});
  if (rows.empty()) return std::nullopt;
  // The stored text is parsed so that CustomData is nested as an object, not as a string. parse
  // throws on malformed text, which Save keeps out by storing only dump output.
  return nlohmann::json{{"Id", std::stoll(rows[0][0])},
                        {"Name", rows[0][1]},
                        {"quantity", std::stoll(rows[0][2])},
                        {"CustomData", nlohmann::json::parse(rows[0][3])}};
}

nlohmann::json InventoryScript::Save(const httplib::Request& request, const BackendAccount& user) {
  const std::optional<nlohmann::json> data = ObjectField(request, "CustomData");
  const std::optional<std::int64_t> quantity = IntegerField(request, "quantity");
  if (!data || !quantity) return OperationReply(false, "Malformed item");
  std::int64_t id = IntegerField(request, "Id").value_or(0);
  if (id > 0) {
    // Unlike the file save, a single UPDATE checks the owner and writes; no returned row means the
    // item is missing or belongs to another account.
    if (database_
            .Query("UPDATE backend_inventory SET name = ?, quantity = ?, custom_data = ? WHERE id = ? AND account_id "
                   "= ? RETURNING id",
                   {FieldValue(request, "Name"), *quantity, data->dump(), id, user.id})
            .empty()) {
      return OperationReply(false, "No such item");
    }
  } else {
    id = std::stoll(database_.Query(
        "INSERT INTO backend_inventory (account_id, name, quantity, custom_data) VALUES (?, ?, ?, ?) RETURNING id",
        {user.id, FieldValue(request, "Name"), *quantity, data->dump()})[0][0]);
  }
  return Accepted(*Json(id));
}

}  // namespace peers

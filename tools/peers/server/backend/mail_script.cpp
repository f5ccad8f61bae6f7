/*
 * Stores mail and news in two database tables and serves them as JSON through named script
 * operations. The mail constructor creates its table and registers the operations behind a sign-in
 * check that hands each handler the acting account. Send resolves its recipients and passes them
 * to Store; List turns the rows back into JSON through MailJson, while Read, Count and
 * Conversations work on the same table. The rows carry two marks: an empty read_date means unread,
 * and a zero recipient_id or group_id tells group mail from direct mail. News has no state per
 * account and lists what AddNews inserted.
 */
#include "tools/peers/server/backend/mail_script.h"

#include <algorithm>
#include <set>

namespace peers {
namespace {

// MailJson and List read these columns by position (0 is id, 8 is read_date), so a column added or
// moved here shifts the indexes in both.
constexpr std::string_view kMailColumns =
    "id, sender_id, recipient_id, group_id, subject, message, is_public, send_date, read_date";

}  // namespace

MailScript::MailScript(PeerRoutes& routes, PeerDatabase& database, BackendAccounts& accounts, GroupsScript& groups,
                       const BackendChecks& checks)
    : database_(database), accounts_(accounts), groups_(groups) {
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_mail (id INTEGER PRIMARY KEY AUTOINCREMENT, sender_id INTEGER NOT NULL, "
      "recipient_id INTEGER NOT NULL, group_id INTEGER NOT NULL, subject TEXT NOT NULL, message TEXT NOT NULL, "
      "is_public INTEGER NOT NULL, send_date TEXT NOT NULL, read_date TEXT NOT NULL)");
  // Turns a member function taking request and user into a handler. The handlers hold `this`, so
  // the script must stay at its address for as long as the routes can call them.
  auto signedIn = [&checks, this](auto method) {
    return checks.SignedIn(
        [this, method](const auto& request, const auto& user) { return (this->*method)(request, user); });
  };
  AddBackendScript(
      routes, "mail.php",
      {{"send", signedIn(&MailScript::Send)},
       {"list", signedIn(&MailScript::List)},
       {"read", signedIn(&MailScript::Read)},
       {"delete", checks.SignedIn([this](const auto& request, const BackendAccount& user) {
          // RETURNING makes the DELETE yield the removed row, so an empty result means that no
          // mail has this id or that the user is neither its sender nor its recipient. Both cases
          // get the same reply. Group mail has recipient 0, so it is matched through its sender.
          const auto id = IntegerField(request, "Id");
          if (!id || database_
                         .Query("DELETE FROM backend_mail WHERE id = ? AND (sender_id = ? OR "
                                "recipient_id = ?) RETURNING id",
                                {*id, user.id, user.id})
                         .empty()) {
            return OperationReply(false, "No such mail");
          }
          return OperationReply(true, "");
        })},
       {"list_conv", checks.SignedIn([this](const auto&, const auto& user) { return Conversations(user); })},
       {"count", signedIn(&MailScript::Count)}});
}

// Writes one row per call: direct mail has group 0, group mail has recipient 0. A group mail is
// thus a single row, whose one read_date is shared by the whole group. The empty read_date marks
// it unread, and an "IsPublic" other than "1" is stored as 0.
void MailScript::Store(std::int64_t sender, std::int64_t recipient, std::int64_t group,
                       const httplib::Request& request) {
  database_.Execute(
      "INSERT INTO backend_mail (sender_id, recipient_id, group_id, subject, message, is_public, send_date, "
      "read_date) VALUES (?, ?, ?, ?, ?, ?, ?, '')",
      {sender, recipient, group, FieldValue(request, "Subject"), FieldValue(request, "Message"),
       std::int64_t{FieldValue(request, "IsPublic") == "1"}, BackendNow()});
}

// To a group, or to every account named by "Id" or "Username"; one unknown recipient sends nothing.
nlohmann::json MailScript::Send(const httplib::Request& request, const BackendAccount& user) {
  // A group id takes precedence: once it is given, "Id" and "Username" are not looked at.
  if (const auto group = IntegerField(request, "IdGroup")) {
    if (!groups_.Json(*group)) return OperationReply(false, "No such group");
    Store(user.id, 0, *group, request);
    return OperationReply(true, "");
  }
  // Recipients are collected in full before the first Store, which is what keeps a failed lookup
  // from leaving part of the mail sent. Repeats are kept, so the names "a,a" store two mails for
  // the same account.
  std::vector<std::int64_t> recipients;
  if (request.has_param("Id")) {
    const auto ids = IdListField(request, "Id");
    if (!ids) return NoSuchUser();
    for (const std::int64_t id : *ids) {
      if (!accounts_.FindById(id)) return NoSuchUser();
      recipients.push_back(id);
    }
  } else {
    // A piece of the list that is empty names nobody, and so fails the whole send.
    const std::string names = FieldValue(request, "Username");
    std::size_t begin = 0;
    // The bound includes size() so that a trailing comma still yields its empty last piece. "ab,c"
    // gives "ab" (0 to 2), then "c" (3 to 4), and begin becomes 5, past the size of 4. An empty
    // field runs once with an empty name.
    while (begin <= names.size()) {
      // find gives npos after the last comma; without the clamp to size(), end + 1 would wrap to 0
      // and the loop would start over.
      const std::size_t end = std::min(names.find(',', begin), names.size());
      const auto account = accounts_.FindByName(names.substr(begin, end - begin));
      if (!account) return NoSuchUser();
      recipients.push_back(account->id);
      begin = end + 1;
    }
  }
  for (const std::int64_t recipient : recipients) Store(user.id, recipient, 0, request);
  return OperationReply(true, "");
}

// Expects a row in the order of kMailColumns. Keys without a value are left out instead of being
// sent empty: "ReadDate" while the mail is unread, "From", "To" and "ToGroup" when the lookup
// finds nothing, as for an account that is gone.
nlohmann::json MailScript::MailJson(const SqlRow& row) {
  nlohmann::json mail{{"Id", std::stoll(row[0])},  {"Subject", row[4]},  {"Message", row[5]},
                      {"IsPublic", row[6] == "1"}, {"SendDate", row[7]}, {"IdGroup", std::stoll(row[3])}};
  if (!row[8].empty()) mail["ReadDate"] = row[8];
  // "From" and "To" hold the account as JSON text inside a string, while "ToGroup" below is a
  // nested object.
  if (const auto sender = accounts_.FindById(std::stoll(row[1]))) mail["From"] = accounts_.Json(*sender, false).dump();
  if (const auto recipient = accounts_.FindById(std::stoll(row[2]))) {
    mail["To"] = accounts_.Json(*recipient, false).dump();
  }
  if (const auto group = groups_.Json(std::stoll(row[3]))) mail["ToGroup"] = *group;
  return mail;
}

// Received (0): to the account or its groups; sent (1): from it; both (2). "IdRecipient" keeps
// the mail with that partner, "IdSender" that from the sender, "IdGroup" that in the group.
nlohmann::json MailScript::List(const httplib::Request& request, const BackendAccount& user) {
  // An absent number falls back to a default: 0 means received for the type and no filter for the
  // three ids.
  const std::int64_t type = IntegerField(request, "Type").value_or(0);
  const std::int64_t partner = IntegerField(request, "IdRecipient").value_or(0);
  const std::int64_t sender = IntegerField(request, "IdSender").value_or(0);
  const std::int64_t group = IntegerField(request, "IdGroup").value_or(0);
  std::vector<nlohmann::json> items;
  for (const SqlRow& row :
       database_.Query("SELECT " + std::string(kMailColumns) + " FROM backend_mail ORDER BY id DESC")) {
    const std::int64_t from = std::stoll(row[1]);
    const std::int64_t to = std::stoll(row[2]);
    const std::int64_t inGroup = std::stoll(row[3]);
    // The user's own group mail counts as sent, not received. Testing inGroup first spares direct
    // mail the membership lookup.
    const bool received = to == user.id || (inGroup > 0 && from != user.id && groups_.IsMember(inGroup, user.id));
    const bool sent = from == user.id;
    // A type other than 0 or 1 selects both directions.
    if (!(type == 0 ? received : type == 1 ? sent : received || sent)) continue;
    // For user 3 and partner 7 this keeps 7 to 3 and 3 to 7 but drops 7 to 9. Group mail never
    // passes, since its recipient is 0. The filters add up: a mail must pass the type and each id
    // that is set.
    if (partner > 0 && !(from == partner && to == user.id) && !(from == user.id && to == partner)) continue;
    if (sender > 0 && from != sender) continue;
    if (group > 0 && inGroup != group) continue;
    items.push_back(MailJson(row));
  }
  // Paging comes after the filters, so pages are cut from the matching mail alone.
  return PagedList(items, IntegerField(request, "Page").value_or(1), IntegerField(request, "Limit").value_or(0));
}

nlohmann::json MailScript::Read(const httplib::Request& request, const BackendAccount& user) {
  const auto id = IntegerField(request, "Id");
  if (!id) return OperationReply(false, "No such mail");
  // An id of -1 selects the bulk form below, which marks by sender and by group; any other id
  // names one mail, which must be addressed to the user directly.
  if (*id != -1) {
    const bool marked = !database_
                             .Query(
                                 "UPDATE backend_mail SET read_date = ? WHERE id = ? AND recipient_id = ? "
                                 "RETURNING id",
                                 {BackendNow(), *id, user.id})
                             .empty();
    return marked ? OperationReply(true, "") : OperationReply(false, "No such mail");
  }
  const auto senders = IdListField(request, "IdSender");
  const auto groups = IdListField(request, "IdGroup");
  if (!senders || !groups) return OperationReply(false, "Ids must be numbers");
  for (const std::int64_t sender : *senders) {
    // The test for an empty read_date keeps the dates of mail that was read earlier.
    database_.Execute(
        "UPDATE backend_mail SET read_date = ? WHERE sender_id = ? AND recipient_id = ? AND read_date = ''",
        {BackendNow(), sender, user.id});
  }
  for (const std::int64_t group : *groups) {
    database_.Execute("UPDATE backend_mail SET read_date = ? WHERE group_id = ? AND read_date = ''",
                      {BackendNow(), group});
  }
  return OperationReply(true, "");
}

// Every account the user has mail with, then every group it has mail in.
nlohmann::json MailScript::Conversations(const BackendAccount& user) {
  // Sets drop repeated partners and order them by id, so the reply is in id order, not by latest
  // mail.
  std::set<std::int64_t> partners;
  std::set<std::int64_t> groups;
  for (const SqlRow& row : database_.Query("SELECT sender_id, recipient_id, group_id FROM backend_mail ORDER BY id")) {
    const std::int64_t from = std::stoll(row[0]);
    const std::int64_t to = std::stoll(row[1]);
    const std::int64_t group = std::stoll(row[2]);
    // A group the user has written to is listed even when the user is not a member of it.
    if (group > 0 && (from == user.id || groups_.IsMember(group, user.id))) groups.insert(group);
    if (group == 0 && from == user.id) partners.insert(to);
    if (group == 0 && to == user.id) partners.insert(from);
  }
  nlohmann::json results = nlohmann::json::array();
  for (const std::int64_t partner : partners) {
    if (const auto account = accounts_.FindById(partner)) results.push_back(accounts_.Json(*account, false));
  }
  for (const std::int64_t group : groups) {
    if (auto json = groups_.Json(group)) results.push_back(std::move(*json));
  }
  // The initializers run from left to right, so the size is taken before results is moved from;
  // with the order reversed the total would be lost.
  return {{"total", results.size()}, {"pages", 1}, {"results", std::move(results)}};
}

nlohmann::json MailScript::Count(const httplib::Request& request, const BackendAccount& user) {
  const auto senders = IdListField(request, "IdSender");
  const auto groups = IdListField(request, "IdGroup");
  if (!senders || !groups) return OperationReply(false, "Ids must be numbers");
  nlohmann::json counts = nlohmann::json::array();
  // Counts read and unread rows in one query, as a comparison is 1 or 0 in SQL: one dated and two
  // empty read dates give 1 and 2. SUM over no rows is NULL, which COALESCE turns into 0. The
  // condition must hold two placeholders, the id first and then the account.
  const auto count = [this](std::string_view condition, std::int64_t id, std::int64_t account) {
    const auto rows = database_.Query(
        "SELECT COALESCE(SUM(read_date != ''), 0), COALESCE(SUM(read_date = ''), 0) FROM backend_mail WHERE " +
            std::string(condition),
        {id, account});
    return std::pair{std::stoll(rows[0][0]), std::stoll(rows[0][1])};
  };
  for (const std::int64_t sender : *senders) {
    const auto [read, unread] = count("sender_id = ? AND recipient_id = ?", sender, user.id);
    counts.push_back({{"IdSender", sender}, {"IdGroup", 0}, {"Read", read}, {"Unread", unread}});
  }
  for (const std::int64_t group : *groups) {
    // The user's own mail to the group is not counted.
    const auto [read, unread] = count("group_id = ? AND sender_id != ?", group, user.id);
    counts.push_back({{"IdSender", 0}, {"IdGroup", group}, {"Read", read}, {"Unread", unread}});
  }
  return counts;
}

NewsScript::NewsScript(PeerRoutes& routes, PeerDatabase& database, const BackendChecks& checks) : database_(database) {
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS backend_news (id INTEGER PRIMARY KEY AUTOINCREMENT, subject TEXT NOT NULL, "
      "message TEXT NOT NULL, publish_date TEXT NOT NULL, url TEXT NOT NULL)");
  AddBackendScript(routes, "news.php",
                   {{"list", checks.Signed([this](const httplib::Request& request) {
                       std::vector<nlohmann::json> items;
                       // Dates are stored and compared as text, so the order is by time only if
                       // their form sorts that way. Among equal dates the item added later comes
                       // first.
                       for (const SqlRow& row : database_.Query("SELECT id, subject, message, publish_date, url FROM "
                                                                "backend_news ORDER BY publish_date DESC, id DESC")) {
                         items.push_back({{"Id", std::stoll(row[0])},
                                          {"Subject", row[1]},
                                          {"Message", row[2]},
                                          {"PublishDate", row[3]},
                                          {"Url", row[4]}});
                       }
                       return PagedList(items, IntegerField(request, "Page").value_or(1),
                                        IntegerField(request, "Limit").value_or(0));
                     })}});
}

// Each call adds a row, so the same item added twice is listed twice.
void NewsScript::AddNews(const std::string& subject, const std::string& message, const std::string& publishDate,
                         const std::string& url) {
  database_.Execute("INSERT INTO backend_news (subject, message, publish_date, url) VALUES (?, ?, ?, ?)",
                    {subject, message, publishDate, url});
}

}  // namespace peers

// The mail and news requests: they go out whether or not the server information has arrived.
#include <utility>

#include "backend/json/backend_json_extensions.h"
#include "backend/operations/record_requests.h"
#include "backend/records/mail.h"
#include "backend/records/news.h"
#include "engine/core/wall_clock.h"

namespace Drennic {

// Every filter goes out as given, whatever the list type, with no range check on the ids, the
// limit or the page. `make` is passed on to PostList, so the caller decides how the records are
// created.
void Mail::LoadList(eMailList listType, std::int64_t idRecipient, std::int64_t idSender, std::int64_t idGroup,
                    std::int32_t pageNumber, std::int32_t limit, PagedListCallback<Mail> callback,
                    std::function<std::shared_ptr<Mail>()> make) {
  engine::WebForm form = KeptActionForm("list");
  form.AddField("Type", DecimalText(static_cast<int>(listType)));
  form.AddField("IdRecipient", DecimalText(idRecipient));
  form.AddField("IdSender", DecimalText(idSender));
  form.AddField("IdGroup", DecimalText(idGroup));
  form.AddField("Limit", DecimalText(limit));
  form.AddField("Page", DecimalText(pageNumber));
  PostList(kMailScript, std::move(form), std::move(callback), std::move(make));
}

// Each Send overload fills one member of Recipients and leaves the others at their defaults, then
// SendTo picks the form field. The default group must not be above 0, or mail meant for users
// would be addressed to a group.
void Mail::Send(std::int64_t recipientId, std::string subject, std::string message, bool isPublic,
                ResultCallback callback) {
  SendTo({.ids = {recipientId}}, std::move(subject), std::move(message), isPublic, std::move(callback));
}

void Mail::Send(const std::vector<std::int64_t>& recipientsId, std::string subject, std::string message, bool isPublic,
                ResultCallback callback) {
  SendTo({.ids = recipientsId}, std::move(subject), std::move(message), isPublic, std::move(callback));
}

void Mail::Send(std::string recipientUsername, std::string subject, std::string message, bool isPublic,
                ResultCallback callback) {
  SendTo({.names = {std::move(recipientUsername)}}, std::move(subject), std::move(message), isPublic,
         std::move(callback));
}

void Mail::Send(const std::vector<std::string>& recipientsUsername, std::string subject, std::string message,
                bool isPublic, ResultCallback callback) {
  SendTo({.names = recipientsUsername}, std::move(subject), std::move(message), isPublic, std::move(callback));
}

void Mail::SendMailToGroup(std::int64_t groupId, std::string subject, std::string message, bool isPublic,
                           ResultCallback callback) {
  SendTo({.group = groupId}, std::move(subject), std::move(message), isPublic, std::move(callback));
}

// Writes at most one recipient field, trying the group first, then ids, then names. Ids are not
// filtered as they are for group members: {3, 8} gives "Id" = "3,8", and a 0 in the list would be
// sent too. With no recipient at all the form is still posted, without such a field.
void Mail::SendTo(const Recipients& to, std::string subject, std::string message, bool isPublic,
                  ResultCallback callback) {
  engine::WebForm form = KeptActionForm("send");
  if (to.group > 0) {
    form.AddField("IdGroup", DecimalText(to.group));
  } else if (!to.ids.empty()) {
    form.AddField("Id", JoinedIds(to.ids));
  } else if (!to.names.empty()) {
    form.AddField("Username", JoinedTexts(to.names));
  }
  form.AddField("Subject", std::move(subject));
  form.AddField("Message", std::move(message));
  // The flag travels as the text "1" or "0".
  form.AddField("IsPublic", isPublic ? "1" : "0");
  PostReported(kMailScript, std::move(form), std::move(callback));
}

// Marks this mail as read on the server and, once that is confirmed, in the record as well. The
// lambda holds the record through `self`, because the reply can arrive after this call has
// returned.
void Mail::Read(ResultCallback callback) {
  engine::WebForm form = KeptActionForm("read");
  form.AddField("Id", DecimalText(id));
  PostKeptOperation(kMailScript, std::move(form),
                    [self = SharedRecord(*this), callback = std::move(callback)](const OperationReply& reply) {
                      // The date comes from the local clock, not from the reply, and is left
                      // unchanged on failure. It is set before reporting, so the callback already
                      // sees it.
                      if (reply.success) self->readDate = engine::WallClock::Now();
                      Report(callback, reply);
                    });
}

// Only an id is known here, so no record has its readDate set; a caller holding the Mail object
// gets that from the member overload.
void Mail::Read(std::int64_t idMail, ResultCallback callback) { SendRead(idMail, {}, {}, std::move(callback)); }

// Marks mail by sender and group instead of by id. Senders {4, 6} with no groups post "Id" = "-1",
// "IdSender" = "4,6" and an empty "IdGroup".
void Mail::Read(const std::vector<std::int64_t>& idSenders, const std::vector<std::int64_t>& idGroups,
                ResultCallback callback) {
  SendRead(-1, idSenders, idGroups, std::move(callback));
}

void Mail::SendRead(std::int64_t idMail, const std::vector<std::int64_t>& idSenders,
                    const std::vector<std::int64_t>& idGroups, ResultCallback callback) {
  engine::WebForm form = KeptActionForm("read");
  form.AddField("Id", DecimalText(idMail));
  // -1 is the marker for reading by sender and group; with any other id the two lists are not
  // sent.
  if (idMail == -1) {
    form.AddField("IdSender", JoinedIds(idSenders));
    form.AddField("IdGroup", JoinedIds(idGroups));
  }
  PostReported(kMailScript, std::move(form), std::move(callback));
}

void Mail::Delete(ResultCallback callback) { Delete(id, std::move(callback)); }

void Mail::Delete(std::int64_t idMail, ResultCallback callback) {
  PostById(kMailScript, "delete", idMail, std::move(callback));
}

// Conversations are held with either a user or a group, so each result becomes one of two record
// types in a single list, in the order of the reply. The callback also gets the total and the
// error that ReadResultList found.
void Mail::LoadConversations(ConversationsCallback callback) {
  PostKeptForm(kMailScript, KeptActionForm("list_conv"),
               [callback = std::move(callback)](const std::string& text, const std::string& error) {
                 const ResultList list = ReadResultList(text, error);
                 std::vector<MailConversation> items;
                 for (const JsonTable& result : list.results) {
                   // The presence of the key alone decides, even when its value is null; a result
                   // without it is built as a group.
                   if (result.contains("Username")) {
                     items.emplace_back(std::in_place_type<User>, result);
                   } else {
                     items.emplace_back(std::in_place_type<UserGroup>, result);
                   }
                 }
                 if (callback) callback(items, list.total, list.error);
               });
}

// Asks for read and unread counts by sender and by group. The reply is a bare JSON array, so it is
// parsed here instead of through ReadResultList.
void Mail::Count(const std::vector<std::int64_t>& idUsers, const std::vector<std::int64_t>& idGroups,
                 CountCallback callback) {
  engine::WebForm form = KeptActionForm("count");
  form.AddField("IdSender", JoinedIds(idUsers));
  form.AddField("IdGroup", JoinedIds(idGroups));
  PostKeptForm(
      kMailScript, std::move(form),
      [callback = std::move(callback)](const std::string& text, const std::string& error) {
        // The text is not parsed when the request itself failed, so `array` is empty both then and
        // when the text is not an array; the failure text below tells the two apart.
        const std::optional<JsonList> array = error.empty() ? arrayListFromJson(text) : std::nullopt;
        std::vector<MailCount> counts;
        // value_or returns a list that lives as long as the loop, so the pointers taken into its
        // elements stay valid inside the body.
        for (const JsonValue& element : array.value_or(JsonList{})) {
          const JsonTable* entry = element.AsTable();
          // Skipped before a count is added, so the callback can get fewer counts than the array
          // has elements.
          if (!entry) continue;
          MailCount& count = counts.emplace_back();
          // A key that is missing or null leaves the field at its default, while a value that does
          // not read as an integer sets it to 0. Both 12 and "12" are accepted, because the number
          // is read from the value's text.
          if (const JsonValue* value = FindValue(*entry, "IdSender")) count.idSender = Int64Of(*value).value_or(0);
          if (const JsonValue* value = FindValue(*entry, "IdGroup")) count.idGroup = Int64Of(*value).value_or(0);
          if (const JsonValue* value = FindValue(*entry, "Read")) count.read = Int32Of(*value).value_or(0);
          if (const JsonValue* value = FindValue(*entry, "Unread")) count.unread = Int32Of(*value).value_or(0);
        }
        // The request's own error comes first. An empty array is a success with no counts and an
        // empty error; only a text that is no array gives kInvalidListReply.
        const std::string failure = !error.empty() ? error : array ? std::string() : std::string(kInvalidListReply);
        if (callback) callback(counts, failure);
      });
}

// News has no filters, so the request carries only the limit and the page, both sent unchecked.
void News::LoadList(std::int32_t pageNumber, std::int32_t limit, PagedListCallback<News> callback,
                    std::function<std::shared_ptr<News>()> make) {
  engine::WebForm form = KeptActionForm("list");
  form.AddField("Limit", DecimalText(limit));
  form.AddField("Page", DecimalText(pageNumber));
  PostList(kNewsScript, std::move(form), std::move(callback), std::move(make));
}

}  // namespace Drennic

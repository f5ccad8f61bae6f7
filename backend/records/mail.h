#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "backend/json/json_value.h"
#include "backend/records/drennic_enums.h"
#include "backend/records/record_list.h"
#include "backend/records/user.h"
#include "backend/records/user_group.h"
#include "engine/text/date_time.h"

namespace Drennic {

// One entry of a mail count: read and unread mail from one sender or in one group.
struct MailCount {
  std::int64_t idSender = 0;
  std::int64_t idGroup = 0;
  std::int32_t read = 0;
  std::int32_t unread = 0;
};

// A partner of the local user's mail: an account, or a group.
using MailConversation = std::variant<User, UserGroup>;

// In-game mail between accounts and groups. Its requests need only the kept manager. A mail that
// marks itself read is held by std::shared_ptr, so the reply finds it.
class Mail : public std::enable_shared_from_this<Mail> {
 public:
  using ResultCallback = User::ResultCallback;
  using ConversationsCallback =
      std::function<void(const std::vector<MailConversation>& items, std::int32_t total, const std::string& error)>;
  using CountCallback = std::function<void(const std::vector<MailCount>& counts, const std::string& error)>;

  Mail() = default;
  explicit Mail(std::string_view json) { FromJson(json); }
  explicit Mail(const JsonTable& table) { FromHashtable(table); }
  virtual ~Mail() = default;
  Mail(const Mail&) = default;
  Mail& operator=(const Mail&) = default;

  std::int64_t id = 0;
  engine::DateTime sendDate;
  engine::DateTime readDate;  // the minimum date while unread
  std::string subject;
  std::string message;
  bool isPublic = false;
  std::optional<User> fromUser;
  std::optional<User> toUser;
  std::int64_t idGroup = 0;
  std::optional<UserGroup> toGroup;

  bool isRead() const { return readDate != engine::DateTime(); }

  void FromJson(std::string_view text);
  virtual void FromHashtable(const JsonTable& table);

  // A page of mail of that list type, filtered by the ids above 0.
  template <std::derived_from<Mail> T = Mail>
  static void Load(eMailList listType, std::int64_t idRecipient, std::int64_t idSender, std::int64_t idGroup,
                   std::int32_t pageNumber, std::int32_t limit, std::type_identity_t<PagedListCallback<T>> callback) {
    LoadList(
        listType, idRecipient, idSender, idGroup, pageNumber, limit,
        [callback = std::move(callback)](const std::vector<std::shared_ptr<Mail>>& items, std::int32_t total,
                                         std::int32_t pages, const std::string& error) {
          if (callback) callback(DowncastRecords<T>(items), total, pages, error);
        },
        [] { return std::make_shared<T>(); });
  }
  static void Load(eMailList listType, std::int32_t pageNumber, std::int32_t limit, PagedListCallback<Mail> callback) {
    Load<Mail>(listType, 0, 0, 0, pageNumber, limit, std::move(callback));
  }

  static void Send(std::int64_t recipientId, std::string subject, std::string message, bool isPublic,
                   ResultCallback callback);
  static void Send(const std::vector<std::int64_t>& recipientsId, std::string subject, std::string message,
                   bool isPublic, ResultCallback callback);
  static void Send(std::string recipientUsername, std::string subject, std::string message, bool isPublic,
                   ResultCallback callback);
  static void Send(const std::vector<std::string>& recipientsUsername, std::string subject, std::string message,
                   bool isPublic, ResultCallback callback);
  static void SendMailToGroup(std::int64_t groupId, std::string subject, std::string message, bool isPublic,
                              ResultCallback callback);

  // Marks this mail read; on success its read date is now.
  void Read(ResultCallback callback);
  static void Read(std::int64_t idMail, ResultCallback callback);
  // Every mail from those senders and in those groups.
  static void Read(const std::vector<std::int64_t>& idSenders, const std::vector<std::int64_t>& idGroups,
                   ResultCallback callback);
  void Delete(ResultCallback callback);
  static void Delete(std::int64_t idMail, ResultCallback callback);

  // The accounts and groups the local user has mail with.
  static void LoadConversations(ConversationsCallback callback);
  static void Count(const std::vector<std::int64_t>& idUsers, const std::vector<std::int64_t>& idGroups,
                    CountCallback callback);

 private:
  static void LoadList(eMailList listType, std::int64_t idRecipient, std::int64_t idSender, std::int64_t idGroup,
                       std::int32_t pageNumber, std::int32_t limit, PagedListCallback<Mail> callback,
                       std::function<std::shared_ptr<Mail>()> make);
  struct Recipients {
    std::int64_t group = 0;
    std::vector<std::int64_t> ids{};
    std::vector<std::string> names{};
  };
  static void SendTo(const Recipients& to, std::string subject, std::string message, bool isPublic,
                     ResultCallback callback);
  static void SendRead(std::int64_t idMail, const std::vector<std::int64_t>& idSenders,
                       const std::vector<std::int64_t>& idGroups, ResultCallback callback);
};

}  // namespace Drennic

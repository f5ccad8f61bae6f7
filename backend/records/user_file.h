#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/json/json_value.h"
#include "backend/records/record_list.h"
#include "backend/records/user.h"

namespace Drennic {

enum class eShareType { Everybody = 0, Nobody = 1, Friends = 2 };

// A file an account uploaded, served by the backend from `url`. Its requests need only the kept
// manager; a file that saves, views or likes itself is held by std::shared_ptr.
class UserFile : public std::enable_shared_from_this<UserFile> {
 public:
  using ResultCallback = User::ResultCallback;
  using BytesCallback = std::function<void(const std::vector<std::uint8_t>& bytes)>;

  UserFile() = default;
  explicit UserFile(std::string_view json) { FromJson(json); }
  explicit UserFile(const JsonTable& table) { FromHashtable(table); }
  virtual ~UserFile() = default;
  UserFile(const UserFile&) = default;
  UserFile& operator=(const UserFile&) = default;

  std::string name;
  std::string url;
  eShareType sharing = eShareType::Everybody;

  std::int64_t id() const { return id_; }
  std::int64_t idAccount() const { return idAccount_; }
  std::int32_t views() const { return views_; }
  std::int32_t likes() const { return likes_; }

  void FromJson(std::string_view text);
  virtual void FromHashtable(const JsonTable& table);

  // Saves the name and sharing, and uploads the contents as a file part when given.
  virtual void Update(std::optional<std::vector<std::uint8_t>> contents, ResultCallback callback);
  virtual void Delete(ResultCallback callback);
  static void Delete(std::int64_t id, ResultCallback callback);
  virtual void View(ResultCallback callback);
  static void View(std::int64_t idFile, ResultCallback callback);
  virtual void Like(ResultCallback callback);
  static void Like(std::int64_t idFile, ResultCallback callback);

  // "Shared" goes only for the signed-in local user's own id text.
  template <std::derived_from<UserFile> T = UserFile>
  static void Load(std::string userId, bool includeShared, std::int32_t pageNumber, std::int32_t countPerPage,
                   std::type_identity_t<PagedListCallback<T>> callback) {
    LoadList(
        std::move(userId), includeShared, pageNumber, countPerPage,
        [callback = std::move(callback)](const std::vector<std::shared_ptr<UserFile>>& items, std::int32_t total,
                                         std::int32_t pages, const std::string& error) {
          if (callback) callback(DowncastRecords<T>(items), total, pages, error);
        },
        [] { return std::make_shared<T>(); });
  }

  // Fetches `url` with a GET in a routine on the kept manager, which holds this file until
  // the fetch ends; the bytes are empty for an empty url or a failed fetch.
  void Download(BytesCallback callback);

 private:
  static void LoadList(std::string userId, bool includeShared, std::int32_t pageNumber, std::int32_t countPerPage,
                       PagedListCallback<UserFile> callback, std::function<std::shared_ptr<UserFile>()> make);
  static void SendById(std::string_view action, std::int64_t id, std::shared_ptr<UserFile> target,
                       ResultCallback callback);

  std::int64_t id_ = 0;
  std::int64_t idAccount_ = 0;
  std::int32_t views_ = 0;
  std::int32_t likes_ = 0;
};

}  // namespace Drennic

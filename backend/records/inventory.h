/*
 * Models an inventory item that reads itself from backend JSON, saves or deletes itself, and loads
 * an account's items as a chosen record type. The public Load is a typed shell over the private
 * LoadList, which handles plain Inventory pointers. Results come back through callbacks.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/json/json_value.h"
#include "backend/records/record_list.h"
#include "backend/records/user.h"

namespace Drennic {

// One item of an account's inventory. Its requests need only the kept manager; an item that
// saves itself is held by std::shared_ptr, so the reply fills the same object.
class Inventory : public std::enable_shared_from_this<Inventory> {
 public:
  using ResultCallback = User::ResultCallback;
  template <class T>
  using ItemsCallback = std::function<void(const std::vector<std::shared_ptr<T>>& items, const std::string& error)>;

  Inventory() = default;
  explicit Inventory(std::string_view json) { FromJson(json); }
  // During construction the virtual call reaches Inventory's own version, so a derived class has
  // to read its extra keys in its own constructor.
  explicit Inventory(const JsonTable& table) { FromHashtable(table); }
  virtual ~Inventory() = default;
  Inventory(const Inventory&) = default;
  Inventory& operator=(const Inventory&) = default;

  std::string name;
  std::int32_t quantity = 0;
  JsonTable customData;

  std::int64_t id() const { return id_; }

  void FromJson(std::string_view text);
  virtual void FromHashtable(const JsonTable& table);

  virtual void Update(ResultCallback callback);
  virtual void Delete(ResultCallback callback);
  static void Delete(std::int64_t id, ResultCallback callback);

  // The identity wrapper keeps T from being deduced from the callback, so a lambda converts and T
  // is either named or Inventory.
  template <std::derived_from<Inventory> T = Inventory>
  static void Load(std::string userId, std::type_identity_t<ItemsCallback<T>> callback) {
    // The factory creates T objects, which is what lets the wrapper cast the base pointers back to
    // T.
    LoadList(
        std::move(userId),
        [callback = std::move(callback)](const std::vector<std::shared_ptr<Inventory>>& items,
                                         const std::string& error) {
          if (callback) callback(DowncastRecords<T>(items), error);
        },
        [] { return std::make_shared<T>(); });
  }

 private:
  static void LoadList(std::string userId, ItemsCallback<Inventory> callback,
                       std::function<std::shared_ptr<Inventory>()> make);

  // Stays 0 until a table with "Id" is read.
  std::int64_t id_ = 0;
};

}  // namespace Drennic

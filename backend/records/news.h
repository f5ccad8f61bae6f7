/*
 * Holds one news item and requests pages of them as News or a derived type. Load is the typed
 * front of LoadList, which knows only News. It passes a factory that makes T and a wrapper that
 * casts the items back to T for the caller.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "backend/json/json_value.h"
#include "backend/records/record_list.h"
#include "engine/text/date_time.h"

namespace Drennic {

// One item of the backend's news. Its requests need only the kept manager.
class News {
 public:
  News() = default;
  explicit News(std::string_view json) { FromJson(json); }
  // The virtual call runs News's own mapping here, even when a derived object is being built.
  explicit News(const JsonTable& table) { FromHashtable(table); }
  virtual ~News() = default;
  News(const News&) = default;
  News& operator=(const News&) = default;

  std::int64_t id = 0;
  engine::DateTime date;
  std::string subject;
  std::string message;
  std::string url;

  void FromJson(std::string_view text);
  virtual void FromHashtable(const JsonTable& table);

  template <std::derived_from<News> T = News>
  static void Load(std::int32_t pageNumber, std::int32_t limit, std::type_identity_t<PagedListCallback<T>> callback) {
    LoadList(
        pageNumber, limit,
        [callback = std::move(callback)](const std::vector<std::shared_ptr<News>>& items, std::int32_t total,
                                         std::int32_t pages, const std::string& error) {
          // The cast is unchecked and relies on the items having come from the factory below,
          // which makes T.
          if (callback) callback(DowncastRecords<T>(items), total, pages, error);
        },
        [] { return std::make_shared<T>(); });
  }

 private:
  static void LoadList(std::int32_t pageNumber, std::int32_t limit, PagedListCallback<News> callback,
                       std::function<std::shared_ptr<News>()> make);
};

}  // namespace Drennic

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/json/json_value.h"
#include "engine/core/assert.h"

namespace Drennic {

// One page of records with the list's counts and the error that ended it (empty on success).
template <class T>
using PagedListCallback = std::function<void(const std::vector<std::shared_ptr<T>>& items, std::int32_t total,
                                             std::int32_t pages, const std::string& error)>;

// New records of T, each filled from one result by its own mapping.
template <class T>
std::vector<std::shared_ptr<T>> RecordsOf(const std::vector<JsonTable>& results,
                                          const std::function<std::shared_ptr<T>()>& make) {
  std::vector<std::shared_ptr<T>> records;
  for (const JsonTable& result : results) {
    records.push_back(make());
    records.back()->FromHashtable(result);
  }
  return records;
}

template <class T, class Base>
std::vector<std::shared_ptr<T>> DowncastRecords(const std::vector<std::shared_ptr<Base>>& records) {
  std::vector<std::shared_ptr<T>> typed;
  for (const std::shared_ptr<Base>& record : records) typed.push_back(std::static_pointer_cast<T>(record));
  return typed;
}

// A record's own handle, for requests that fill it when the reply arrives: such records are
// made by std::make_shared.
template <class T>
std::shared_ptr<T> SharedRecord(T& record) {
  std::shared_ptr<T> self = record.weak_from_this().lock();
  ENGINE_ASSERT(self, "a record that sends requests must be held by std::shared_ptr");
  return self;
}

}  // namespace Drennic

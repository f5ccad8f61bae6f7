#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/records/record_list.h"

namespace Drennic {

// What a paged list callback handed over, once it ran.
template <class T>
struct Page {
  bool arrived = false;
  std::vector<std::shared_ptr<T>> items;
  std::int32_t total = -1;
  std::int32_t pages = -1;
  std::string error;
  PagedListCallback<T> Callback() {
    return [this](const auto& list, std::int32_t count, std::int32_t pageCount, const std::string& text) {
      arrived = true;
      items = list;
      total = count;
      pages = pageCount;
      error = text;
    };
  }
};

}  // namespace Drennic

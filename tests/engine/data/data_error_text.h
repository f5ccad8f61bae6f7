#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/data/data_error.h"

namespace data_test {

// The text of the DataError that `read` throws; a test failure when it throws none.
template <typename Read>
std::string DataErrorText(Read read) {
  try {
    read();
  } catch (const engine::DataError& error) {
    return error.what();
  }
  ADD_FAILURE() << "no DataError";
  return {};
}

}  // namespace data_test

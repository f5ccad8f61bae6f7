#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fuzz/backend_json_round_trip.h"

namespace Drennic {
namespace {

// The fuzz harness's check, on inputs that once broke it or sit at an edge; each of them is in
// the harness's seed corpus too.
TEST(JsonRoundTrip, WhatReadsWritesAndReadsBackTheSame) {
  const std::vector<std::string> texts = {
      "[1.7976931348623157e308]",
      "{\"low\":-1.7976931348623157e308, \"high\":1.7976931348623155e308}",
      "[5e-324, 2.2250738585072014e-308, 0.1, 123456789012345678, -0]",
      "\xEF\xBB\xBF{\"success\":true, \"message\":\"\"}",
      "{\"a\":{\"b\":[null, true, false, \"\\u00e9\\ud83d\\ude00\\ud83d\"]}, \"\":\"\\u0000\\u007f\"}",
      "\"raw \xc3\xa9 and \xff\"",
      "[1e400]",
      "{\"cut\":[1,",
      "",
  };
  for (const std::string& text : texts) {
    EXPECT_EQ(backend_json_round_trip::BrokenPromise(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace Drennic

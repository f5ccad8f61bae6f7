/*
 * Checks how reply texts become results: an operation's outcome, the account inside its message, a
 * page of a list, and a bare array of results. Each reader takes the text together with a
 * transport error, except the account reader, which works on an operation reply already read.
 * Unusable input gives a failed or empty result, never an exception.
 */
#include "backend/transport/backend_reply.h"

#include <gtest/gtest.h>

#include "tests/support/engine_test.h"

namespace Drennic {
namespace {

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// An absent message means that the reply had none, which is not the same as an empty one.
struct OperationCase {
  const char* name;
  std::string text;
  std::string transportError;
  bool success;
  std::string error;
  std::optional<std::string> message;
};

class OperationReplyTest : public test_support::EngineTest, public ::testing::WithParamInterface<OperationCase> {};

TEST_P(OperationReplyTest, TheStandardTest) {
  // The error is the transport error if there is one, else the message of a failed reply, and it
  // stays empty on success. A success flag that cannot be read counts as failure, but its message
  // is still kept.
  const OperationReply reply = ReadOperationReply(GetParam().text, GetParam().transportError);
  EXPECT_EQ(reply.success, GetParam().success);
  EXPECT_EQ(reply.error, GetParam().error);
  EXPECT_EQ(reply.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, OperationReplyTest,
    ::testing::Values(OperationCase{"Success", R"({"success":true,"message":"ok"})", "", true, "", "ok"},
                      OperationCase{"SuccessAsText", R"({"success":" True ","message":"ok"})", "", true, "", "ok"},
                      OperationCase{"Failure", R"({"success":false,"message":"No such user"})", "", false,
                                    "No such user", "No such user"},
                      OperationCase{"NullMessage", R"({"success":false,"message":null})", "", false, "", std::nullopt},
                      OperationCase{"NotABoolean", R"({"success":"maybe","message":"m"})", "", false, "m", "m"},
                      OperationCase{"NoSuccess", R"({"message":"m"})", "", false, "m", "m"},
                      OperationCase{"NumberMessage", R"({"success":true,"message":12})", "", true, "", "12"},
                      OperationCase{"NotAnObject", R"(["success"])", "", false, "", std::nullopt},
                      OperationCase{"NotJson", "<html>", "", false, "", std::nullopt},
                      OperationCase{"Transport", "", "HTTP/1.1 502 Bad Gateway", false, "HTTP/1.1 502 Bad Gateway",
                                    std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BackendReply, AnAccountNeedsAnIdAbove0) {
  // Wraps the message in a successful reply, so that the checks using it differ in the message
  // alone.
  const auto account = [](std::string message) { return AccountIn({true, "", std::move(message)}); };
  EXPECT_TRUE(account(R"({"Id":"12","Username":"a"})"));
  EXPECT_TRUE(account(R"({"Id":3})"));
  EXPECT_FALSE(account(R"({"Id":0})"));
  EXPECT_FALSE(account(R"({"Id":"-4"})"));
  EXPECT_FALSE(account(R"({"Id":"x"})"));
  EXPECT_FALSE(account(R"({"Username":"a"})"));
  EXPECT_FALSE(account("not json"));
  // A good account does not count when the reply itself failed.
  EXPECT_FALSE(AccountIn({false, "", R"({"Id":3})"}));
  EXPECT_FALSE(AccountIn({true, "", std::nullopt}));
}

TEST(BackendReply, AListNeedsIntegerCounts) {
  const ListReply read = ReadListReply(R"({"total":"3","pages":2,"results":[{"Id":1},"junk",{"Id":2}]})", "");
  EXPECT_TRUE(read.readable);
  EXPECT_EQ(read.total, 3);
  EXPECT_EQ(read.pages, 2);
  // "junk" is no object and is skipped, while the total stays at the 3 that was sent.
  EXPECT_EQ(read.results.size(), 2u);
  // The page count may be missing, but the total may not, as the first text below shows.
  EXPECT_TRUE(ReadListReply(R"({"total":1,"results":[]})", "").readable);
  // One bad count discards the whole reply: with pages at 1.5, the total goes back to 0 although
  // its 1 could be read.
  for (const std::string text :
       {R"({"pages":1})", R"({"total":"x","pages":1})", R"({"total":1,"pages":1.5})", "[]", ""}) {
    const ListReply reply = ReadListReply(text, "");
    EXPECT_FALSE(reply.readable) << text;
    EXPECT_EQ(reply.total, 0);
    EXPECT_TRUE(reply.results.empty());
  }
  EXPECT_FALSE(ReadListReply(R"({"total":1,"pages":1})", "Connection refused").readable);
}

TEST(BackendReply, ResultsMustBeAnArray) {
  EXPECT_EQ(ResultsIn(R"({"results":[{"Id":1}]})", "")->size(), 1u);
  // No value means that the reply is unusable, which differs from an empty array. In the last case
  // the array is fine, but the transport error wins.
  EXPECT_FALSE(ResultsIn(R"({"results":{}})", ""));
  EXPECT_FALSE(ResultsIn(R"({"total":1})", ""));
  EXPECT_FALSE(ResultsIn(R"({"results":[]})", "timeout"));
}

}  // namespace
}  // namespace Drennic

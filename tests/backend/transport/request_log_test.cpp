/*
 * Checks the two functions that prepare backend traffic for the log: one turns a form into its
 * URL-encoded body, the other passes a reply through as text, and both put eight asterisks in
 * place of secret values. The form test compares one complete body, so field order and encoding
 * count as well. The reply cases are a table of input and expected text run through one
 * parameterized test.
 */
#include "backend/transport/request_log.h"

#include <gtest/gtest.h>

#include "tests/support/engine_test.h"

namespace Drennic {
namespace {

// The mask has a fixed length, so a 32-character password and an empty Code look the same in the
// log. Fields that are not masked are still encoded: "a b&c" becomes "a+b%26c".
TEST(RequestLog, TheFormBodyMasksPasswordSessionAndCode) {
  engine::WebForm form;
  form.AddField("UID", "12");
  form.AddField("UGUID", "token");
  form.AddField("action", "change_pwd");
  form.AddField("Password", "0123456789abcdef0123456789abcdef");
  form.AddField("Username", "a b&c");
  form.AddField("Code", "");
  EXPECT_EQ(MaskedFormBody(form),
            "UID=12&UGUID=********&action=change_pwd&Password=********&Username=a+b%26c&Code=********");
}

// The name becomes part of the gtest test name, so it must be unique and hold only letters, digits
// and underscores.
struct ReplyCase {
  const char* name;
  std::string text;
  std::string masked;
};

class MaskedReplyTest : public test_support::EngineTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(MaskedReplyTest, EveryGuidValueIsMasked) { EXPECT_EQ(MaskedReplyText(GetParam().text), GetParam().masked); }

// A value without its closing quote is masked up to the end of the text, and a bare number loses
// its digits although the result is no longer JSON.
INSTANTIATE_TEST_SUITE_P(
    Replies, MaskedReplyTest,
    ::testing::Values(ReplyCase{"Raw", R"({"Id":5, "GUID":"abc123", "Username":"x"})",
                                R"({"Id":5, "GUID":"********", "Username":"x"})"},
                      ReplyCase{"Blanks", R"({"GUID" : "abc"})", R"({"GUID" : "********"})"},
                      ReplyCase{"Escaped", R"({"success":true, "message":"{\"Id\":5, \"GUID\":\"abc123\"}"})",
                                R"({"success":true, "message":"{\"Id\":5, \"GUID\":\"********\"}"})"},
                      ReplyCase{"TwiceEscaped", R"({"m":"{\"u\":\"{\\\"GUID\\\":\\\"deep\\\"}\"}"})",
                                R"({"m":"{\"u\":\"{\\\"GUID\\\":\\\"********\\\"}\"}"})"},
                      ReplyCase{"EveryOne", R"([{"GUID":"a"}, {"GUID":"b"}])",
                                R"([{"GUID":"********"}, {"GUID":"********"}])"},
                      ReplyCase{"Number", R"({"GUID":12345, "x":1})", R"({"GUID":********, "x":1})"},
                      ReplyCase{"OtherKeysStay", R"({"UGUID":"u", "GUIDE":"g", "text":"GUID"})",
                                R"({"UGUID":"u", "GUIDE":"g", "text":"GUID"})"},
                      ReplyCase{"Unterminated", R"({"GUID":"abc)", R"({"GUID":"********)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Drennic

/*
 * Checks the conversion of domain names to their lower-case ASCII form, and the error text for
 * names that have none.
 */
#include "engine/data/domain_name.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/data/data_error_text.h"

namespace {

using engine::DomainToAscii;

TEST(DomainNameTest, ConvertsToTheAsciiForm) {
  struct Case {
    const char* name;
    const char* ascii;
  };
  // Labels are converted one by one, so "de" stays plain beside an encoded "bücher", and a
  // trailing dot is kept.
  const Case cases[] = {
      {"example.com", "example.com"},        {"EXAMPLE.Com", "example.com"},
      {"bücher.de", "xn--bcher-kva.de"},     {"例え.テスト", "xn--r8jz45g.xn--zckzah"},
      {"münchen.de.", "xn--mnchen-3ya.de."},
  };
  for (const Case& c : cases) EXPECT_EQ(DomainToAscii(c.name), c.ascii) << c.name;
}

TEST(DomainNameTest, RefusesInvalidNamesWithTheReason) {
  struct Case {
    std::string name;
    const char* reason;
  };
  // A label of 64 letters is one over the limit. The name with a zero inside needs its explicit
  // length of 7 to reach the converter whole.
  const Case cases[] = {
      {"", "it is empty"},
      {"a..b", "it has an empty label"},
      {".com", "it has an empty label"},
      {std::string("a\0b.com", 7), "it holds a zero character"},
      {"-abc.com", "hyphen"},
      {std::string(64, 'a') + ".com", "longer than 63"},
      {"xn--zz.com", "punycode"},
      {"\xff\xfe.com", "encoding"},
      {"a\u200D.com", "context-j"},
  };
  for (const Case& c : cases) {
    const std::string error = data_test::DataErrorText([&] { DomainToAscii(c.name); });
    EXPECT_THAT(error, ::testing::StartsWith("Invalid domain name \"")) << c.name;
    EXPECT_THAT(error, ::testing::HasSubstr(c.reason)) << c.name;
  }
}

}  // namespace

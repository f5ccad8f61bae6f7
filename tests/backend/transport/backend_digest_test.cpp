/*
 * Pins the digests and the request signature built on them. Signing appends the time and an SHA-1
 * digest to a form, so the expected signatures are computed with the same EncryptSHA1 that the
 * first tests check against known values.
 */
#include "backend/transport/backend_digest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/transport/request_signature.h"

namespace Drennic {
namespace {

using ::testing::ElementsAre;

TEST(BackendDigest, DigestsAreLowerCaseHexOfTheAsciiBytes) {
  EXPECT_EQ(EncryptMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(EncryptSHA1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // Each character outside ASCII counts as "?", a character beyond 16 bits as two.
  EXPECT_EQ(EncryptMD5("p\xC3\xA4ss"), EncryptMD5("p?ss"));
  EXPECT_EQ(EncryptMD5("\xF0\x9F\x8E\xB0"), EncryptMD5("??"));
}

TEST(BackendDigest, EmptyTextHasNoDigest) {
  // Both algorithms define a digest for no bytes, so the empty result is a rule of these functions
  // and callers must not expect hex here.
  EXPECT_EQ(EncryptMD5(""), "");
  EXPECT_EQ(EncryptSHA1(""), "");
}

TEST(RequestSignature, TheCrcJoinsTicksTokenAndKey) {
  engine::WebForm form;
  form.AddField("UID", "12");
  form.AddField("UGUID", "token");
  form.AddField("action", "ping");
  SignForm(form, 638712345678901234, "key");
  // The two signature fields are appended, so they follow the caller's three.
  ASSERT_EQ(form.fields().size(), 5u);
  EXPECT_EQ(form.fields()[3].name, "sig_time");
  EXPECT_EQ(form.fields()[3].value, "638712345678901234");
  EXPECT_EQ(form.fields()[4].name, "sig_crc");
  EXPECT_EQ(form.fields()[4].value, EncryptSHA1("638712345678901234tokenkey"));
}

// The token signs only when the form names the session it belongs to.
TEST(RequestSignature, WithoutUidAndUguidTheTokenIsEmpty) {
  engine::WebForm anonymous;
  SignForm(anonymous, 5, "key");
  EXPECT_EQ(anonymous.fields()[1].value, EncryptSHA1("5key"));

  engine::WebForm tokenOnly;
  tokenOnly.AddField("UGUID", "token");
  SignForm(tokenOnly, 5, "key");
  // The form has a token but no UID, so the digest covers only the ticks and the key. It sits at
  // index 2, after UGUID and the time.
  EXPECT_EQ(tokenOnly.fields()[2].value, EncryptSHA1("5key"));
}

}  // namespace
}  // namespace Drennic

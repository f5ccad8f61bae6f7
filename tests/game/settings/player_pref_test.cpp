/*
 * Checks how PlayerPref packs arrays, vectors, rotations, colours, flags and 64-bit numbers into
 * plain text and integer entries of the preferences store. The tests work from both ends: some
 * write through PlayerPref and compare the raw entry, others plant a raw entry and read it through
 * PlayerPref. Failures show in the return value, in the logged errors, or in both, so most tests
 * check the two together. Many cases reuse the key "k", and a case must therefore write it before
 * relying on it.
 */
#include "game/settings/player_pref.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <limits>

#include "engine/math/rotation.h"
#include "engine/storage/preferences.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::Preferences;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PlayerPrefTest : public test_support::EngineTest {
 protected:
  // The store is reached through static calls, so it is closed here to keep one test's open store
  // from carrying over into the next.
  ~PlayerPrefTest() override { Preferences::Close(); }

  std::vector<std::string> Infos() const { return log.Texts(engine::LogLevel::Info); }
};

// The raw text is compared as well as the value read back. A change made to the writer and the
// reader alike would still pass a round trip, but it would make entries already stored unreadable,
// and the comparison with the stored text catches that.
TEST_F(PlayerPrefTest, EveryKindIsStoredInItsFormAndReadBack) {
  struct Case {
    const char* label;
    std::function<bool()> write;
    std::string stored;  // the text under "k"
    // Holds its own expectation, because the element type differs from case to case.
    std::function<void()> readBack;
  };
  // 255 units is the longest text accepted; the test of refused writes shows 256 being turned
  // down.
  const std::string longest(255, 'x');
  const std::vector<Case> cases{
      {"floats",
       [] {
         return PlayerPref::SetFloatArray("k", {1.5f, -2.0f});
       },
       "AAAAwD8AAADA", [] { EXPECT_THAT(PlayerPref::GetFloatArray("k"), ElementsAre(1.5f, -2.0f)); }},
      {"integers",
       [] {
         return PlayerPref::SetIntArray("k", {1, -2});
       },
       "AQEAAAD+////", [] { EXPECT_THAT(PlayerPref::GetIntArray("k"), ElementsAre(1, -2)); }},
      {"a vector is a float array",
       [] {
         // A single vector has no form of its own: it is stored as a float array of its
         // components, which is why the short-array rules further down apply to it.
         return PlayerPref::SetVector2("k", {1.0f, 2.0f});
       },
       "AAAAgD8AAABA", [] { EXPECT_EQ(PlayerPref::GetVector2("k"), engine::Vector2(1.0f, 2.0f)); }},
      {"vector pairs",
       [] {
         return PlayerPref::SetVector2Array("k", {{1, 2}, {3, 4}});
       },
       "BAAAgD8AAABAAABAQAAAgEA=",
       [] {
         EXPECT_THAT(PlayerPref::GetVector2Array("k"), ElementsAre(engine::Vector2(1, 2), engine::Vector2(3, 4)));
       }},
      {"vectors",
       [] {
         return PlayerPref::SetVector3Array("k", {{0.5f, 0.0f, -1.0f}});
       },
       "BQAAAD8AAAAAAACAvw==",
       [] { EXPECT_THAT(PlayerPref::GetVector3Array("k"), ElementsAre(engine::Vector3(0.5f, 0.0f, -1.0f))); }},
      {"rotations", [] { return PlayerPref::SetQuaternionArray("k", {engine::Identity()}); },
       "BgAAAAAAAAAAAAAAAAAAgD8=",
       [] { EXPECT_THAT(PlayerPref::GetQuaternionArray("k"), ElementsAre(engine::Identity())); }},
      {"colours", [] { return PlayerPref::SetColorArray("k", {engine::Color(1.0f, 0.5f, 0.0f, 1.0f)}); },
       "BwAAgD8AAAA/AAAAAAAAgD8=",
       [] { EXPECT_THAT(PlayerPref::GetColorArray("k"), ElementsAre(engine::Color(1.0f, 0.5f, 0.0f, 1.0f))); }},
      {"booleans",
       [] {
         return PlayerPref::SetBoolArray("k", {true, false, true});
       },
       "AgMAAAAF", [] { EXPECT_THAT(PlayerPref::GetBoolArray("k"), ElementsAre(true, false, true)); }},
      {"nine booleans take seven bytes",
       [] {
         // Nine flags are one more than fit in a single byte, so this case covers the step into a
         // second byte of bits.
         return PlayerPref::SetBoolArray("k", {true, false, false, false, false, false, false, true, true});
       },
       "AgkAAACBAQ==",
       [] {
         EXPECT_THAT(PlayerPref::GetBoolArray("k"),
                     ElementsAre(true, false, false, false, false, false, false, true, true));
       }},
      {"texts",
       [] {
         // The characters follow the bar with nothing between them: "ab", "" and "xyz" run
         // together as "abxyz". Only the lengths in front of the bar can split them again, and
         // they also keep the empty text in its place.
         return PlayerPref::SetStringArray("k", {"ab", "", "xyz"});
       },
       "AwIAAw==|abxyz", [] { EXPECT_THAT(PlayerPref::GetStringArray("k"), ElementsAre("ab", "", "xyz")); }},
      {"texts counted in UTF-16 units, a bar among them",
       [] {
         // Base64 never contains a bar, so the first one ends the header and later ones belong to
         // the texts. Lengths count UTF-16 units, not bytes: the emoji takes four bytes but two
         // units, and the accented letter two bytes but one unit.
         return PlayerPref::SetStringArray("k", {"a|b", "\xF0\x9F\x98\x80", "é"});
       },
       "AwMCAQ==|a|b\xF0\x9F\x98\x80\xC3\xA9",
       [] { EXPECT_THAT(PlayerPref::GetStringArray("k"), ElementsAre("a|b", "\xF0\x9F\x98\x80", "é")); }},
      {"the longest text",
       [&] {
         return PlayerPref::SetStringArray("k", {longest, ""});
       },
       "A/8A|" + longest, [&] { EXPECT_THAT(PlayerPref::GetStringArray("k"), ElementsAre(longest, "")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Stops the test at a refused write, since the checks below would otherwise run against the
    // entry left by the case before.
    ASSERT_TRUE(c.write());
    EXPECT_EQ(Preferences::GetString("k"), c.stored);
    c.readBack();
  }
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PlayerPrefTest, BooleansAndLongsUseIntegerEntries) {
  EXPECT_FALSE(PlayerPref::GetBool("flag"));
  // The second argument is the answer for an absent key only.
  EXPECT_TRUE(PlayerPref::GetBool("flag", true));
  ASSERT_TRUE(PlayerPref::SetBool("flag", true));
  EXPECT_EQ(Preferences::GetInt("flag"), 1);
  // Only 1 reads as true. A stored 2 gives false even though the default is true, because the key
  // exists.
  Preferences::SetInt("flag", 2);
  EXPECT_FALSE(PlayerPref::GetBool("flag", true));

  // A 64-bit value is split over two integer entries, the key with "_lowBits" and the key with
  // "_highBits" added.
  struct Case {
    std::int64_t value;
    int low;
    int high;
  };
  // The last case guards the joining of the halves. 0xFFFFFFFF has a low half that reads as -1 and
  // a high half of 0, so widening the low half with its sign would overwrite the high half and
  // return -1.
  for (const Case& c : std::vector<Case>{{-1, -1, -1},
                                         {std::int64_t{1} << 32, 0, 1},
                                         {std::numeric_limits<std::int64_t>::min(), 0, std::numeric_limits<int>::min()},
                                         {0xFFFFFFFFLL, -1, 0}}) {
    SCOPED_TRACE(c.value);
    PlayerPref::SetLong("coins", c.value);
    EXPECT_EQ(Preferences::GetInt("coins_lowBits"), c.low);
    EXPECT_EQ(Preferences::GetInt("coins_highBits"), c.high);
    EXPECT_EQ(PlayerPref::GetLong("coins"), c.value);
  }
  EXPECT_EQ(PlayerPref::GetLong("absent"), 0);
  // The default lies outside the 32-bit range, so both of its halves must survive.
  EXPECT_EQ(PlayerPref::GetLong("absent", -5000000000LL), -5000000000LL);
  Preferences::SetInt("half_lowBits", 7);
  // Each half falls back on its own: the low half is the stored 7 and the missing high half comes
  // from the default, giving 3 * 2^32 + 7 = 12884901895.
  EXPECT_EQ(PlayerPref::GetLong("half", std::int64_t{3} << 32), (std::int64_t{3} << 32) | 7);
}

// Single values are read from a float array and need as many floats as they have components. Here
// three are stored: enough for a Vector2, which takes the first two, but one short for a rotation
// or a colour.
TEST_F(PlayerPrefTest, SingleValuesFallBackWhenTooFewFloatsAreStored) {
  ASSERT_TRUE(PlayerPref::SetVector3("v", {1.0f, 2.0f, 3.0f}));
  EXPECT_THAT(PlayerPref::GetFloatArray("v"), ElementsAre(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(PlayerPref::GetVector2("v"), engine::Vector2(1.0f, 2.0f));
  EXPECT_EQ(PlayerPref::GetQuaternion("v"), engine::Identity());
  EXPECT_EQ(PlayerPref::GetColor("v"), engine::Color(0, 0, 0, 0));
  // The key is present, so the default is not used. An array that is too short gives the zero
  // colour, whatever default was passed.
  EXPECT_EQ(PlayerPref::GetColor("v", engine::Color(1, 1, 1, 1)), engine::Color(0, 0, 0, 0));
  EXPECT_EQ(PlayerPref::GetColor("absent"), engine::Color(0, 0, 0, 0));
  EXPECT_EQ(PlayerPref::GetColor("absent", engine::Color(1, 0, 0, 1)), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(PlayerPref::GetVector3("absent", {4, 5, 6}), engine::Vector3(4, 5, 6));
  ASSERT_TRUE(PlayerPref::SetQuaternion("q", engine::FromEuler(0, 90, 0)));
  EXPECT_EQ(PlayerPref::GetQuaternion("q"), engine::FromEuler(0, 90, 0));
  ASSERT_TRUE(PlayerPref::SetColor("c", engine::Color(0.1f, 0.2f, 0.3f, 0.4f)));
  EXPECT_EQ(PlayerPref::GetColor("c"), engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
}

TEST_F(PlayerPrefTest, DefaultsFillOnlyAnAbsentKey) {
  // The default element comes before the count: this asks for three sevens, not seven threes.
  EXPECT_THAT(PlayerPref::GetIntArray("absent", 7, 3), ElementsAre(7, 7, 7));
  EXPECT_THAT(PlayerPref::GetBoolArray("absent", true, 2), ElementsAre(true, true));
  EXPECT_THAT(PlayerPref::GetStringArray("absent", "-", 1), ElementsAre("-"));
  EXPECT_THAT(PlayerPref::GetColorArray("absent", engine::Color(1, 1, 1, 1), 0), IsEmpty());
  EXPECT_THAT(PlayerPref::GetIntArray("absent"), IsEmpty());
  ASSERT_TRUE(PlayerPref::SetFloatArray("floats", {1.0f}));
  // A present entry of another kind reads as an empty array and logs an error; the default and
  // count do not step in.
  EXPECT_THAT(PlayerPref::GetIntArray("floats", 7, 3), IsEmpty());
  // Exactly one error is expected, so the reads of the absent key above must have logged nothing.
  EXPECT_THAT(TakeErrors(), ElementsAre("floats is not a Int32 array"));
  // Taking the errors also clears them, which the loops in the tests below depend on.
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PlayerPrefTest, CorruptWrongKindAndNonBase64EntriesReadAsTheEmptyArrayWithTheirMessage) {
  const std::string corrupt = "Corrupt preference file for k";
  struct Case {
    const char* label;
    std::string stored;
    std::function<std::size_t()> read;
    std::string message;  // none when empty
  };
  // The readers return only the size, which lets cases with different element types share one
  // function type.
  const auto ints = [] { return PlayerPref::GetIntArray("k").size(); };
  const auto vectors = [] { return PlayerPref::GetVector3Array("k").size(); };
  const auto bools = [] { return PlayerPref::GetBoolArray("k").size(); };
  const auto texts = [] { return PlayerPref::GetStringArray("k").size(); };
  // The first case is the only one without an error: an entry holding just its kind is a valid
  // empty array, even though the setters refuse to write one. "AwIAAw==" is the header the
  // round-trip test produced for texts of 2, 0 and 3 units, so the four characters of "abxy" fall
  // one short of the five it needs.
  const std::vector<Case> cases{
      {"the kind byte alone", "AQ==", ints, ""},
      {"floats read as integers", "AAAAwD8AAADA", ints, "k is not a Int32 array"},
      {"one byte more", "AQEAAAD+////AA==", ints, corrupt},
      {"one byte less", "AQEAAAD+//8=", ints, corrupt},
      {"no bytes", "", ints, corrupt},
      {"not base64", "AQEAAAD+///", ints, corrupt},
      {"integers read as vectors", "AQEAAAD+////AQAAAA==", vectors, "k is not a Vector3 array"},
      {"booleans: too short", "AgMAAAA=", bools, corrupt},
      {"booleans: another kind", "AQEAAAD+////", bools, "k is not a boolean array"},
      {"booleans: a negative count", "Av////8F", bools, corrupt},
      {"booleans: more than the stored bits", "AgkAAAAF", bools, corrupt},
      {"booleans: not base64", "Ag*MAAAAF", bools, corrupt},
      {"texts: no bar", "AwIAAw==", texts, corrupt},
      {"texts: the bar too early", "AwI|ab", texts, corrupt},
      {"texts: another kind", "AQI=|ab", texts, "k is not a string array"},
      {"texts: lengths past the end", "AwIAAw==|abxy", texts, corrupt},
      {"texts: a length inside a surrogate pair", "AwE=|\xF0\x9F\x98\x80", texts, corrupt},
      {"texts: a header that is not base64", "A#IAAw==|abxyz", texts, corrupt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Preferences::SetString("k", c.stored);
    // No partial result is allowed: one bad part empties the whole array.
    EXPECT_EQ(c.read(), 0u);
    if (c.message.empty()) {
      EXPECT_THAT(TakeErrors(), IsEmpty());
    } else {
      // Exactly one error per read, so a reader must stop at the first problem it finds.
      EXPECT_THAT(TakeErrors(), ElementsAre(c.message));
    }
    // Reading never repairs or removes a bad entry.
    EXPECT_EQ(Preferences::GetString("k"), c.stored);
  }
}

TEST_F(PlayerPrefTest, RefusedWritesAnswerFalseAndKeepTheStoredValue) {
  struct Case {
    const char* label;
    std::function<bool()> write;
    std::string message;
  };
  const std::vector<Case> cases{
      {"no floats", [] { return PlayerPref::SetFloatArray("k", {}); },
       "The Float array cannot have 0 entries when setting k"},
      {"no integers", [] { return PlayerPref::SetIntArray("k", {}); },
       "The Int32 array cannot have 0 entries when setting k"},
      {"no colours", [] { return PlayerPref::SetColorArray("k", {}); },
       "The Color array cannot have 0 entries when setting k"},
      {"no booleans", [] { return PlayerPref::SetBoolArray("k", {}); },
       "The bool array cannot have 0 entries when setting k"},
      {"no texts", [] { return PlayerPref::SetStringArray("k", {}); },
       "The string array cannot have 0 entries when setting k"},
      {"an absent text",
       [] {
         // The valid first text shows that the check covers the whole array before anything is
         // stored.
         return PlayerPref::SetStringArray("k", {"a", std::nullopt});
       },
       "Can't save null entries in the string array when setting k"},
      {"a text of 256 units",
       [] {
         return PlayerPref::SetStringArray("k", {"a", std::string(256, 'x')});
       },
       "Strings cannot be longer than 255 characters when setting k"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Written again for each case, so an overwrite by one case cannot be mistaken for the value
    // kept by the next.
    Preferences::SetString("k", "before");
    EXPECT_FALSE(c.write());
    EXPECT_THAT(TakeErrors(), ElementsAre(c.message));
    EXPECT_EQ(Preferences::GetString("k"), "before");
  }
}

// Another connection holding the file's write lock makes every write of the store fail.
TEST_F(PlayerPrefTest, AFailingStoreAnswersFalseAndLogsNothing) {
  // The store needs a real file on disk here, because the second connection has to open the same
  // database.
  const test_support::TempFolder folder;
  Preferences::Open({folder.path()});
  // Written while the file is unlocked, both to create the database and to leave a known value to
  // compare at the end.
  ASSERT_TRUE(PlayerPref::SetIntArray("k", {1}));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((folder.path() / "preferences.db").c_str(), &other), SQLITE_OK);
  // In SQLite an exclusive transaction takes its lock at once and holds it until it ends, so the
  // writes below fail in the store itself and not in PlayerPref's own checks.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  EXPECT_FALSE(PlayerPref::SetBool("flag", true));
  EXPECT_FALSE(PlayerPref::SetIntArray("k", {2}));
  EXPECT_FALSE(PlayerPref::SetVector2("k", {1, 2}));
  EXPECT_FALSE(PlayerPref::SetBoolArray("k", {true}));
  EXPECT_FALSE(PlayerPref::SetStringArray("k", {"a"}));
  // The lock has to go before the reads at the end, which would otherwise be blocked as well.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // A failure of the store shows only in the return value; error lines are kept for bad arguments
  // and bad entries.
  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_THAT(PlayerPref::GetIntArray("k"), ElementsAre(1));
  EXPECT_FALSE(PlayerPref::GetBool("flag"));
}

TEST_F(PlayerPrefTest, ShowArrayTypeNamesTheStoredKind) {
  PlayerPref::SetVector3Array("vectors", {{1, 2, 3}});
  PlayerPref::SetStringArray("texts", {"a"});
  // A single vector is reported as a Float array, since it is stored as one.
  PlayerPref::SetVector3("one", {1, 2, 3});
  Preferences::SetString("odd", "CQ==");
  Preferences::SetString("broken", "*");
  // Six keys give four lines and one error: a kind without a name is shown by its number, as for
  // "odd", an absent key is passed over silently, and "broken" is reported as an error instead.
  for (const char* key : {"vectors", "texts", "one", "odd", "absent", "broken"}) PlayerPref::ShowArrayType(key);
  EXPECT_THAT(Infos(), ElementsAre("vectors is a Vector3 array", "texts is a String array", "one is a Float array",
                                   "odd is a 9 array"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Corrupt preference file for broken"));
}

}  // namespace

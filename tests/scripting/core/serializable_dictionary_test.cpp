/*
 * Drives the dictionary through JSON and through direct calls. JSON cases put it in a holder
 * record, since it travels as a field holding two parallel arrays, keys and values, matched by
 * position. Reading starts from a holder that already has a pair, which separates replaced
 * contents from untouched ones. Comparisons go through an ordered map, so iteration order does not
 * matter.
 */
#include "scripting/core/serializable_dictionary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/json_record.h"

namespace {

using Velmora::Core::SerializableDictionaryBase;
using Dictionary = SerializableDictionaryBase<int, std::string>;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

std::map<int, std::string> Contents(const Dictionary& dictionary) { return {dictionary.begin(), dictionary.end()}; }

// A record that keeps a dictionary, as the save index does.
struct Holder {
  Dictionary entries;
  static constexpr auto Fields() { return engine::JsonFields(engine::Field("entries", &Holder::entries)); }
};

TEST(SerializableDictionaryTest, ReadingRebuildsTheDictionaryFromItsArrays) {
  struct Case {
    const char* label;
    const char* json;
    std::map<int, std::string> expected;
  };
  const std::vector<Case> cases{
      {"a key read twice keeps its later value",
       R"({"entries":{"keys":[1,2,1],"values":["a","b","c"]}})",
       {{1, "c"}, {2, "b"}}},
      {"a key without a value gets the default", R"({"entries":{"keys":[1,2],"values":["a"]}})", {{1, "a"}, {2, ""}}},
      {"no arrays leave the dictionary as it was", R"({"entries":{}})", {{9, "kept"}}},
      {"no dictionary at all leaves it as it was", R"({})", {{9, "kept"}}},
  };
  for (const Case& read : cases) {
    SCOPED_TRACE(read.label);
    Holder holder;
    // Pair 9 is a marker: it disappears when arrays are read and survives when the JSON has none.
    holder.entries.Set(9, "kept");

    engine::FromJsonOverwrite(read.json, holder);

    EXPECT_EQ(Contents(holder.entries), read.expected);
    // The arrays carry pairs during a transfer; they must be empty again afterwards, with the
    // pairs held by the dictionary itself.
    EXPECT_TRUE(holder.entries.keys.empty());
    EXPECT_TRUE(holder.entries.values.empty());
  }
}

TEST(SerializableDictionaryTest, WritingAndReadingBackKeepsEveryPairAndLeavesTheWrittenOneAsItWas) {
  Holder written;
  for (int key = 0; key < 50; ++key) written.entries.Add(key * 7, "value " + std::to_string(key));

  const std::string json = engine::ToJson(written);
  const Holder read = engine::FromJson<Holder>(json);

  EXPECT_EQ(Contents(read.entries), Contents(written.entries));
  EXPECT_TRUE(written.entries.keys.empty());
  // An empty dictionary still writes both arrays, unlike the input without arrays that reading
  // accepts.
  EXPECT_EQ(engine::ToJson(Holder{}), R"({"entries":{"keys":[],"values":[]}})");
}

TEST(SerializableDictionaryTest, ItsOperationsActOnTheDictionary) {
  Dictionary dictionary;
  dictionary.Add(1, "a");
  dictionary.Set(1, "b");
  dictionary.Add({2, "c"});

  // Add refuses a key that is present, while Set above replaced the value of key 1.
  EXPECT_THROW(dictionary.Add(2, "d"), std::invalid_argument);
  EXPECT_THROW(static_cast<void>(dictionary.At(3)), std::out_of_range);
  EXPECT_EQ(dictionary.At(1), "b");
  EXPECT_TRUE(dictionary.Contains({2, "c"}));
  EXPECT_FALSE(dictionary.Contains({2, "x"}));
  // Removing a pair needs the value to match too, so key 2 stays for the checks below.
  EXPECT_FALSE(dictionary.Remove({2, "x"}));
  std::vector<std::pair<int, std::string>> copied(3);
  // Two pairs do not fit in the one slot left from index 2 of three; from index 1 they fit
  // exactly.
  EXPECT_THROW(dictionary.CopyTo(copied, 2), std::invalid_argument);
  dictionary.CopyTo(copied, 1);
  EXPECT_THAT(std::vector(copied.begin() + 1, copied.end()), UnorderedElementsAre(Pair(1, "b"), Pair(2, "c")));
  EXPECT_TRUE(dictionary.Remove({2, "c"}));
  EXPECT_FALSE(dictionary.Remove(2));
  EXPECT_EQ(dictionary.Count(), 1u);
}

}  // namespace

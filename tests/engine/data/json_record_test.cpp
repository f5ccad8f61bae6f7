/*
 * Checks the conversion between plain structs and JSON, driven by the member list each struct
 * returns from Fields(). Writing follows that list, and reading fills the named members and leaves
 * the others alone. A read that fails must change nothing in the target. Optional hooks let a
 * record prepare its members before writing and rebuild its state after reading.
 */
#include "engine/data/json_record.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/data/int_grid.h"
#include "tests/engine/data/data_error_text.h"

namespace {

using engine::Field;
using engine::FromJson;
using engine::FromJsonOverwrite;
using engine::JsonFields;
using engine::ReferenceField;
using engine::ToJson;
using ::testing::HasSubstr;

// The gap between 0 and 3 shows that the number written is the enumerator's value, not its
// position.
enum class Suit { kHearts, kSpades = 3 };

struct Slot {
  // The defaults are not zero or empty, so a member left untouched by a read can be told from one
  // that was cleared.
  int value = 7;
  std::string label = "x";
  bool operator==(const Slot&) const = default;
  static constexpr auto Fields() { return JsonFields(Field("value", &Slot::value), Field("label", &Slot::label)); }
};

// Listed out of alphabetical order, so the written order can only come from the list.
struct Machine {
  int count = 3;
  std::int64_t jackpot = 1;
  float ratio = 0.5f;
  double precise = 0.25;
  bool on = true;
  std::string name = "reel";
  Suit suit = Suit::kSpades;
  Slot slot;
  std::vector<Slot> slots;
  std::vector<float> weights;
  engine::IntGrid grid;
  std::vector<bool> lines;
  int owner = 42;  // stands for a handle to an engine object
  bool operator==(const Machine&) const = default;
  // ReferenceField marks owner as a reference, which is written in a fixed form and skipped on
  // reading.
  static constexpr auto Fields() {
    return JsonFields(Field("count", &Machine::count), Field("jackpot", &Machine::jackpot),
                      Field("ratio", &Machine::ratio), Field("precise", &Machine::precise), Field("on", &Machine::on),
                      Field("name", &Machine::name), Field("suit", &Machine::suit), Field("slot", &Machine::slot),
                      Field("slots", &Machine::slots), Field("weights", &Machine::weights),
                      Field("grid", &Machine::grid), Field("lines", &Machine::lines),
                      ReferenceField("owner", &Machine::owner));
  }
};

// The suit appears as the number 3, and owner as instance 0 although the member holds 42.
constexpr const char* kDefaultMachine =
    R"({"count":3,"jackpot":1,"ratio":0.5,"precise":0.25,"on":true,"name":"reel","suit":3,)"
    R"("slot":{"value":7,"label":"x"},"slots":[],"weights":[],"grid":[],"lines":[],"owner":{"instanceID":0}})";

TEST(JsonRecordTest, WritesMembersInListedOrderCompactly) { EXPECT_EQ(ToJson(Machine{}), kDefaultMachine); }

TEST(JsonRecordTest, RoundTripsEveryMemberKind) {
  // Each member set below differs from its default, so one that was not written or not read would
  // show up in the comparison.
  Machine machine;
  // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
  // have type int.
  machine.count = -2147483647 - 1;
  machine.jackpot = std::numeric_limits<std::int64_t>::max();
  machine.ratio = 1.0f / 3;
  machine.precise = 0.1 + 0.2;
  machine.on = false;
  // Quotes, a newline and a tab must be escaped in the text, and the non-ASCII letter must survive
  // as UTF-8.
  machine.name = "Bücher \"quoted\"\n\ttab";
  machine.suit = Suit::kHearts;
  machine.slot = {-1, ""};
  machine.slots = {{1, "a"}, {2, "b"}};
  machine.weights = {0.1f, -2.5f};
  machine.grid = {{1, 2, 3}, {-4, 5, 6}};
  machine.lines = {true, false, true};

  Machine read = FromJson<Machine>(ToJson(machine));
  read.owner = machine.owner;  // references are never read back
  EXPECT_EQ(read, machine);
}

TEST(JsonRecordTest, MembersTheTextDoesNotNameKeepTheirValues) {
  Machine machine;
  machine.count = 9;
  machine.slot.label = "kept";
  machine.slots = {{5, "five"}};
  // The nested slot is merged member by member: value becomes 1 and label stays. The unknown
  // member is skipped whatever its shape.
  FromJsonOverwrite(R"({"slot":{"value":1},"name":"new","unknown":[1,{"x":2}]})", machine);

  EXPECT_EQ(machine.count, 9);
  EXPECT_EQ(machine.name, "new");
  EXPECT_EQ(machine.slot, (Slot{1, "kept"}));
  EXPECT_EQ(machine.slots, (std::vector<Slot>{{5, "five"}}));

  // Elements of an array start from the element type's defaults.
  EXPECT_EQ(FromJson<Machine>(R"({"slots":[{"label":"y"}]})").slots, (std::vector<Slot>{{7, "y"}}));
}

TEST(JsonRecordTest, ReferenceMembersAreWrittenAsInstanceZeroAndNeverReadBack) {
  Machine machine;
  machine.owner = 7;
  EXPECT_THAT(ToJson(machine), HasSubstr(R"("owner":{"instanceID":0})"));
  // Even a string in place of the reference object raises no error, since the member is not looked
  // at.
  for (const char* text : {R"({"owner":{"instanceID":5}})", R"({"owner":"not even an object"})"}) {
    FromJsonOverwrite(text, machine);
    EXPECT_EQ(machine.owner, 7) << text;
  }
}

struct Numbers {
  float single = 0;
  double twice = 0;
  static constexpr auto Fields() { return JsonFields(Field("f", &Numbers::single), Field("d", &Numbers::twice)); }
};

template <typename T>
bool SameBits(T a, T b) {
  // Tells -0.0 from 0.0, which == would not.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(JsonRecordTest, FloatsAreWrittenInTheirShortestRoundTripForm) {
  struct Case {
    float single;
    const char* singleText;
    double twice;
    const char* twiceText;
  };
  // Each float gets the fewest digits that lead back to the same value at its own precision, so a
  // third takes 8 digits as float and 16 as double. JSON has no number for infinity, so it is
  // written as a string.
  const Case cases[] = {
      {0.1f, "0.1", 0.1, "0.1"},
      {1.0f / 3, "0.33333334", 1.0 / 3, "0.3333333333333333"},
      {1e-7f, "1e-07", 0.1 + 0.2, "0.30000000000000004"},
      {16777216.0f, "16777216", 1e21, "1e+21"},
      {std::numeric_limits<float>::max(), "3.4028235e+38", std::numeric_limits<double>::denorm_min(), "5e-324"},
      {-0.0f, "-0.0", -0.0, "-0.0"},
      {std::numeric_limits<float>::infinity(), R"("Infinity")", -std::numeric_limits<double>::infinity(),
       R"("-Infinity")"},
  };
  for (const Case& c : cases) {
    const std::string text = ToJson(Numbers{c.single, c.twice});
    EXPECT_EQ(text, std::string(R"({"f":)") + c.singleText + R"(,"d":)" + c.twiceText + "}");
    const auto read = FromJson<Numbers>(text);
    EXPECT_TRUE(SameBits(read.single, c.single)) << text;
    EXPECT_TRUE(SameBits(read.twice, c.twice)) << text;
  }
}

TEST(JsonRecordTest, NanIsWrittenAsValidJsonAndReadsBack) {
  // NaN also becomes a string, because a bare NaN is not valid JSON.
  const std::string text = ToJson(Numbers{std::nanf(""), std::nan("")});
  EXPECT_EQ(text, R"({"f":"NaN","d":"NaN"})");
  const auto read = FromJson<Numbers>(text);
  // NaN never equals itself, so the check asks isnan instead of comparing values.
  EXPECT_TRUE(std::isnan(read.single));
  EXPECT_TRUE(std::isnan(read.twice));
}

TEST(JsonRecordTest, BadTextIsAClearErrorAndLeavesTheRecordUnchanged) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Range is checked at two levels: 1e400 overflows a double and fails in the parser, while 1e300
  // parses and is then refused by the float member. Syntax errors start with "Bad JSON"; errors of
  // type or range give the member's path.
  const Case cases[] = {
      {"", "Bad JSON: parse error at line 1, column 1"},
      {R"({"count":3)", "Bad JSON: parse error"},
      {"{\"name\":\"\xff\"}", "Bad JSON: parse error"},
      {R"({"precise":1e400})", "Bad JSON: number overflow parsing '1e400'"},
      {"[1]", "JSON value: expected an object, found array"},
      {R"({"count":"3"})", R"(JSON member "count": expected an integer, found string)"},
      {R"({"count":1.5})", R"(JSON member "count": expected an integer, found number)"},
      {R"({"count":3000000000})", R"(JSON member "count": 3000000000 is out of range)"},
      {R"({"count":-2147483649})", R"(JSON member "count": -2147483649 is out of range)"},
      {R"({"ratio":1e300})", R"(JSON member "ratio": 1e+300 is out of range)"},
      {R"({"on":1})", R"(JSON member "on": expected true or false, found number)"},
      {R"({"name":null})", R"(JSON member "name": expected a string, found null)"},
      {R"({"suit":"Spades"})", R"(JSON member "suit": expected an integer, found string)"},
      {R"({"slot":[]})", R"(JSON member "slot": expected an object, found array)"},
      {R"({"slots":[{"value":1},{"value":"a"}]})", R"(JSON member "slots[1].value": expected an integer)"},
      {R"({"grid":[[1],[2,"x"]]})", R"(JSON member "grid[1][1]": expected an integer, found string)"},
      {R"({"weights":{}})", R"(JSON member "weights": expected an array, found object)"},
  };
  for (const Case& c : cases) {
    Machine machine;
    // A value unlike the default of 3, so a target reset to defaults by a failed read would be
    // noticed.
    machine.count = 11;
    EXPECT_THAT(data_test::DataErrorText([&] { FromJsonOverwrite(c.text, machine); }), HasSubstr(c.message)) << c.text;
    Machine expected;
    expected.count = 11;
    // Compares the whole record. In the slots case the first element is good and the second fails,
    // and still slots must stay empty.
    EXPECT_EQ(machine, expected) << c.text;
  }
}

TEST(JsonRecordTest, TextThatIsNotUtf8IsWrittenAsValidJson) {
  // The literal is split because b is a hex digit: written together, the escape would run on as
  // \xffb.
  Slot slot{1,
            "a\xff"
            "b"};
  const std::string text = ToJson(slot);
  // The invalid byte becomes U+FFFD, three bytes in UTF-8. The replacement is permanent: reading
  // gives those three bytes, not the original 0xff.
  EXPECT_EQ(text,
            "{\"value\":1,\"label\":\"a\xEF\xBF\xBD"
            "b\"}");
  EXPECT_EQ(FromJson<Slot>(text).label,
            "a\xEF\xBF\xBD"
            "b");
}

TEST(JsonRecordTest, PrettyModeIndentsByFour) {
  struct Pretty {
    Slot slot;
    std::vector<int> empty;
    std::vector<int> values{1, 2};
    static constexpr auto Fields() {
      // An empty array stays on one line as [], while a filled one puts each element on its own
      // line, one level deeper.
      return JsonFields(Field("slot", &Pretty::slot), Field("empty", &Pretty::empty), Field("values", &Pretty::values));
    }
  };
  EXPECT_EQ(ToJson(Pretty{}, engine::JsonStyle::kPretty),
            "{\n"
            "    \"slot\": {\n"
            "        \"value\": 7,\n"
            "        \"label\": \"x\"\n"
            "    },\n"
            "    \"empty\": [],\n"
            "    \"values\": [\n"
            "        1,\n"
            "        2\n"
            "    ]\n"
            "}");
}

// A map kept as two parallel arrays: the hooks fill them for writing and rebuild the map from them.
struct Prizes {
  // Not in the member list, so it reaches the text only through keys and values.
  std::map<int, std::string> byLevel;
  std::vector<int> keys;
  std::vector<std::string> values;
  // Also unlisted, so a count read back comes from hooks run on that object, not from the text.
  int hooksRun = 0;

  // Appends without clearing, so keys and values must be empty beforehand or old entries would be
  // written twice. Map order puts the keys in ascending order.
  void BeforeJsonWrite() {
    ++hooksRun;
    for (const auto& [level, prize] : byLevel) {
      keys.push_back(level);
      values.push_back(prize);
    }
  }
  void AfterJsonRead() {
    ++hooksRun;
    byLevel.clear();
    // Keys decide how many entries there are: a key without a value gets an empty string, and
    // values beyond the last key are dropped.
    for (std::size_t i = 0; i < keys.size(); ++i) byLevel[keys[i]] = i < values.size() ? values[i] : "";
    // Empties the arrays again, so the next write starts from the state BeforeJsonWrite needs.
    keys.clear();
    values.clear();
  }
  static constexpr auto Fields() { return JsonFields(Field("keys", &Prizes::keys), Field("values", &Prizes::values)); }
};

// Holds records with hooks inside an array, to show that hooks also run for nested elements.
struct Hall {
  std::vector<Prizes> floors;
  static constexpr auto Fields() { return JsonFields(Field("floors", &Hall::floors)); }
};

TEST(JsonRecordTest, HooksRunBeforeMembersAreWrittenAndAfterTheyAreRead) {
  Prizes prizes;
  prizes.byLevel = {{3, "car"}, {1, "hat"}};
  const std::string text = ToJson(prizes);
  // The map was given 3 before 1, but iterates by key, so "hat" comes before "car".
  EXPECT_EQ(text, R"({"keys":[1,3],"values":["hat","car"]})");
  EXPECT_EQ(prizes.hooksRun, 0) << "the hook prepares a copy, so writing leaves the record as it was";
  EXPECT_TRUE(prizes.keys.empty());

  const auto read = FromJson<Prizes>(text);
  EXPECT_EQ(read.byLevel, prizes.byLevel);
  EXPECT_TRUE(read.keys.empty() && read.values.empty());
  EXPECT_EQ(read.hooksRun, 1);

  // Nested in arrays, each element's hook runs once; a later key wins, a missing value is empty.
  const auto hall = FromJson<Hall>(R"({"floors":[{"keys":[1,2,1],"values":["a","b","c"]},{"keys":[5]}]})");
  ASSERT_EQ(hall.floors.size(), 2u);
  EXPECT_EQ(hall.floors[0].byLevel, (std::map<int, std::string>{{1, "c"}, {2, "b"}}));
  EXPECT_EQ(hall.floors[1].byLevel, (std::map<int, std::string>{{5, ""}}));
  EXPECT_EQ(hall.floors[1].hooksRun, 1);
  // Writing again gives the cleaned form: the repeated key is gone and the missing value appears
  // as an empty string.
  EXPECT_EQ(ToJson(hall), R"({"floors":[{"keys":[1,2],"values":["c","b"]},{"keys":[5],"values":[""]}]})");
}

}  // namespace

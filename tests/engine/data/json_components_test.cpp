/*
 * Checks how vectors, quaternions and colours travel through JSON as members of a record. Each
 * becomes an object with named components, and reading must restore the same float bits. Text of
 * the wrong shape must raise an error with the path of the faulty member and leave the record as
 * it was.
 */
#include "engine/data/json_components.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/data/json_record.h"
#include "tests/engine/data/data_error_text.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// A remembered placement, as a saved scene object keeps it.
struct Placement {
  Vector2 anchor{};
  Vector3 position{};
  // The constructor takes w first, so this is the identity rotation.
  Quaternion rotation{1, 0, 0, 0};
  Color tint;
  std::vector<Vector3> path;
  // Lists the members by name and pointer; this order is also the order of the written text.
  static constexpr auto Fields() {
    return JsonFields(Field("anchor", &Placement::anchor), Field("position", &Placement::position),
                      Field("rotation", &Placement::rotation), Field("tint", &Placement::tint),
                      Field("path", &Placement::path));
  }
};

template <typename T>
bool SameBits(const T& a, const T& b) {
  // Compares raw bytes because == treats 0 and -0 as equal. This suits types made of floats with
  // no padding between them.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(JsonComponents, AreWrittenAsObjectsOfNamedComponents) {
  Placement placement;
  placement.anchor = {0.5f, -1};
  placement.position = {1, 2, 3};
  // The first argument, 0.25, is w, yet the text puts w last after x, y and z.
  placement.rotation = Quaternion(0.25f, 0.5f, -0.75f, 1);
  placement.tint = {0.1f, 0.2f, 0.3f, 1};
  placement.path = {{0, 0, 1}};
  EXPECT_EQ(ToJson(placement),
            R"({"anchor":{"x":0.5,"y":-1},"position":{"x":1,"y":2,"z":3},)"
            R"("rotation":{"x":0.5,"y":-0.75,"z":1,"w":0.25},"tint":{"r":0.1,"g":0.2,"b":0.3,"a":1},)"
            R"("path":[{"x":0,"y":0,"z":1}]})");
}

TEST(JsonComponents, ReadBackExactly) {
  const float third = 1.0f / 3;
  const float tiny = std::numeric_limits<float>::denorm_min();
  const float largest = std::numeric_limits<float>::max();
  const float infinity = std::numeric_limits<float>::infinity();
  // Covers values that a careless conversion loses: negative zero, the smallest denormal, the
  // largest float and the infinities. Colours outside 0 to 1 must come back unclamped, and the
  // second path is empty.
  const Placement cases[] = {
      {{third, -0.0f},
       {tiny, -largest, 1e-7f},
       Quaternion(0.70710677f, 0, 0.70710677f, -0.0f),
       {0.003921569f, 1, 0.5f, 0},
       {{third, third, third}, {-tiny, 0, largest}}},
      {{infinity, -infinity},
       {16777216.0f, 0.1f, -2.5f},
       Quaternion(1, 1e-38f, 2e-38f, 3e-38f),
       {-1, 2, 255, 1e10f},
       {}},
  };
  for (const Placement& written : cases) {
    const std::string text = ToJson(written);
    const auto read = FromJson<Placement>(text);
    EXPECT_TRUE(SameBits(read.anchor, written.anchor)) << text;
    EXPECT_TRUE(SameBits(read.position, written.position)) << text;
    EXPECT_TRUE(SameBits(read.rotation, written.rotation)) << text;
    EXPECT_TRUE(SameBits(read.tint, written.tint)) << text;
    // Stops the test on a size mismatch, since the loop below indexes both paths by the same
    // number.
    ASSERT_EQ(read.path.size(), written.path.size()) << text;
    for (std::size_t i = 0; i < read.path.size(); ++i) EXPECT_TRUE(SameBits(read.path[i], written.path[i])) << text;
  }
}

TEST(JsonComponents, AWronglyShapedMemberFailsWithItsPath) {
  struct Case {
    const char* text;
    const char* message;
  };
  // 1e300 is a valid double but too large for a float component, so it is refused instead of
  // becoming infinity. Paths name both array index and component, as in path[1].y.
  const Case cases[] = {
      {R"({"position":[1,2,3]})", R"(JSON member "position": expected an object, found array)"},
      {R"({"position":{"x":1,"y":2}})", R"(JSON member "position.z": missing)"},
      {R"({"anchor":{"x":1,"y":"2"}})", R"(JSON member "anchor.y": expected a number, found string)"},
      {R"({"rotation":{"x":0,"y":0,"z":0,"w":null}})", R"(JSON member "rotation.w": expected a number, found null)"},
      {R"({"tint":{"r":1,"g":1,"b":1,"a":1e300}})", R"(JSON member "tint.a": 1e+300 is out of range)"},
      {R"({"tint":0})", R"(JSON member "tint": expected an object, found number)"},
      {R"({"path":[{"x":0,"y":0,"z":0},{"x":0,"z":0}]})", R"(JSON member "path[1].y": missing)"},
  };
  for (const Case& c : cases) {
    Placement placement;
    placement.position = {7, 8, 9};
    EXPECT_THAT(data_test::DataErrorText([&] { FromJsonOverwrite(c.text, placement); }), HasSubstr(c.message))
        << c.text;
    // Holds even for the case that supplies x and y but lacks z: no part of the position is
    // stored.
    EXPECT_EQ(placement.position, Vector3(7, 8, 9)) << c.text;
  }
}

}  // namespace
}  // namespace engine

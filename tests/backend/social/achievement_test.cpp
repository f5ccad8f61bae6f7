/*
 * Checks the arithmetic and ordering of achievements and the rounding of scores on records alone,
 * without a manager or backend. Progress is kept as a whole percent, from which the fraction and
 * completion follow.
 */
#include "backend/social/achievement.h"

#include <gtest/gtest.h>

#include "backend/social/score.h"

namespace Drennic {
namespace {

TEST(Achievement, ProgressIsAPercentAndCompleteAbove99) {
  struct Case {
    std::int32_t progress;
    double fraction;
    bool completed;
  };
  // 99 and 100 stand on either side of the limit, so a comparison that let 99 pass would fail
  // here.
  for (const Case& check : {Case{100, 1.0, true}, Case{99, 0.99, false}, Case{0, 0.0, false}, Case{50, 0.5, false}}) {
    Achievement achievement;
    achievement.SetProgress(check.progress);
    EXPECT_DOUBLE_EQ(achievement.percentCompleted(), check.fraction);
    EXPECT_EQ(achievement.completed(), check.completed) << check.progress;
    EXPECT_EQ(achievement.points(), check.progress);
  }
}

TEST(Achievement, AFractionRoundsHalfToEven) {
  // 12.5 percent goes down to the even 12 and 37.5 up to the even 38. Both fractions are exact in
  // binary, so they are true ties.
  EXPECT_EQ(PercentOf(0.125), 12);
  EXPECT_EQ(PercentOf(0.375), 38);
  EXPECT_EQ(PercentOf(0.5), 50);
  Achievement achievement;
  achievement.SetPercentCompleted(0.705);
  EXPECT_EQ(achievement.progress(), 70);
}

TEST(Achievement, ReadsItsKeysAndSortsByNumericIdThenProgress) {
  Achievement a;
  a.FromJson(R"({"Id":"10","Title":"Jackpot","Description":"Win big","Progress":"40","Finished":1})");
  EXPECT_EQ(a.id(), "10");
  EXPECT_EQ(a.title(), "Jackpot");
  EXPECT_EQ(a.achievedDescription(), "Jackpot");
  EXPECT_EQ(a.description(), "Win big");
  EXPECT_EQ(a.progress(), 40);
  EXPECT_EQ(a.finished(), 1);
  Achievement b;
  b.FromJson(R"({"Id":"9","Progress":"lots"})");
  EXPECT_EQ(b.progress(), 0);
  EXPECT_LT(Achievement::Compare(b, a), 0);  // 9 before 10: by number, not by text
  Achievement c;
  c.FromJson(R"({"Id":"10","Progress":20})");
  // The ids are equal here, so progress decides: 20 comes before 40.
  EXPECT_LT(Achievement::Compare(c, a), 0);
  EXPECT_EQ(Achievement::Compare(a, a), 0);
}

TEST(Score, TheValueTruncatesAndAUserlessScoreHasNoUserId) {
  Score score("slots", 3, 1234.9, nullptr);
  // Only value drops the fraction; the other two forms keep it.
  EXPECT_EQ(score.value(), 1234);
  EXPECT_EQ(score.doubleValue(), 1234.9);
  EXPECT_EQ(score.formattedValue(), "1234.9");
  EXPECT_EQ(score.userID(), "");
  EXPECT_EQ(score.date(), engine::DateTime());
}

}  // namespace
}  // namespace Drennic

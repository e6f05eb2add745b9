// solvane's fraction reducer: kind, reduced numbers, gcd and lcm, and both markups.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "programs/solvane/solvane.h"

namespace {

// Each row gives a numerator and denominator to reduce, then what ReduceFraction must leave in
// YAK, DS, DB, X3, X4, A2_s and A3_s. In this table the kind is 1 when the result is whole, 3 when
// the input already stands in lowest terms with both signs positive, and 2 otherwise; 12 over 18
// has gcd 6, giving 2/3, and lcm 12·18/6 = 36.
struct ReduceCase {
  float ds, db;
  float kind, outDS, outDB, gcd, lcm;
  const char* value;  // A2$
  const char* shown;  // A3$
};

TEST(SolvaneReduceFraction, KindsNumbersAndMarkups) {
  const ReduceCase cases[] = {
      {6, 4, 2, 3, 2, 2, 12, "ﾀ3/2ﾀ", "ﾀ6/4ﾀ=ﾀ3/2ﾀ"},
      {-6, 4, 2, -3, 2, 2, 12, "-ﾀ3/2ﾀ", "ﾀ-6/4ﾀ=-ﾀ3/2ﾀ"},
      {6, -4, 2, -3, 2, 2, 12, "-ﾀ3/2ﾀ", "ﾀ6/-4ﾀ=-ﾀ3/2ﾀ"},
      {4, 2, 1, 2, 1, 2, 4, "2", "ﾀ4/2ﾀ=2"},
      {-6, 3, 1, -2, 1, 3, 6, "-2", "ﾀ-6/3ﾀ=-2"},
      {0, 5, 1, 0, 1, 5, 0, "0", "ﾀ0/5ﾀ=0"},
      {0, -5, 1, 0, 1, 5, 0, "0", "ﾀ0/-5ﾀ=0"},
      {3, 5, 3, 3, 5, 1, 15, "ﾀ3/5ﾀ", "ﾀ3/5ﾀ"},
      {-3, 5, 2, -3, 5, 1, 15, "-ﾀ3/5ﾀ", "ﾀ-3/5ﾀ=-ﾀ3/5ﾀ"},
      {-3, -5, 2, 3, 5, 1, 15, "ﾀ3/5ﾀ", "ﾀ-3/-5ﾀ=ﾀ3/5ﾀ"},
      {1, 7, 3, 1, 7, 1, 7, "ﾀ1/7ﾀ", "ﾀ1/7ﾀ"},
      {7, 1, 1, 7, 1, 1, 7, "7", "ﾀ7/1ﾀ=7"},
      {-4, -2, 1, 2, 1, 2, 4, "2", "ﾀ-4/-2ﾀ=2"},
      {12, 18, 2, 2, 3, 6, 36, "ﾀ2/3ﾀ", "ﾀ12/18ﾀ=ﾀ2/3ﾀ"},
  };
  plat::Runtime rt;
  solvane::Solvane s(rt);
  for (const ReduceCase& c : cases) {
    const std::string what = std::to_string(static_cast<int>(c.ds)) + " over " + std::to_string(static_cast<int>(c.db));
    s.DS = c.ds, s.DB = c.db;
    s.ReduceFraction();
    EXPECT_EQ(s.YAK, c.kind) << what;
    EXPECT_EQ(s.DS, c.outDS) << what;
    // EXPECT_EQ counts -0 as equal to 0, so the sign bit is checked on its own; 0 over -5 is the
    // row where a sign could carry onto the zero.
    if (c.outDS == 0) {
      EXPECT_FALSE(std::signbit(s.DS)) << what << ": a zero numerator is no negative zero";
    }
    EXPECT_EQ(s.DB, c.outDB) << what;
    EXPECT_EQ(s.X3, c.gcd) << what;
    EXPECT_EQ(s.X4, c.lcm) << what;
    EXPECT_EQ(s.A2_s, c.value) << what;
    EXPECT_EQ(s.A3_s, c.shown) << what;
  }
}

TEST(SolvaneReduceFraction, ZeroDenominatorKeepsTheGcdAndLcm) {
  plat::Runtime rt;
  solvane::Solvane s(rt);
  // A valid first call sets X3 to 2 and X4 to 12, so the later zero-denominator call can be seen
  // to leave them untouched.
  s.DS = 6, s.DB = 4;
  s.ReduceFraction();
  s.DS = 5, s.DB = 0;
  s.ReduceFraction();
  EXPECT_EQ(s.YAK, 0);
  EXPECT_EQ(s.DS, 5);
  EXPECT_EQ(s.DB, 0);
  EXPECT_EQ(s.X3, 2);
  EXPECT_EQ(s.X4, 12);
}

}  // namespace

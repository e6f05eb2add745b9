// The fraction reducer and the fraction addition.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "programs/tarrock/tarrock.h"

namespace {

// One row of the reducer table: the numerator and denominator fed in, then the expected kind,
// sign, reduced numerator and denominator, gcd (X3) and lcm (X4); a zero denominator expects kind
// 0 and leaves A2$ unchecked.
struct ReduceCase {
  float ds, db;
  float kind, sign, outDS, outDB, gcd, lcm;
  const char* value;  // A2$; nullptr: not looked at
  float l;            // L afterwards; it holds 99 before the call
};

TEST(TarrockReduceFraction, KindsNumbersAndMarkup) {
  const ReduceCase cases[] = {
      {6, 4, 2, 1, 3, 2, 2, 12, "ﾀ3/2ﾀ", 99},
      {-6, 4, 2, -1, -3, 2, 2, 12, "-ﾀ3/2ﾀ", 99},
      {6, -4, 2, -1, -3, 2, 2, 12, "-ﾀ3/2ﾀ", 99},
      {3, 5, 3, 1, 3, 5, 1, 15, "ﾀ3/5ﾀ", 15},
      {-3, 5, 2, -1, -3, 5, 1, 15, "-ﾀ3/5ﾀ", 99},  // in lowest terms but negative
      {-3, -5, 2, 1, 3, 5, 1, 15, "ﾀ3/5ﾀ", 99},  // nothing divides, yet not kind 3
      {8, 4, 1, 1, 2, 1, 4, 8, "2", 99},
      {-8, 4, 1, -1, -2, 1, 4, 8, "-2", 99},
      {7, -1, 4, -1, -7, 1, 1, 7, "-7", 99},
      {-7, -1, 4, 1, 7, 1, 1, 7, "7", 99},
      {0, 1, 4, 1, 0, 1, 1, 0, "0", 99},
      {0, -6, 5, 1, 0, 6, 6, 0, "0", 99},
      {5, 0, 0, 1, 5, 0, 5, 0, nullptr, 99},
      {-5, 0, 0, 1, -5, 0, 5, 0, nullptr, 99},
      {12, 18, 2, 1, 2, 3, 6, 36, "ﾀ2/3ﾀ", 99},
      {1, 7, 3, 1, 1, 7, 1, 7, "ﾀ1/7ﾀ", 7},
      {-26, 13, 1, -1, -2, 1, 13, 26, "-2", 99},
  };
  plat::Runtime rt;
  tarrock::Tarrock t(rt);
  // One Tarrock serves every case, so each case resets the state it reads before calling.
  for (const ReduceCase& c : cases) {
    // The int casts keep the trace as "6 over 4" instead of six-decimal floats.
    SCOPED_TRACE(std::to_string(static_cast<int>(c.ds)) + " over " + std::to_string(static_cast<int>(c.db)));
    // The 99 sentinel shows whether the call writes L; only the kind-3 rows expect a change, to
    // the lcm (15 for 3/5).
    t.L = 99;
    // A marker string, so a markup left by the previous case cannot pass as this case's value.
    t.A2_s = "untouched";
    t.DS = c.ds, t.DB = c.db;
    t.ReduceFraction();
    EXPECT_EQ(t.YAK, c.kind);
    EXPECT_EQ(t.YAK1, c.sign);
    EXPECT_EQ(t.DS, c.outDS);
    // Zero and negative zero compare equal, so only signbit catches a -0, for example from 0 over
    // -6 after the sign is moved.
    EXPECT_FALSE(c.outDS == 0 && std::signbit(t.DS)) << "a zero numerator is no negative zero";
    EXPECT_EQ(t.DB, c.outDB);
    EXPECT_EQ(t.X3, c.gcd);
    EXPECT_EQ(t.X4, c.lcm);
    if (c.value) {
      EXPECT_EQ(t.A2_s, c.value);
    }
    EXPECT_EQ(t.L, c.l);
  }
}

struct AddCase {
  float s1, b1, s2, b2;
  float db, ds1, ds2;
};

// Worked row: 1/60 and 1/90 share the denominator 180, so the numerators become 3 and 2.
TEST(TarrockAddFractions, CommonDenominatorAndScaledNumerators) {
  const AddCase cases[] = {
      {1, 40, 1, 80, 80, 2, 1},
      {1, 60, 1, 90, 180, 3, 2},
      {1, 20, 3, 20, 20, 1, 3},
      {3, 1, 2, 5, 5, 15, 2},
      {2, 5, 3, 1, 5, 2, 15},
      {4, 1, -2, 1, 1, 4, -2},
      {-1, 4, 1, -6, 12, -3, -2},
      {1, 10, 3, 20, 20, 2, 3},
      // Both signs negative, or a zero over a negative denominator: the signs change together.
      {-1, -4, 1, 6, 12, 3, 2},
      {0, -4, 1, 6, 12, 0, 2},
  };
  plat::Runtime rt;
  tarrock::Tarrock t(rt);
  for (const AddCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.s1) + "/" + std::to_string(c.b1) + " and " + std::to_string(c.s2) + "/" +
                 std::to_string(c.b2));
    t.DSM1 = c.s1, t.DBM1 = c.b1, t.DSM2 = c.s2, t.DBM2 = c.b2;
    t.AddFractions();
    EXPECT_EQ(t.DB, c.db);
    EXPECT_EQ(t.DS1, c.ds1);
    EXPECT_EQ(t.DS2, c.ds2);
    EXPECT_FALSE(std::signbit(t.DS1) && t.DS1 == 0);
    // Cross-multiplying checks that each scaled fraction keeps its value without dividing: 1·180
    // equals 3·60.
    EXPECT_EQ(c.s1 * t.DB, t.DS1 * c.b1);  // the same values as given
    EXPECT_EQ(c.s2 * t.DB, t.DS2 * c.b2);
  }
}

}  // namespace

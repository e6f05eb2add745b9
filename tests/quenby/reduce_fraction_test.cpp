// quenby's fraction reducer: the kind it leaves, the reduced parts, divisor, multiple and markup.
#include <gtest/gtest.h>

#include <string>

#include "programs/quenby/quenby.h"

namespace {

// One fraction DS over DB, with the kind YAK expected, the reduced DS and DB, X3 as the divisor,
// X4 as the multiple, and A2_s as the markup.
struct ReduceCase {
  float ds, db;
  float kind, outDS, outDB, gcd, lcm;
  const char* markup;
};

// Values the outputs hold before each call, to see which ones a kind leaves alone.
constexpr float kBefore = -99;
const char kBeforeMarkup[] = "before";

// Kinds shown here: 2 when the fraction was reduced or its sign moved to the numerator, 3 when it
// is already lowest and positive, 1 when it reduces to a whole number, 4 for a denominator of 1, 5
// for a zero numerator, and 0 for a zero denominator. Kinds 4, 5 and 0 leave X3 and X4 alone, and
// kind 0 also leaves A2_s alone. For example, 12 over 8 gives 3/2, divisor 4 and multiple 96/4 =
// 24.
TEST(QuenbyReduceFraction, KindsAndMarkup) {
  const ReduceCase cases[] = {
      {6, 4, 2, 3, 2, 2, 12, "ﾀ3/2ﾀ"},
      {3, 5, 3, 3, 5, 1, 15, "ﾀ3/5ﾀ"},
      {-3, 5, 2, -3, 5, 1, 15, "-ﾀ3/5ﾀ"},
      {3, -5, 2, -3, 5, 1, 15, "-ﾀ3/5ﾀ"},
      {-3, -5, 2, 3, 5, 1, 15, "ﾀ3/5ﾀ"},
      {-6, -4, 2, 3, 2, 2, 12, "ﾀ3/2ﾀ"},
      {-6, 4, 2, -3, 2, 2, 12, "-ﾀ3/2ﾀ"},
      {6, 3, 1, 2, 1, 3, 6, "2"},
      {-6, 3, 1, -2, 1, 3, 6, "-2"},
      {7, -1, 1, -7, 1, 1, 7, "-7"},
      {-7, -1, 1, 7, 1, 1, 7, "7"},
      {7, 1, 4, 7, 1, kBefore, kBefore, "7"},
      {-7, 1, 4, -7, 1, kBefore, kBefore, "-7"},
      {0, 1, 4, 0, 1, kBefore, kBefore, "0"},
      {0, 5, 5, 0, 5, kBefore, kBefore, "0"},
      {0, -5, 5, 0, -5, kBefore, kBefore, "0"},
      {5, 0, 0, 5, 0, kBefore, kBefore, kBeforeMarkup},
      {12, 8, 2, 3, 2, 4, 24, "ﾀ3/2ﾀ"},
      {10, 15, 2, 2, 3, 5, 30, "ﾀ2/3ﾀ"},
  };
  plat::Runtime rt;
  quenby::Quenby q(rt);
  for (const auto& c : cases) {
    q.DS = c.ds, q.DB = c.db;
    // One Quenby serves every case, so the outputs are reset before each call to show which ones a
    // kind leaves alone.
    q.X3 = kBefore, q.X4 = kBefore;
    q.A2_s = kBeforeMarkup;
    q.ReduceFraction();
    const std::string what = std::to_string(static_cast<int>(c.ds)) + " over " + std::to_string(static_cast<int>(c.db));
    EXPECT_EQ(q.YAK, c.kind) << what;
    EXPECT_EQ(q.DS, c.outDS) << what;
    EXPECT_EQ(q.DB, c.outDB) << what;
    EXPECT_EQ(q.X3, c.gcd) << what;
    EXPECT_EQ(q.X4, c.lcm) << what;
    EXPECT_EQ(q.A2_s, c.markup) << what;
  }
}

}  // namespace

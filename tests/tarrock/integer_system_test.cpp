// The random integer system: what every system it makes satisfies, over many seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "programs/tarrock/tarrock.h"

namespace {

int Mag(float v) { return static_cast<int>(std::fabs(v)); }

// A column as its two magnitudes, the smaller first.
std::pair<int, int> Column(float a, float b) { return std::minmax(Mag(a), Mag(b)); }

TEST(TarrockIntegerSystem, EverySystemKeepsTheRules) {
  std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> columnPairs;  // {x column, y column}, unordered
  std::set<int> solutions;
  for (int seed = 1; seed <= 3000; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    plat::Runtime rt;
    rt.Randomize(seed);
    tarrock::Tarrock t(rt);
    t.DimArrays();
    t.MakeIntegerSystem();
    const float a1 = t.U_a(1), b1 = t.U_a(2), a2 = t.U_a(3), b2 = t.U_a(4);
    std::set<int> mags;
    for (float c : {a1, b1, a2, b2}) {
      EXPECT_EQ(c, std::round(c));
      EXPECT_TRUE(Mag(c) == 2 || Mag(c) == 3 || Mag(c) == 5 || Mag(c) == 6 || Mag(c) == 7) << c;
      mags.insert(Mag(c));
    }
    EXPECT_EQ(mags.size(), 4u) << "four different magnitudes";
    for (auto [p, q] : {Column(a1, a2), Column(b1, b2)}) {
      EXPECT_NE(q % p, 0) << p << " divides " << q;
    }
    EXPECT_NE(a1 * b2 - a2 * b1, 0) << "exactly one solution";
    for (float v : {t.X, t.Y}) {
      EXPECT_EQ(v, std::round(v));
      EXPECT_TRUE(v != 0 && std::fabs(v) <= 5) << v;
      solutions.insert(static_cast<int>(v));
    }
    EXPECT_EQ(t.V_a(1), a1 * t.X + b1 * t.Y);
    EXPECT_EQ(t.V_a(2), a2 * t.X + b2 * t.Y);
    EXPECT_LE(std::fabs(t.V_a(1)), 60);
    EXPECT_LE(std::fabs(t.V_a(2)), 60);
    // The multipliers belong to the equations and make equal the letter whose magnitudes have
    // the smaller product, x on a tie.
    const float u5 = t.U_a(5), u6 = t.U_a(6);
    EXPECT_GT(u5, 0);
    EXPECT_GT(u6, 0);
    const bool xSmaller = Mag(a1) * Mag(a2) <= Mag(b1) * Mag(b2);
    if (xSmaller) {
      EXPECT_EQ(u5 * Mag(a1), u6 * Mag(a2));
    } else {
      EXPECT_EQ(u5 * Mag(b1), u6 * Mag(b2));
    }
    auto x = Column(a1, a2), y = Column(b1, b2);
    columnPairs.insert(std::minmax(x, y));
  }
  // The seven column pairs, whichever letter each went to.
  using C = std::pair<int, int>;
  const std::set<std::pair<C, C>> seven = {
      std::minmax(C{2, 3}, C{5, 7}), std::minmax(C{2, 3}, C{5, 6}), std::minmax(C{2, 3}, C{6, 7}),
      std::minmax(C{3, 5}, C{2, 7}), std::minmax(C{3, 5}, C{6, 7}), std::minmax(C{2, 5}, C{3, 7}),
      std::minmax(C{2, 5}, C{6, 7}),
  };
  EXPECT_EQ(columnPairs, seven);
  EXPECT_EQ(solutions, (std::set<int>{-5, -4, -3, -2, -1, 1, 2, 3, 4, 5}));
}

}  // namespace

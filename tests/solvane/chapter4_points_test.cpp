// Chapter 4: its item line, the random integer system, and type ① (is a point on the graph?).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/solvane/page_check.h"

namespace {

using namespace solvane_test;

// Counts text calls whose text is exactly this string; partial matches do not count.
int Count(const std::vector<DrawOp>& ops, const std::string& text) {
  int n = 0;
  for (auto& op : ops) n += op.kind == DrawOp::kText && op.text == text;
  return n;
}

TEST(Chapter4, ItemLineShowsAgainOutsideItsRangeAndItsLastItemLeaves) {
  // 4 ENTER reaches chapter 4; 0 and 7 lie outside the items and bring the item line back, giving
  // three item lines, and 6 leaves for the main menu.
  SolvaneRun run("4 ENTER", "0 ENTER 7 ENTER 6 ENTER", 1);
  EXPECT_FALSE(run.ended);
  EXPECT_EQ(ItemLines(run.rig).size(), 3u);
  EXPECT_EQ(MenuPanels(run.rig), 2) << "6 returns to the main menu";
  // Only texts at y 666 left of x 1000 in colour 0 are joined, skipping the full-width blank, so
  // the items read as one string.
  std::string line;
  for (auto& t : run.rig.VisibleTexts())
    if (t.y1 == 666 && t.x1 < 1000 && t.colour == 0 && t.text != "　") line += t.text;
  // The glyph map writes x as χ.
  EXPECT_NE(line.find("①グラフ上の点②傾きと切片③グラフ④２点グラフ⑤ｙ＝ｃ，χ＝ｃ⑥終了"), std::string::npos);
}

// ---- the random integer system ----

struct System {
  // Indexed from 1 like U_a and V_a; u[0] and v[0] are never read.
  float x, y, u[7], v[3];
};

// Reseeds the shared run, makes a system and copies out x, y, the six U values and the two V
// values.
System Draw(SolvaneRun& run, long long seed) {
  run.Reseed(seed);
  run.s.MakeIntegerSystem();
  System sys{run.s.X, run.s.Y, {}, {}};
  for (int i = 1; i <= 6; ++i) sys.u[i] = run.s.U_a(i);
  sys.v[1] = run.s.V_a(1), sys.v[2] = run.s.V_a(2);
  return sys;
}

TEST(MakeIntegerSystem, InvariantsOverManySeeds) {
  SolvaneRun run("", "", 1);  // stops at the main menu with the arrays dimensioned
  const std::set<float> allowed = {2, 3, 5, 6, 7};
  for (long long seed = 1; seed <= 4000; ++seed) {
    const System s = Draw(run, seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (float c : {s.x, s.y}) {
      EXPECT_EQ(c, std::floor(c));
      EXPECT_NE(c, 0);
      EXPECT_LE(std::fabs(c), 5);
    }
    std::set<float> mags;
    for (int i = 1; i <= 4; ++i) {
      EXPECT_TRUE(allowed.count(std::fabs(s.u[i]))) << "coefficient " << s.u[i];
      mags.insert(std::fabs(s.u[i]));
    }
    EXPECT_EQ(mags.size(), 4u) << "four different magnitudes";
    // Columns (u1, u3) of x and (u2, u4) of y: neither magnitude may divide the other, so 2 with 6
    // is turned away while 2 with 3 is kept.
    auto divides = [](float a, float b) { return std::fmod(std::fabs(a), std::fabs(b)) == 0; };
    EXPECT_FALSE(divides(s.u[1], s.u[3]) || divides(s.u[3], s.u[1])) << s.u[1] << " and " << s.u[3];
    EXPECT_FALSE(divides(s.u[2], s.u[4]) || divides(s.u[4], s.u[2])) << s.u[2] << " and " << s.u[4];
    // A nonzero determinant u1*u4 - u2*u3, so the system has exactly one solution.
    EXPECT_NE(s.u[1] * s.u[4], s.u[2] * s.u[3]) << "one solution";
    EXPECT_EQ(s.v[1], s.u[1] * s.x + s.u[2] * s.y);
    EXPECT_EQ(s.v[2], s.u[3] * s.x + s.u[4] * s.y);
    EXPECT_LE(std::fabs(s.v[1]), 99);
    EXPECT_LE(std::fabs(s.v[2]), 99);
    // The multipliers make the letter with the smaller product equal in magnitude.
    EXPECT_GT(s.u[5], 0);
    EXPECT_GT(s.u[6], 0);
    // Example: u1 2, u3 3, u2 5, u4 7 give px 6 < py 35, so the multipliers are 3 and 2, and both
    // x terms become 6.
    const float px = std::fabs(s.u[1] * s.u[3]), py = std::fabs(s.u[2] * s.u[4]);
    EXPECT_NE(px, py);
    // Each equation is multiplied by the other equation's coefficient of that letter.
    if (px < py) {
      EXPECT_EQ(s.u[5], std::fabs(s.u[3]));
      EXPECT_EQ(s.u[6], std::fabs(s.u[1]));
    } else {
      EXPECT_EQ(s.u[5], std::fabs(s.u[4]));
      EXPECT_EQ(s.u[6], std::fabs(s.u[2]));
    }
  }
}

TEST(MakeIntegerSystem, SevenColumnPairsEquallyOften) {
  using Column = std::pair<float, float>;
  auto column = [](float a, float b) { return Column{std::min(std::fabs(a), std::fabs(b)), std::max(std::fabs(a), std::fabs(b))}; };
  // The seven allowed pairs of columns, each column as its two magnitudes; within a column neither
  // divides the other, and all four magnitudes differ.
  const std::set<std::set<Column>> expected = {
      {{2, 3}, {5, 7}}, {{2, 3}, {5, 6}}, {{2, 3}, {6, 7}}, {{3, 5}, {2, 7}},
      {{3, 5}, {6, 7}}, {{2, 5}, {3, 7}}, {{2, 5}, {6, 7}},
  };
  SolvaneRun run("", "", 1);
  std::map<std::set<Column>, int> seen;
  std::map<float, int> solutions;
  const int n = 7000;
  for (long long seed = 1; seed <= n; ++seed) {
    const System s = Draw(run, seed);
    // Columns are kept as sorted magnitudes in a set, so signs and which column belongs to x do
    // not matter.
    ++seen[{column(s.u[1], s.u[3]), column(s.u[2], s.u[4])}];
    ++solutions[s.x];
  }
  EXPECT_EQ(seen.size(), expected.size());
  for (auto& [pair, count] : seen) {
    EXPECT_TRUE(expected.count(pair));
    // Each pair must come near n/7 = 1000 within a fifth of that, and no pair outside the list may
    // appear.
    EXPECT_NEAR(count, n / 7, n / 7 / 5);
  }
  EXPECT_EQ(solutions.size(), 10u) << "x from -5 to 5 without 0";
}

// ---- type ① ----

struct PointCase {
  // Texts expected for one seed: seed 1's point (1,5) gives 5*1+7*5 = 40, equal to the right side.
  long long seed;
  std::string point, equation, substitution, product, sums, sum;
  bool onGraph;
};

TEST(PointOnGraph, PageAndStepsInPlaceAndColour) {
  const PointCase cases[] = {
      {1, "1,5", "5x+7y=40", "x=1,y=5", "左辺=5*1+7*5", "=5+35=", "40", true},
      // Negative coordinates are bracketed in the product line only.
      {2, "-2,-3", "2x-6y=20", "x=-2,y=-3", "左辺=2*(-2)-6*(-3)", "=-4+18=", "14", false},
      // A zero coordinate: the zero product keeps its plus sign, and is never -0.
      {28, "5,0", "7x-5y=30", "x=5,y=0", "左辺=7*5-5*0", "=35+0=", "35", false},
      // The right side may be 0.
      {137, "0,-1", "3x-6y=0", "x=0,y=-1", "左辺=3*0-6*(-1)", "=0+6=", "6", false},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    SolvaneRun run(MenuKeys(4, 1), Keys(6), c.seed);
    Typesetter t;
    const auto page = run.Step(0);
    EXPECT_TRUE(HasErase(page, 0, 0, 1760, 1300));
    EXPECT_TRUE(HasErase(page, 0, 50, 1320, 2450));
    EXPECT_TRUE(Shows(page, t.At("Q1 ", 80, 50, 0)));
    EXPECT_TRUE(Shows(page, t.Then("点(" + c.point + ")", 3)));
    EXPECT_TRUE(Shows(page, t.Then(" は、方程式 ", 0)));
    EXPECT_TRUE(Shows(page, t.Then(c.equation, 3)));
    EXPECT_TRUE(Shows(page, t.At("のグラフ上の点ですか。", 161, 100, 0)));
    EXPECT_TRUE(Shows(page, t.At("<解答>", 161, 180, 7)));
    EXPECT_TRUE(Shows(run.Step(1), t.At(c.substitution + "を左辺に代入して", 161, 240, 3)));
    // The product line alone starts at x 97, left of the other answer lines at 161.
    EXPECT_TRUE(Shows(run.Step(2), t.At(c.product, 97, 300, 0)));
    EXPECT_TRUE(Shows(run.Step(3), t.At(c.sums, 161, 360, 0)));
    // The sum and the sign carry on from the end of the step-3 line, so all three read as one
    // line.
    EXPECT_TRUE(Shows(run.Step(4), t.Then(c.sum, 3)));
    EXPECT_TRUE(Shows(run.Step(5), t.Then(c.onGraph ? "=右辺" : "≠右辺", 7)));
    EXPECT_TRUE(Shows(run.Step(6), t.At(c.onGraph ? "左辺=右辺 だから グラフ上の点である。"
                                                  : "左辺≠右辺 だから グラフ上の点ではない。",
                                        161, 430, 5)));
  }
}

TEST(PointOnGraph, NextQuestionErasesBelowTheHeadingOnly) {
  // Six steps, 2 ENTER for a next question, six more steps, then 1 ENTER back to the item line.
  SolvaneRun run(MenuKeys(4, 1), Keys(6) + " 2 ENTER" + Keys(6) + " 1 ENTER", 5);
  EXPECT_FALSE(run.ended);
  const auto ops = run.Question();
  int whole = 0, below = 0;
  for (auto& op : ops) {
    if (op.kind != DrawOp::kBox || op.fill != 15) continue;
    whole += op.x1 == 0 && op.y1 == 0 && op.x2 == 1760 && op.y2 == 1300;
    below += op.x1 == 0 && op.y1 == 50 && op.x2 == 1320 && op.y2 == 2450;
  }
  // The whole page is erased once at the start; each question then erases only below its heading,
  // twice for two questions.
  EXPECT_EQ(whole, 1);
  EXPECT_EQ(below, 2);
  EXPECT_EQ(Count(ops, "Q"), 2);
  EXPECT_EQ(ItemLines(run.rig).size(), 2u) << "1 leads back to the item line";
}

TEST(PointOnGraph, PointsOnAndOffTheGraphOverManySeeds) {
  SolvaneRun run("", "", 1);
  int on = 0;
  const int n = 2700;
  for (long long seed = 1; seed <= n; ++seed) {
    run.Reseed(seed);
    auto& s = run.s;
    s.MakePointQuestion();
    SCOPED_TRACE("seed " + std::to_string(seed));
    const float a = s.T_a(s.kPtA), b = s.T_a(s.kPtB), c = s.T_a(s.kPtC);
    const float px = s.T_a(s.kPtPX), py = s.T_a(s.kPtPY);
    // (x0, y0) solves the equation; the point shown moves from it along one axis by at most 2, so
    // it is on the graph exactly when it does not move.
    EXPECT_EQ(a * s.T_a(s.kPtX0) + b * s.T_a(s.kPtY0), c) << "the solution lies on the graph";
    const float dx = std::fabs(px - s.T_a(s.kPtX0)), dy = std::fabs(py - s.T_a(s.kPtY0));
    EXPECT_TRUE(dx == 0 || dy == 0);
    EXPECT_LE(dx + dy, 2);
    const bool isOn = a * px + b * py == c;
    EXPECT_EQ(isOn, dx + dy == 0);
    // X_sa(11) must hold the sign text that step 5 shows.
    EXPECT_EQ(s.X_sa(11), isOn ? "=右辺" : "≠右辺");
    for (int i = 1; i <= 12; ++i) {
      EXPECT_EQ(s.X_sa(i).find("-0"), std::string::npos) << s.X_sa(i);
    }
    on += isOn;
  }
  // About five ninths of the 2700 draws, 1500 within 135, must put the point on the graph.
  EXPECT_NEAR(on, n * 5 / 9, n / 20);
}

}  // namespace

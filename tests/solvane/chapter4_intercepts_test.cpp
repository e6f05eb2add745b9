// Chapter 4, types ④ and ⑤: a graph through its two intercepts, and horizontal and vertical
// lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/solvane/page_check.h"

namespace {

using namespace solvane_test;

// Texts expected for one seed and the numbers behind them: seed 1's 6x-6y=-36 gives -6y=-36 so q =
// 6, and 6x=-36 so p = -6, on a line of slope 1.
struct InterceptCase {
  long long seed;
  std::string equation, yEquation, q, xEquation, p;
  float slope, qValue, pValue;
};

TEST(GraphFromIntercepts, PageAndStepsInPlaceAndColour) {
  const InterceptCase cases[] = {
      {1, "6x-6y=-36", "-6y=-36", "6", "6x=-36", "-6", 1, 6, -6},
      // a = 1: x stands alone, and x=c is followed by the same x=p.
      {5, "x-2y=2", "-2y=2", "-1", "x=2", "2", 0.5f, -1, 2},
  };
  for (const InterceptCase& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    // Eleven keys: the y intercept takes steps 1 to 5, the x intercept steps 6 to 10, and the
    // graph comes with key 11.
    SolvaneRun run(MenuKeys(4, 4), Keys(11), c.seed);
    Typesetter t;
    const auto page = run.Step(0);
    EXPECT_TRUE(HasErase(page, 0, 0, 1320, 1300));
    EXPECT_TRUE(HasErase(page, 0, 0, 1600, 1800));
    EXPECT_TRUE(HasYAxis(page, kPlaneOfTwenty));
    // Then carries on from where the last At or Then ended, on its line, so each piece's expected
    // place depends on the piece checked before it.
    EXPECT_TRUE(Shows(page, t.At("Q", 40, 30, 3)));
    EXPECT_TRUE(Shows(page, t.Then(" 次の方程式のグラフを", 0)));
    EXPECT_TRUE(Shows(page, t.At("2点を求めてかきなさい。", 104, 80, 0)));
    EXPECT_TRUE(Shows(page, t.At(c.equation, 120, 140, 3)));
    EXPECT_TRUE(Shows(run.Step(1), t.At("x=0 を代入すると、", 40, 190, 0)));
    EXPECT_TRUE(Shows(run.Step(2), t.At(c.yEquation, 40, 240, 0)));
    // After puts y= 50 units right of the end of the step-2 equation, on the same line.
    EXPECT_TRUE(Shows(run.Step(3), t.After(50, "y=" + c.q, 0)));
    EXPECT_TRUE(Shows(run.Step(4), t.At("点(0," + c.q + ")を通る。", 40, 290, 3)));
    // Screen place of plane point (0, q): origin (896, 350), 25 to a unit, so seed 1's q of 6
    // gives (896, 200).
    EXPECT_TRUE(HasDisc(run.Step(5), 896, 350 - 25 * c.qValue, 8, 5));
    EXPECT_TRUE(Shows(run.Step(6), t.At("y=0 を代入すると、", 40, 340, 0)));
    EXPECT_TRUE(Shows(run.Step(7), t.At(c.xEquation, 40, 390, 0)));
    EXPECT_TRUE(Shows(run.Step(8), t.After(50, "x=" + c.p, 0)));
    EXPECT_TRUE(Shows(run.Step(9), t.At("点(" + c.p + ",0)を通る。", 40, 440, 3)));
    EXPECT_TRUE(HasDisc(run.Step(10), 896 + 25 * c.pValue, 350, 8, 5));
    // For seed 5 the graph is y = 0.5x - 1, traced in colour 3 with key 11.
    ExpectTraced(run.Step(11), c.slope, c.qValue, 3);
  }
}

TEST(GraphFromIntercepts, InterceptsAreWholeAndOnThePlane) {
  // One run stopped at the main menu is reseeded for each seed, and only the number maker is
  // called.
  SolvaneRun run("", "", 1);
  auto& s = run.s;
  for (long long seed = 1; seed <= 2000; ++seed) {
    run.Reseed(seed);
    s.MakeInterceptNumbers();
    SCOPED_TRACE("seed " + std::to_string(seed));
    const float a = s.T_a(s.kIcA), b = s.T_a(s.kIcB), c = s.T_a(s.kIcC);
    const float p = s.T_a(s.kIcP), q = s.T_a(s.kIcQ);
    // a*p = c and b*q = c make both intercepts exact, and the bounds below keep them whole and
    // within 9 of the origin.
    EXPECT_EQ(a * p, c);
    EXPECT_EQ(b * q, c);
    EXPECT_EQ(p, std::floor(p));
    EXPECT_EQ(q, std::floor(q));
    EXPECT_TRUE(std::fabs(p) >= 2 && std::fabs(p) <= 9) << p;
    EXPECT_TRUE(std::fabs(q) >= 1 && std::fabs(q) <= 9) << q;
  }
}

// first gives y = h and second gives x = v: seed 1's -4y=-20 gives y=5, and -3x-24=0 moves to
// -3x=24, so x=-8.
struct LevelCase {
  long long seed;
  std::string first, second, h, moved, v;
  float hValue, vValue;
};

TEST(LevelLines, PageAndStepsInPlaceAndColour) {
  const LevelCase cases[] = {
      {1, "-4y=-20", "-3x-24=0", "5", "-3x=24", "-8", 5, -8},
      // v = 0: the zero constant keeps its plus sign, and the line is the y axis.
      {3, "-5y=-15", "-3x+0=0", "3", "-3x=0", "0", 3, 0},
      // h = 0: a horizontal line on the x axis; no zero is written with a minus.
      {5, "-2y=0", "3x-3=0", "0", "3x=3", "1", 0, 1},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    SolvaneRun run(MenuKeys(4, 5), Keys(9), c.seed);
    Typesetter t;
    const auto page = run.Step(0);
    EXPECT_TRUE(HasErase(page, 0, 0, 1320, 1300));
    EXPECT_TRUE(HasYAxis(page, kPlaneOfTwenty));
    EXPECT_TRUE(Shows(page, t.At("Q", 40, 30, 3)));
    EXPECT_TRUE(Shows(page, t.Then(" 次の方程式のグラフをかきなさい。", 0)));
    EXPECT_TRUE(Shows(page, t.At("①", 40, 90, 7)));
    EXPECT_TRUE(Shows(page, t.Then(c.first, 3)));
    EXPECT_TRUE(Shows(page, t.Then("  ② ", 7)));
    EXPECT_TRUE(Shows(page, t.Then(c.second, 3)));
    EXPECT_TRUE(Shows(run.Step(1), t.At("①", 40, 160, 7)));
    EXPECT_TRUE(Shows(run.Step(1), t.At(c.first, 76, 160, 0)));
    EXPECT_TRUE(Shows(run.Step(2), t.At("y=" + c.h, 76, 210, 3)));
    EXPECT_TRUE(HasDisc(run.Step(3), 896, 350 - 25 * c.hValue, 8, 7));
    // The horizontal line across the plane, labelled 135 left of its right end.
    const auto step4 = run.Step(4);
    const Disc end = ExpectTraced(step4, 0, c.hValue, 7);
    // 1146 is 896 + 25 * 10, the plane's x = 10; the label goes 135 left of that, at 1011.
    EXPECT_NEAR(end.x, 1146, 0.1f);
    EXPECT_TRUE(Shows(step4, t.At("①", end.x - 135, end.y, 7)));
    EXPECT_TRUE(Shows(run.Step(5), t.At("②", 40, 280, 7)));
    EXPECT_TRUE(Shows(run.Step(5), t.At(c.second, 76, 280, 0)));
    EXPECT_TRUE(Shows(run.Step(6), t.At(c.moved, 76, 330, 0)));
    EXPECT_TRUE(Shows(run.Step(7), t.At("x=" + c.v, 76, 380, 3)));
    EXPECT_TRUE(HasDisc(run.Step(8), 896 + 25 * c.vValue, 350, 8, 3));
    // The vertical line through the plane's height, labelled 16 right of its top end.
    const auto step9 = run.Step(9);
    // Seed 1's v of -8 puts the line at x 696, drawn from y 600 up to 100, with its label at (712,
    // 100).
    const float x = 896 + 25 * c.vValue;
    bool line = false;
    for (auto& op : step9)
      line |= op.kind == DrawOp::kLine && op.colour == 3 && op.width == 5 && op.x1 == x && op.x2 == x &&
              op.y1 == 600 && op.y2 == 100;
    EXPECT_TRUE(line);
    EXPECT_TRUE(Shows(step9, t.At("②", x + 16, 100, 3)));
  }
}

TEST(LevelLines, ZeroIsDrawnAsOftenAsTheCoinsSayAndNeverWithASign) {
  SolvaneRun run("", "", 1);
  auto& s = run.s;
  int zeros = 0, fives = 0;
  const int n = 3600;
  for (long long seed = 1; seed <= n; ++seed) {
    run.Reseed(seed);
    s.MakeLevelLineNumbers();
    // Over 3600 seeds zero must come near n/9 = 400 within 90, and -5 near n/18 = 200 within 72.
    zeros += s.T_a(s.kLvH) == 0;
    fives += s.T_a(s.kLvH) == -5;
    // None of the seven strings may hold "-0", so a zero is never written with a minus.
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(s.X_sa(i).find("-0"), std::string::npos) << s.X_sa(i);
  }
  EXPECT_NEAR(zeros, n / 9, n / 40);
  EXPECT_NEAR(fives, n / 18, n / 50);
}

}  // namespace

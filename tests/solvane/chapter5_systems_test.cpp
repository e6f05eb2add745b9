// Chapter 5: a system's solution read off its graph, and the crossing of two lines found by
// subtracting their equations in columns.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/solvane/page_check.h"

namespace {

using namespace solvane_test;

// The origin is at (930, 300) with 25 pixels per unit. The vertical-line check below runs from y
// 550 to y 50, ten units each way, and 930 - 250 gives the left edge of 680.
constexpr Plane kSystemPlane = {930, 300, 25, 50, 550};  // top-left (680, 50)

// The calls from the first text "mark" at or after `from`.
size_t IndexOfText(const std::vector<DrawOp>& ops, const std::string& mark, size_t from = 0) {
  // When the text is missing, the search returns ops.size(). Callers pass that on as an end index,
  // and Slice clamps it.
  for (size_t i = from; i < ops.size(); ++i)
    if (ops[i].kind == DrawOp::kText && ops[i].text == mark) return i;
  return ops.size();
}

// Both bounds are clamped to the list's size, so an end index of ops.size() from IndexOfText
// slices to the end instead of past it.
std::vector<DrawOp> Slice(const std::vector<DrawOp>& ops, size_t from, size_t to) {
  return std::vector<DrawOp>(ops.begin() + static_cast<long>(std::min(from, ops.size())),
                             ops.begin() + static_cast<long>(std::min(to, ops.size())));
}

TEST(SystemGraphChapter, ItemLineShowsAgainOutsideItsRangeAndItsLastItemLeaves) {
  // Chapter 5 is chosen first. Item 4 lies outside the item range and must bring the item line
  // back, then item 3 leaves the chapter, so two item lines and two menu panels appear.
  SolvaneRun run("5 ENTER", "4 ENTER 3 ENTER", 1);
  EXPECT_EQ(ItemLines(run.rig).size(), 2u);
  EXPECT_EQ(MenuPanels(run.rig), 2);
  EXPECT_NE(run.rig.VisibleText().find("①グラフ→連立解　②グラフの交点　③終了"), std::string::npos);
}

// ---- type ① ----

struct SystemCase {
  // x0 and y0 are the solution as written. They are also parsed with stof to place the crossing's
  // disc. a, b and c are the coefficients of a x + b y = c for each line.
  long long seed;
  std::string first, second, x0, y0;
  float a1, b1, c1, a2, b2, c2;
};

TEST(SystemFromGraph, PageAndStepsInPlaceAndColour) {
  const SystemCase cases[] = {
      {1, "-x+11y=59…①", "10x+9y=5…②", "-4", "5", -1, 11, 59, 10, 9, 5},
      // A y coefficient of -1 is written "-".
      {3, "-9x-y=-34…①", "3x+4y=4…②", "4", "-2", -9, -1, -34, 3, 4, 4},
      // Line ② is vertical: its equation has no y term, and its graph is x = x0.
      {1780, "-x+y=1…①", "10x=40…②", "4", "5", -1, 1, 1, 10, 0, 40},
  };
  for (const SystemCase& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    SolvaneRun run(MenuKeys(5, 1), Keys(3), c.seed);
    Typesetter t;
    const auto page = run.Step(0);
    EXPECT_TRUE(HasErase(page, 0, 0, 1760, 1300));
    EXPECT_TRUE(HasErase(page, 0, 0, 1760, 1800));
    EXPECT_TRUE(Shows(page, t.At("Q1 連立方程式の解を、", 44, 30, 0)));
    EXPECT_TRUE(Shows(page, t.At("グラフを使って求めなさい。", 88, 80, 0)));
    bool brace = false;
    // The brace is a 7-point polyline in colour 3. Its first point is at (123, 135) and its last
    // point's y is 220.
    for (auto& op : page) brace |= op.kind == DrawOp::kPoly && op.colour == 3 && op.pts.size() == 7 && op.pts[0].first == 123 && op.pts[0].second == 135 && op.pts[6].second == 220;
    EXPECT_TRUE(brace) << "a brace 100 high at (88, 130)";
    EXPECT_TRUE(Shows(page, t.At(c.first, 128, 130, 3)));
    EXPECT_TRUE(Shows(page, t.At(c.second, 128, 180, 3)));

    // Both lines on the plane, each labelled where it ends.
    size_t plane = 0;
    while (plane < page.size() && !HasYAxis({page[plane]}, kSystemPlane)) ++plane;
    const size_t label1 = IndexOfText(page, "①", plane), label2 = IndexOfText(page, "②", label1);
    // ASSERT returns from the whole test function, so a missing label also skips the remaining
    // cases.
    ASSERT_LT(label2, page.size());
    const auto line1 = Slice(page, plane, label1);
    // Solving a x + b y = c for y gives slope -a/b and intercept c/b. For seed 1, -x+11y=59 gives
    // 1/11 and 59/11.
    const Disc end1 = ExpectTraced(line1, -c.a1 / c.b1, c.c1 / c.b1, 3, kSystemPlane);
    EXPECT_TRUE(Shows(page, t.At("①", end1.x, end1.y, 3)));
    const auto line2 = Slice(page, label1 + 1, label2);
    // A zero b means line ② is x = c/a. For seed 1780, 10x=40 gives x = 4, which is drawn at 930 +
    // 100 = 1030 from the plane's bottom to its top with width 5.
    if (c.b2 == 0) {
      const float x = 930 + 25 * c.c2 / c.a2;
      bool vertical = false;
      for (auto& op : line2)
        vertical |= op.kind == DrawOp::kLine && op.colour == 3 && op.x1 == x && op.x2 == x && op.y1 == 550 &&
                    op.y2 == 50 && op.width == 5;
      EXPECT_TRUE(vertical);
      // The label of a vertical line sits 10 pixels right of it, at the plane's top.
      EXPECT_TRUE(Shows(page, t.At("②", x + 10, 50, 3)));
    } else {
      const Disc end2 = ExpectTraced(line2, -c.a2 / c.b2, c.c2 / c.b2, 3, kSystemPlane);
      EXPECT_TRUE(Shows(page, t.At("②", end2.x, end2.y, 3)));
    }

    const auto step1 = run.Step(1);
    EXPECT_TRUE(Shows(step1, t.At("交点の座標は、", 88, 260, 3)));
    EXPECT_TRUE(HasDisc(step1, 930 + 25 * std::stof(c.x0), 300 - 25 * std::stof(c.y0), 8, 7));
    // Then continues after "交点の座標は、", which step 1 wrote.
    EXPECT_TRUE(Shows(run.Step(2), t.Then("(" + c.x0 + "," + c.y0 + ")", 3)));
    EXPECT_TRUE(Shows(run.Step(3), t.At("だから、解は ", 88, 330, 0)));
    EXPECT_TRUE(Shows(run.Step(3), t.Then("x=" + c.x0 + ",y=" + c.y0, 5)));
  }
}

// Three points on one line would give the same line twice: such draws are made again, so every
// question has exactly one solution.
TEST(SystemFromGraph, EveryQuestionHasExactlyOneSolution) {
  SolvaneRun run("", "", 1);
  auto& s = run.s;
  int vertical = 0;
  for (long long seed = 1; seed <= 6000; ++seed) {
    run.Reseed(seed);
    s.MakeSystemFromPoints();
    SCOPED_TRACE("seed " + std::to_string(seed));
    const float x0 = s.T_a(s.kSyX0), y0 = s.T_a(s.kSyY0);
    const float a1 = s.T_a(s.kSyA1), b1 = s.T_a(s.kSyB1), c1 = s.T_a(s.kSyC1);
    const float a2 = s.T_a(s.kSyA2), b2 = s.T_a(s.kSyB2), c2 = s.T_a(s.kSyC2);
    // A nonzero determinant a1 b2 - a2 b1 is the condition for the two lines to meet in exactly
    // one point.
    EXPECT_NE(a1 * b2 - a2 * b1, 0) << "the lines cross in one point";
    // Only b2 may be zero. The count below shows that the generator does produce that vertical
    // case.
    EXPECT_NE(a1, 0);
    EXPECT_NE(b1, 0);
    EXPECT_NE(a2, 0);
    EXPECT_EQ(a1 * x0 + b1 * y0, c1);
    EXPECT_EQ(a2 * x0 + b2 * y0, c2);
    // Each line also passes through its own second point, which, together with the solution, makes
    // the three points the draw is built from.
    EXPECT_EQ(a1 * s.T_a(s.kSyX1) + b1 * s.T_a(s.kSyY1), c1);
    EXPECT_EQ(a2 * s.T_a(s.kSyX2) + b2 * s.T_a(s.kSyY2), c2);
    EXPECT_TRUE(std::fabs(x0) <= 6 && std::fabs(y0) >= 1 && std::fabs(y0) <= 7);
    // None of the first four strings may contain "-0".
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.X_sa(i).find("-0"), std::string::npos) << s.X_sa(i);
    vertical += b2 == 0;
  }
  // At least one of the 6000 seeds must give a vertical line ②, so the vertical branch of the
  // first test is reachable.
  EXPECT_GT(vertical, 0);
}

// ---- type ② ----

struct CrossingCase {
  long long seed;
  std::string first, second;  // the question's equations
  std::string row1, row2, marks, difference, answerLine;
  // When the coefficient of x after subtracting is 1, the answer line already reads x = x0 and
  // step 5 adds nothing.
  bool unitDm;  // the answer line is already x = x0
  std::string x0, product, value, y0;
  float m1, k1, m2, k2;
};

TEST(CrossingOfLines, PageAndStepsInPlaceAndColour) {
  const CrossingCase cases[] = {
      {1, "y=-2x-10…①", "y=3x+10…②", "y=-2x-10", "y= 3x+10", "+-  -   -", "0=-5x-20", "-5x=20", false, "-4",
       "y=-2*(-4)-10", "=8-10", "-2", -2, -10, 3, 10},
      // dm = 1: the answer line is x itself in colour 3, and the next key adds nothing.
      {1012, "y=3x-9…①", "y=2x-8…②", "y= 3x -9", "y= 2x -8", "+-  -   +", "0=  x -1", "  x=1", true, "1",
       "y=3*1-9", "=3-9", "-6", 3, -9, 2, -8},
      // dm = -1, and a slope of 1 written without its digit but substituted with it.
      {1005, "y=x-3…①", "y=2x-2…②", "y=  x -3", "y= 2x -2", "+-  -   +", "0= -x -1", " -x=1", false, "-1",
       "y=1*(-1)-3", "=-1-3", "-4", 1, -3, 2, -2},
      // x0 = 0: dk = 0 leaves no constant, and the zero product is 0.
      {1004, "y=-x-2…①", "y=-3x-2…②", "y= -x -2", "y=-3x -2", "+-  +   +", "0= 2x", " 2x=0", false, "0",
       "y=-1*0-2", "=0-2", "-2", -1, -2, -3, -2},
      // k2 = 0: the second row has no constant, and its mark is still drawn.
      {1003, "y=x-8…①", "y=-3x…②", "y=  x -8", "y=-3x", "+-  +   +", "0= 4x -8", " 4x=8", false, "2", "y=1*2-8",
       "=2-8", "-6", 1, -8, -3, 0},
  };
  for (const CrossingCase& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    // Ten keys cover every step through the answer at step 10.
    SolvaneRun run(MenuKeys(5, 2), Keys(10), c.seed);
    Typesetter t;
    const auto page = run.Step(0);
    EXPECT_TRUE(HasErase(page, 0, 0, 1320, 1300));
    EXPECT_TRUE(HasErase(page, 0, 30, 1600, 1830));
    EXPECT_TRUE(HasYAxis(page, kPlaneOfTwenty));
    const size_t label1 = IndexOfText(page, "①"), label2 = IndexOfText(page, "②", label1);
    // Line ① is the run of calls from the page start up to its label, in colour 3. Line ② runs
    // from label ① to label ②, in colour 7, and its label sits 50 above its end.
    const Disc end1 = ExpectTraced(Slice(page, 0, label1), c.m1, c.k1, 3);
    EXPECT_TRUE(Shows(page, t.At("①", end1.x, end1.y, 3)));
    const Disc end2 = ExpectTraced(Slice(page, label1, label2), c.m2, c.k2, 7);
    EXPECT_TRUE(Shows(page, t.At("②", end2.x, end2.y - 50, 7)));
    EXPECT_TRUE(Shows(page, t.At("Q2　", 40, 30, 7)));
    EXPECT_TRUE(Shows(page, t.Then("次の2直線の交点の座標を求めなさい。", 0)));
    EXPECT_TRUE(Shows(page, t.At(c.first, 40, 80, 3)));
    EXPECT_TRUE(Shows(page, t.Then(",", 0)));
    EXPECT_TRUE(Shows(page, t.Then(c.second, 3)));
    EXPECT_TRUE(Shows(page, t.At("<解答>", 40, 130, 3)));
    EXPECT_TRUE(Shows(run.Step(1), t.At("①-②", 40, 180, 7)));

    const auto step2 = run.Step(2);
    // Rows are padded with spaces so that their x terms and constants line up in columns for the
    // subtraction.
    const Formula row1 = t.At(c.row1, 94, 230, 0), row2 = t.At(c.row2, 94, 280, 0);
    EXPECT_TRUE(Shows(step2, row1));
    EXPECT_TRUE(Shows(step2, t.At("-)", 40, 286, 0)));
    EXPECT_TRUE(Shows(step2, row2));
    // The rule under the subtraction starts at x 67 and spans the wider row plus 30, at y 330, the
    // same height where step 3 writes the difference.
    const float wider = std::max(row1.endX, row2.endX) - 94;
    bool rule = false;
    for (auto& op : step2)
      rule |= op.kind == DrawOp::kLine && op.colour == 0 && op.width == 3 && op.x1 == 67 && op.y1 == 330 &&
              op.x2 == 67 + wider + 30 && op.y2 == 330;
    EXPECT_TRUE(rule);
    EXPECT_TRUE(Shows(step2, t.At(c.marks, 40, 255, 3)));

    EXPECT_TRUE(Shows(run.Step(3), t.At(c.difference, 94, 330, 0)));
    // The answer line is in colour 3 only when it is already the answer x = x0.
    EXPECT_TRUE(Shows(run.Step(4), t.At(c.answerLine, 40, 380, c.unitDm ? 3 : 0)));
    const auto step5 = run.Step(5);
    if (c.unitDm) {
      EXPECT_EQ(TextOf(step5), "何かキーを押して下さい。");
    } else {
      EXPECT_TRUE(Shows(step5, t.After(30, "  x=" + c.x0, 3)));
    }
    EXPECT_TRUE(Shows(run.Step(6), t.At("x=" + c.x0 + " を①に代入して", 40, 430, 3)));
    // A negative x0 is put in brackets when substituted. For seed 1: y=-2*(-4)-10.
    EXPECT_TRUE(Shows(run.Step(7), t.At(c.product, 40, 480, 0)));
    EXPECT_TRUE(Shows(run.Step(8), t.At(c.value, 67, 530, 0)));
    EXPECT_TRUE(Shows(run.Step(9), t.Then("=" + c.y0, 3)));
    EXPECT_TRUE(Shows(run.Step(10), t.After(60, "答 (" + c.x0 + "," + c.y0 + ")", 5)));
  }
}

TEST(CrossingOfLines, SlopesDifferAndInterceptsStayOnThePlane) {
  SolvaneRun run("", "", 1);
  auto& s = run.s;
  for (long long seed = 1; seed <= 4000; ++seed) {
    run.Reseed(seed);
    s.MakeCrossingNumbers();
    SCOPED_TRACE("seed " + std::to_string(seed));
    const float x0 = s.T_a(s.kCrX0), y0 = s.T_a(s.kCrY0), m1 = s.T_a(s.kCrM1), m2 = s.T_a(s.kCrM2);
    EXPECT_NE(m1, m2);
    EXPECT_TRUE(std::fabs(m1) >= 1 && std::fabs(m1) <= 4 && std::fabs(m2) >= 1 && std::fabs(m2) <= 4);
    // k = y0 - m x0 makes both lines pass through (x0, y0). For seed 1, -2 - (-2)(-4) = -10.
    EXPECT_EQ(s.T_a(s.kCrK1), y0 - m1 * x0);
    EXPECT_EQ(s.T_a(s.kCrK2), y0 - m2 * x0);
    // Intercepts within 10 keep each line's start on the plane of twenty.
    EXPECT_LE(std::fabs(s.T_a(s.kCrK1)), 10);
    EXPECT_LE(std::fabs(s.T_a(s.kCrK2)), 10);
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(s.X_sa(i).find("-0"), std::string::npos) << s.X_sa(i);
  }
}

}  // namespace

// Chapter 4, types ② and ③: ax+by=c solved for y, its slope and intercept, and its graph.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/solvane/page_check.h"

namespace {

using namespace solvane_test;

// The graph of the question, labelled with its equation 297 left of its last traced point.
void ExpectGraph(const std::vector<DrawOp>& ops, float m, float k, int colour, const std::string& label) {
  // ExpectTraced checks that the line y = m x + k was traced in the given colour and returns its
  // last point, so the label's position follows wherever the trace ends rather than a fixed spot.
  const Disc last = ExpectTraced(ops, m, k, colour);
  Typesetter t;
  EXPECT_TRUE(Shows(ops, t.At(label, last.x - 297, last.y, colour)));
}

// One worked question: each string is the exact text a step must typeset, and m and k are the
// slope and intercept of that case's equation, used to check the traced graph.
struct SlopeCase {
  int type;  // item 2 or 3
  long long seed;
  std::string equation, moved, divided, line2, split, slopeForm, slope, intercept, divisor;
  float m, k;
};

std::vector<SlopeCase> Cases() {
  return {
      // a = 1: the question begins with x, and -a is written "-".
      {2, 43, "x-2y=-3", "x を移項して", "-2y=-x-3", "ﾀ-2y/-2ﾀ=ﾀ-x-3/-2ﾀ", "y=ﾀ-x/-2ﾀ+ﾀ-3/-2ﾀ", "y=ﾀ1/2ﾀx+ﾀ3/2ﾀ",
       "ﾀ1/2ﾀ", "ﾀ3/2ﾀ", "-2", 0.5f, 1.5f},
      // Slope -1 is written y=-x; the intercept 6/4 is reduced and keeps its plus sign.
      {2, 21, "4x+4y=6", "4x を移項して", "4y=-4x+6", "ﾀ4y/4ﾀ=ﾀ-4x+6/4ﾀ", "y=ﾀ-4x/4ﾀ+ﾀ6/4ﾀ", "y=-x+ﾀ3/2ﾀ", "-1",
       "ﾀ3/2ﾀ", "4", -1, 1.5f},
      // Slope 1 is written y=x.
      {2, 62, "2x-2y=-1", "2x を移項して", "-2y=-2x-1", "ﾀ-2y/-2ﾀ=ﾀ-2x-1/-2ﾀ", "y=ﾀ-2x/-2ﾀ+ﾀ-1/-2ﾀ", "y=x+ﾀ1/2ﾀ",
       "1", "ﾀ1/2ﾀ", "-2", 1, 0.5f},
      // A negative c: the signed term in steps 1 and 2, a numerator after "+" in step 3.
      {2, 662, "3x+2y=-5", "3x を移項して", "2y=-3x-5", "ﾀ2y/2ﾀ=ﾀ-3x-5/2ﾀ", "y=ﾀ-3x/2ﾀ+ﾀ-5/2ﾀ", "y=-ﾀ3/2ﾀx-ﾀ5/2ﾀ",
       "-ﾀ3/2ﾀ", "-ﾀ5/2ﾀ", "2", -1.5f, -2.5f},
      {3, 4, "3x-2y=-12", "3x を移項して", "-2y=-3x-12", "ﾀ-2y/-2ﾀ=ﾀ-3x-12/-2ﾀ", "y=ﾀ-3x/-2ﾀ+ﾀ-12/-2ﾀ",
       "y=ﾀ3/2ﾀx+6", "ﾀ3/2ﾀ", "6", "-2", 1.5f, 6},
      {3, 7, "x+4y=-4", "x を移項して", "4y=-x-4", "ﾀ4y/4ﾀ=ﾀ-x-4/4ﾀ", "y=ﾀ-x/4ﾀ+ﾀ-4/4ﾀ", "y=-ﾀ1/4ﾀx-1", "-ﾀ1/4ﾀ",
       "-1", "4", -0.25f, -1},
  };
}

// Both types share the first five steps. Type ② draws its graph at step 5, while type ③ continues
// to steps 6 and 7, which are checked in the next test.
TEST(SlopeForm, PagesAndStepsInPlaceAndColour) {
  for (const SlopeCase& c : Cases()) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " seed " + std::to_string(c.seed));
    // Type ② needs 5 keys after the question and type ③ needs 7, so the run never reads past the
    // steps it checks.
    SolvaneRun run(MenuKeys(4, c.type), Keys(c.type == 2 ? 5 : 7), c.seed);
    Typesetter t;
    const auto page = run.Step(0);
    EXPECT_TRUE(HasErase(page, 0, 0, 1320, 1300));
    EXPECT_TRUE(HasErase(page, 0, 0, 1600, 1800));
    EXPECT_TRUE(Shows(page, t.At(c.type == 2 ? "Q1" : "Q2", 40, 30, 3)));
    EXPECT_TRUE(Shows(page, t.Then(c.type == 2 ? " 次の方程式のグラフの傾きと切片をいいなさい。"
                                               : " 次の方程式のグラフをかきなさい。",
                                   0)));
    EXPECT_TRUE(Shows(page, t.At(c.equation, 152, 90, 3)));
    // The plane appears on the question page only for type ③. For type ② it is first drawn at step
    // 5.
    EXPECT_EQ(HasYAxis(page, kPlaneOfTwenty), c.type == 3) << "type ③ shows the plane with the question";
    // Step 1 shows two things: the note about moving the x term, in colour 7, and the equation
    // after the move, which is held in c.divided.
    EXPECT_TRUE(Shows(run.Step(1), t.At(c.moved, 156, 140, 7)));
    EXPECT_TRUE(Shows(run.Step(1), t.At(c.divided, 120, 190, 0)));
    EXPECT_TRUE(Shows(run.Step(2), t.At("両辺を" + c.divisor + " でわって", 156, 250, 7)));
    EXPECT_TRUE(Shows(run.Step(2), t.At(c.line2, 120, 330, 0)));
    EXPECT_TRUE(Shows(run.Step(3), t.At(c.split, 120, 410, 0)));
    EXPECT_TRUE(Shows(run.Step(4), t.At(c.slopeForm, 120, 490, 3)));
    const auto step5 = run.Step(5);
    EXPECT_TRUE(Shows(step5, t.At("傾き ", 120, 570, 0)));
    EXPECT_TRUE(Shows(step5, t.Then(c.slope, 5)));
    // After(60, …) places "切片 " 60 past the end of the slope text, and Then continues the
    // intercept directly after it.
    EXPECT_TRUE(Shows(step5, t.After(60, "切片 ", 0)));
    EXPECT_TRUE(Shows(step5, t.Then(c.intercept, 5)));
    if (c.type == 2) {
      EXPECT_TRUE(HasYAxis(step5, kPlaneOfTwenty));
      ExpectGraph(step5, c.m, c.k, 3, c.equation);
    }
  }
}

TEST(SlopeForm, GraphTypeMarksTheInterceptAndASlopeTriangleBeforeTheGraph) {
  for (const SlopeCase& c : Cases()) {
    if (c.type != 3) continue;
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    SolvaneRun run(MenuKeys(4, 3), Keys(7), c.seed);
    auto& s = run.s;
    // The run and rise of the slope triangle are read straight from the run's numbers, not from
    // the page.
    const float run_ = s.T_a(s.kSfRun), rise = s.T_a(s.kSfRise);
    // The ratio must equal m exactly. For seed 4, 3x-2y=-12 gives m = 1.5, so rise / run must come
    // out 1.5.
    EXPECT_EQ(rise / run_, c.m) << "run and rise in lowest terms";
    const auto step6 = run.Step(6);
    // The plane has its origin at (896, 350) and 25 pixels per unit, with y growing upward. Point
    // 3 is the intercept (0, k), and point 4 is one run across and one rise up from it. For seed
    // 4, k = 6 gives y3 = 350 - 150 = 200.
    const float x3 = 896, y3 = 350 - 25 * c.k, x4 = 896 + 25 * run_, y4 = 350 - 25 * (c.k + rise);
    EXPECT_TRUE(HasDisc(step6, x3, y3, 8, 9));
    EXPECT_TRUE(HasDisc(step6, x4, y4, 8, 9));
    // The run in colour 7 along the intercept's height, the rise in colour 3 up or down to the point.
    bool runArrow = false, riseArrow = false;
    // Exact float comparison works here because every coordinate is 896 or 350 plus a whole
    // multiple of 25.
    for (auto& op : step6) {
      if (op.kind != DrawOp::kLine || op.width != 4) continue;
      runArrow |= op.colour == 7 && op.x1 == x3 && op.y1 == y3 && op.x2 == x4 && op.y2 == y3;
      riseArrow |= op.colour == 3 && op.x1 == x4 && op.y1 == y3 && op.x2 == x4 && op.y2 == y4;
    }
    EXPECT_TRUE(runArrow);
    EXPECT_TRUE(riseArrow);
    // The prompt must be the whole text of step 6, so the triangle carries no written numbers.
    EXPECT_EQ(TextOf(step6), "何かキーを押して下さい。") << "no lengths are written";
    // At step 7 the graph is drawn in colour 5, not the colour 3 used by type ②.
    ExpectGraph(run.Step(7), c.m, c.k, 5, c.equation);
  }
}

TEST(SlopeForm, GraphTypeKeepsTheSecondPointOnThePlane) {
  // No keys are given. The run only supplies the number generator, which is reseeded and called
  // directly for each seed.
  SolvaneRun run("", "", 1);
  auto& s = run.s;
  for (long long seed = 1; seed <= 3000; ++seed) {
    run.Reseed(seed);
    s.MakeSlopeFormNumbers(true);
    const float a = s.T_a(s.kSfA), b = s.T_a(s.kSfB), k = s.T_a(s.kSfK);
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_TRUE(a >= 1 && a <= 9);
    EXPECT_TRUE(std::fabs(b) >= 2 && std::fabs(b) <= 4);
    EXPECT_TRUE(std::fabs(k) >= 1 && std::fabs(k) <= 6);
    // With c = k b, setting x = 0 in a x + b y = c gives y = k. So k is the intercept, and |b| ≥ 2
    // ensures the x term has to be divided.
    EXPECT_EQ(s.T_a(s.kSfC), k * b);
    // k + rise is the y value of the triangle's second point. Keeping it within 10 keeps that
    // point on the plane.
    EXPECT_LE(std::fabs(k + s.T_a(s.kSfRise)), 10);
    // Written as a product, this says rise / run = -a / b, the slope of a x + b y = c, without a
    // float division.
    EXPECT_EQ(s.T_a(s.kSfRise) * b, -a * s.T_a(s.kSfRun));
  }
}

}  // namespace

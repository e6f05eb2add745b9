// Chapter 3, equation from a graph: both types replayed through all their steps, their worked
// answers checked against the line and the points the plane shows; the chapter's frame, item
// line, and the value the next question must differ from.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/solvane/page_check.h"

namespace {

using namespace solvane_test;

// The plane from (722, 50): x from -5 to 5, y from -7 to 7, 40 units a cell.
const Plane kPlane{922, 330, 40};

int Gcd(int a, int b) { return b == 0 ? a : Gcd(b, a % b); }

// What the plane of a question shows: the intercept's point (key 1), the second point (key 2),
// each of radius 8 in colour 5, and the line (drawn with the page) through both.
struct Shown {
  float b = 0, x2 = 0, y2 = 0;  // (0, b) and (x2, y2)
  float py1 = 0, px2 = 0, py2 = 0;
};
Shown ReadPlane(const SolvaneRun& run, int questionKey = 0) {
  Shown s;
  const auto p1 = Discs(run, questionKey + 1, 8), p2 = Discs(run, questionKey + 2, 8);
  EXPECT_EQ(p1.size(), 1u);
  EXPECT_EQ(p2.size(), 1u);
  if (p1.size() != 1 || p2.size() != 1) return s;
  EXPECT_EQ(p1[0].colour, 5);
  EXPECT_EQ(p2[0].colour, 5);
  EXPECT_EQ(p1[0].x1, 922);
  s.b = kPlane.Y(p1[0].y1), s.x2 = kPlane.X(p2[0].x1), s.y2 = kPlane.Y(p2[0].y1);
  s.py1 = p1[0].y1, s.px2 = p2[0].x1, s.py2 = p2[0].y1;
  const Fit line = FitSamples(run, questionKey, 0, kPlane);
  EXPECT_GT(line.samples, 1000u);
  EXPECT_NEAR(line.intercept, s.b, 0.01) << "the line misses the intercept's point";
  EXPECT_NEAR(line.slope * s.x2 + line.intercept, s.y2, 0.01) << "the line misses the second point";
  return s;
}

// The slope triangle after key 2: the run arrow from the intercept's point right to below or
// above the second point in colour 7, the rise arrow from there to the second point in colour 3.
void ExpectTriangle(const SolvaneRun& run, const Shown& s) {
  bool runArrow = false, riseArrow = false;
  for (const DrawOp& l : run.Step(2, DrawOp::kLine)) {
    if (l.width != 4) continue;
    runArrow |= l.colour == 7 && l.x1 == 922 && l.y1 == s.py1 && l.x2 == s.px2 && l.y2 == s.py1;
    riseArrow |= l.colour == 3 && l.x1 == s.px2 && l.y1 == s.py1 && l.x2 == s.px2 && l.y2 == s.py2;
  }
  EXPECT_TRUE(runArrow);
  EXPECT_TRUE(riseArrow);
}

// Key 1 of both types for the intercept b, its point at window y `py`.
std::vector<Piece> InterceptPieces(float b, float py) {
  return {
      {1, "点(0," + Num(b) + ")を通るから、", 0, 40, 100},
      {1, "切片は" + Num(b), 3, 0, 100, true},
      {1, "(0," + Num(b) + ")", 5, 922 - 20 - 162, py - 40},
  };
}

std::vector<Piece> WholePage(const Shown& s) {
  const float a = s.y2 - s.b;
  std::vector<Piece> p = {{0, "Q1 図の直線の式を求めなさい。", 7, 40, 30}};
  for (const Piece& q : InterceptPieces(s.b, s.py1)) p.push_back(q);
  p.push_back({2, "右へ1進むと、" + std::string(a > 0 ? "上へ" : "下へ") + Num(std::fabs(a)) + "進むから ", 0, 40, 180});
  p.push_back({2, "傾きは、ﾀ" + Num(a) + "/1ﾀ=" + Num(a), 3, 40, 250});
  p.push_back({3, "答　y=" + Coef(a) + "x" + Sgn(s.b), 5, 40, 330});
  return p;
}

std::vector<Piece> FractionPage(const Shown& s) {
  const float n = s.x2, r = s.y2 - s.b;
  const std::string reduced = std::string(r < 0 ? "-" : "") + "ﾀ" + Num(std::fabs(r)) + "/" + Num(n) + "ﾀ";
  const std::string slope = r < 0 ? "ﾀ" + Num(r) + "/" + Num(n) + "ﾀ=" + reduced : reduced;
  std::vector<Piece> p = {{0, "Q2 図の直線の式を求めなさい。", 7, 40, 30}};
  for (const Piece& q : InterceptPieces(s.b, s.py1)) p.push_back(q);
  p.push_back({2, "右へ" + Num(n) + "進むと、" + std::string(r > 0 ? "上へ" : "下へ") + Num(std::fabs(r)) + "進むから ", 0, 40,
               180});
  p.push_back({2, "傾きは、" + slope, 3, 40, 270});
  p.push_back({3, "答　y=" + reduced + "x" + Sgn(s.b), 5, 40, 360});
  return p;
}

// Type ①: the slope read one cell right, ±1 to ±3, the intercept ±1 to ±3; the answer is the
// line through the two points shown.
TEST(SolvaneChapter3Graph, WholeSlopeOverManySeeds) {
  std::set<float> slopes, intercepts;
  for (long long seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SolvaneRun run(MenuKeys(3, 1), "x x x", seed);
    EXPECT_FALSE(run.ended);
    const Shown s = ReadPlane(run);
    EXPECT_EQ(s.x2, 1);
    slopes.insert(s.y2 - s.b), intercepts.insert(s.b);
    ExpectTriangle(run, s);
    ExpectPieces(run, WholePage(s), 3);
    if (testing::Test::HasFailure()) return;
  }
  const std::set<float> range = {-3, -2, -1, 1, 2, 3};
  EXPECT_EQ(slopes, range);
  EXPECT_EQ(intercepts, range);
}

// Type ②: run 2 to 4, a rise that shares no factor with it (so the slope is never whole), the
// second point within y -6 to 6; the answer is the line through the two points shown.
TEST(SolvaneChapter3Graph, FractionSlopeOverManySeeds) {
  std::set<std::string> slopes;
  for (long long seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SolvaneRun run(MenuKeys(3, 2), "x x x", seed);
    EXPECT_FALSE(run.ended);
    const Shown s = ReadPlane(run);
    const int n = static_cast<int>(s.x2), r = static_cast<int>(s.y2 - s.b);
    EXPECT_TRUE(n >= 2 && n <= 4) << n;
    EXPECT_TRUE(r != 0 && std::abs(r) <= 5) << r;
    EXPECT_EQ(Gcd(std::abs(r), n), 1);
    EXPECT_LE(std::fabs(s.y2), 6);
    slopes.insert(Num(static_cast<float>(r)) + "/" + Num(static_cast<float>(n)));
    ExpectTriangle(run, s);
    ExpectPieces(run, FractionPage(s), 3);
    if (testing::Test::HasFailure()) return;
  }
  EXPECT_EQ(slopes.size(), 20u);  // rises ±1, ±3, ±5 over 2 and 4; ±1, ±2, ±4, ±5 over 3
}

TEST(SolvaneChapter3Graph, WorkedExamples) {
  struct Case {
    int type;
    long long seed;
    std::vector<Piece> pieces;
  };
  const std::vector<Case> cases = {
      {1, 4, {{2, "傾きは、ﾀ1/1ﾀ=1", 3, 40, 250}, {3, "答　y=x-2", 5, 40, 330}}},
      {1, 7, {{2, "右へ1進むと、下へ1進むから ", 0, 40, 180}, {3, "答　y=-x+3", 5, 40, 330}}},
      {2, 55,
       {{2, "右へ2進むと、下へ3進むから ", 0, 40, 180},
        {2, "傾きは、ﾀ-3/2ﾀ=-ﾀ3/2ﾀ", 3, 40, 270},
        {3, "答　y=-ﾀ3/2ﾀx+1", 5, 40, 360}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " seed " + std::to_string(c.seed));
    SolvaneRun run(MenuKeys(3, c.type), "x x x", c.seed);
    ExpectPieces(run, c.pieces, 3, false);
  }
}

// Type ① never shows the intercept of the question before, nor, as its first question, the slope
// of the last question of types ⑤ or ⑥.
TEST(SolvaneChapter3Graph, InterceptDiffersFromTheValueBefore) {
  std::string keys;
  for (int q = 0; q < 40; ++q) keys += "x x x 2 ENTER ";
  SolvaneRun run(MenuKeys(3, 1), keys, 7);
  float before = 0;
  for (int q = 0; q < 40; ++q) {
    const auto point = Discs(run, 5 * q + 1, 8);
    ASSERT_EQ(point.size(), 1u) << "question " << q;
    const float b = kPlane.Y(point[0].y1);
    if (q > 0) {
      EXPECT_NE(b, before) << "question " << q;
    }
    before = b;
  }

  int near = 0;
  for (int type : {5, 6}) {
    const std::string steps = type == 5 ? "x x x x" : "x x x x x x x x x x x";
    for (long long seed = 1; seed <= 60; ++seed) {
      SolvaneRun shown(MenuKeys(3, type), steps, seed);
      const float slope = shown.s.T_a(1);
      EXPECT_EQ(shown.s.FMAESU, slope);
      SolvaneRun next(MenuKeys(3, type), steps + " 1 ENTER 1 ENTER x", seed);
      EXPECT_NE(next.s.F_a(1), slope) << "type " << type << " seed " << seed;
      near += std::fabs(slope) <= 3;
    }
  }
  EXPECT_GT(near, 20);  // slopes that an intercept could have met
}

TEST(SolvaneChapter3Graph, ItemLine) {
  ExpectItemLine(3, "①グラフ→式整数　②分数　③傾きと1点　④切片と1点　⑤2点傾き　⑥2点連立　⑦終了", 7, false);
  ExpectLeavingKeepsThePage(MenuKeys(3, 1), "x x x");
}

// Every type erases the page once on entry and, for each question, the page from y 30 down at
// the pen width in force: 5 from the entry, 4 after a slope triangle.
TEST(SolvaneChapter3Graph, FrameErases) {
  struct Case {
    int type;
    const char* steps;
    float laterWidth;
  };
  const Case cases[] = {{1, "x x x", 4}, {2, "x x x", 4}, {3, "x x x x x x x", 5},
                        {4, "x x x x x x x", 5}, {5, "x x x x", 4}, {6, "x x x x x x x x x x x", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    SolvaneRun run(MenuKeys(3, c.type), std::string(c.steps) + " 2 ENTER " + c.steps, 2);
    EXPECT_EQ(EraseCount(run.rig, 0, 0, 1320, 1300), 1);
    std::vector<float> widths;
    for (const DrawOp& b : run.rig.Ops(DrawOp::kBox))
      if (b.x1 == 0 && b.y1 == 30 && b.x2 == 1600 && b.y2 == 1830 && b.fill == 15) widths.push_back(b.width);
    EXPECT_EQ(widths, (std::vector<float>{5, c.laterWidth}));
  }
}

}  // namespace

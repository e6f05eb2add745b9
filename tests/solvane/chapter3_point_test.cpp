// Chapter 3, equation from a slope or an intercept and one point: both types replayed through
// all their steps; the coefficient they work out must give the line the plane shows through the
// point shown.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/solvane/page_check.h"

namespace {

using namespace solvane_test;

const char kSteps[] = "x x x x x x x";

// The plane from (720, 200): x and y from -10 to 10, 20 units a cell, axes only.
const Plane kPlane{920, 400, 20};

// The given point's label: 40 above it, ending 20 left of it on the right half, starting at it
// on the left half.
Piece PointLabel(float x, float y, int colour) {
  const std::string label = "(" + Num(x) + "," + Num(y) + ")";
  const float px = 920 + 20 * x, py = 400 - 20 * y;
  return {1, label, colour, x > 0 ? px - 20 - Width(label) : px, py - 40};
}

// The question of both types: `given` is what the first line names, `value` its number.
std::vector<Piece> Question(const char* heading, const char* given, float value, float x, float y) {
  return {
      {0, heading, 7, 40, 30},
      {0, given, 0, 0, 30, true},
      {0, Num(value), 3, 0, 30, true},
      {0, "で、", 0, 0, 30, true},
      {0, "点", 0, 40, 80},
      {0, "(" + Num(x) + "," + Num(y) + ")", 3, 0, 80, true},
      {0, "を通るとき、この1次関数の式を求めなさい。", 0, 0, 80, true},
  };
}

// Key 3 of both types.
void Substitution(std::vector<Piece>& p, float x, float y) {
  p.push_back({3, "点(" + Num(x) + "," + Num(y) + ")を通るから", 0, 40, 300});
  p.push_back({3, "x=" + Num(x) + ",y=" + Num(y) + "を①に代入する", 3, 40, 350});
  p.push_back({3, "と", 0, 0, 350, true});
}

// Type ③ from the slope a and the point (x, y): b worked out here.
std::vector<Piece> SlopePointPage(float a, float x, float y) {
  const float b = y - a * x;
  std::vector<Piece> p = Question("Q3　", "yがxの1次関数で、そのグラフの傾きが", a, x, y);
  p.push_back(PointLabel(x, y, 5));
  p.push_back({2, "<解答>", 3, 40, 130});
  p.push_back({2, "傾きが" + Num(a) + "だから、求める一次関数の式を", 0, 40, 200});
  p.push_back({2, "y=" + Coef(a) + "x+b …①　", 3, 40, 250});
  p.push_back({2, "とする。", 0, 0, 250, true});
  Substitution(p, x, y);
  p.push_back({4, Num(y) + "=" + Num(a) + "*" + Brk(x) + "+b", 0, 40, 400});
  p.push_back({5, Num(y) + "=" + Num(a * x) + "+b", 0, 40, 450});
  p.push_back({6, "b=" + Num(y) + Sgn(-a * x) + "=" + Num(b), 0, 40, 500});
  p.push_back({6, "求める式は ", 0, 40, 550});
  p.push_back({7, "y=" + Coef(a) + "x" + Sgn(b), 5, 0, 550, true});
  return p;
}

// Type ④ from the intercept b and the point (x, y): a worked out here.
std::vector<Piece> InterceptPointPage(float b, float x, float y) {
  const float a = (y - b) / x;
  std::vector<Piece> p = Question("Q4　", "yがxの1次関数で、そのグラフの切片が", b, x, y);
  p.push_back(PointLabel(x, y, 3));
  p.push_back({1, Num(b), 5, 920 - 20 + 26, 400 - 20 * b - 40});
  p.push_back({2, "<解答>", 3, 40, 130});
  p.push_back({2, "切片が" + Num(b) + "だから、求める一次関数の式を", 0, 40, 200});
  p.push_back({2, "y=ax" + Sgn(b) + " …①　", 3, 40, 250});
  p.push_back({2, "とする。", 0, 0, 250, true});
  Substitution(p, x, y);
  p.push_back({4, Num(y) + "=" + Num(x) + "a" + Sgn(b), 0, 40, 400});
  p.push_back({5, Num(x) + "a=" + (y == 0 ? "" : Num(y) + Sgn(-b) + "=") + Num(y - b), 0, 40, 450});
  p.push_back({6, "a=ﾀ" + Num(y - b) + "/" + Num(x) + "ﾀ=" + Num(a), 3, 40, 520});
  p.push_back({6, "求める式は ", 0, 40, 580});
  p.push_back({7, "y=" + Coef(a) + "x" + Sgn(b), 5, 0, 580, true});
  return p;
}

// The plane after key 1: the two axes through (920, 400) and nothing of a grid.
void ExpectAxes(const SolvaneRun& run) {
  bool xAxis = false, yAxis = false;
  for (const DrawOp& l : run.Step(1, DrawOp::kLine)) {
    EXPECT_NE(l.width, 1) << "a grid line";
    xAxis |= l.width == 4 && l.x1 == 720 && l.x2 == 1120 && l.y1 == 400 && l.y2 == 400;
    yAxis |= l.width == 4 && l.x1 == 920 && l.x2 == 920 && l.y1 == 200 && l.y2 == 600;
  }
  EXPECT_TRUE(xAxis);
  EXPECT_TRUE(yAxis);
  EXPECT_TRUE(run.Step(0, DrawOp::kDisc).size() < 10) << "the plane before the first key";
}

// The disc of radius 8 in `colour` after key 1, in plane units.
bool PointShown(const SolvaneRun& run, int colour, float& x, float& y) {
  for (const DrawOp& d : Discs(run, 1, 8))
    if (d.colour == colour) {
      x = kPlane.X(d.x1), y = kPlane.Y(d.y1);
      return true;
    }
  return false;
}

TEST(SolvaneChapter3Point, SlopeAndPointOverManySeeds) {
  std::set<float> xs;
  for (long long seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SolvaneRun run(MenuKeys(3, 3), kSteps, seed);
    EXPECT_FALSE(run.ended);
    ExpectAxes(run);
    float x = 0, y = 0;
    ASSERT_TRUE(PointShown(run, 5, x, y));
    xs.insert(x);
    EXPECT_LE(std::fabs(y), 10);
    // The slope named in the question; the line shown must have it and pass through the point.
    const float a = run.s.T_a(1);
    const Fit line = FitSamples(run, 1, 0, kPlane);
    EXPECT_NEAR(line.slope, a, 0.01);
    EXPECT_NEAR(line.intercept, y - a * x, 0.01);
    ExpectPieces(run, SlopePointPage(a, x, y), 7);
    if (testing::Test::HasFailure()) return;
  }
  EXPECT_EQ(xs, (std::set<float>{-6, -5, -4, -3, -2, 2, 3, 4, 5, 6}));
}

TEST(SolvaneChapter3Point, InterceptAndPointOverManySeeds) {
  for (long long seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SolvaneRun run(MenuKeys(3, 4), kSteps, seed);
    EXPECT_FALSE(run.ended);
    ExpectAxes(run);
    float x = 0, y = 0, zero = 1, b = 0;
    ASSERT_TRUE(PointShown(run, 3, x, y));
    ASSERT_TRUE(PointShown(run, 5, zero, b));
    EXPECT_EQ(zero, 0);
    const Fit line = FitSamples(run, 1, 0, kPlane);
    EXPECT_NEAR(line.intercept, b, 0.01);
    EXPECT_NEAR(line.slope * x + line.intercept, y, 0.01);
    ExpectPieces(run, InterceptPointPage(b, x, y), 7);
    if (testing::Test::HasFailure()) return;
  }
}

TEST(SolvaneChapter3Point, WorkedExamples) {
  struct Case {
    int type;
    long long seed;
    std::vector<Piece> pieces;
  };
  const std::vector<Case> cases = {
      {3, 1300,
       {{2, "y=x+b …①　", 3, 40, 250},
        {4, "-1=1*(-3)+b", 0, 40, 400},
        {5, "-1=-3+b", 0, 40, 450},
        {6, "b=-1+3=2", 0, 40, 500},
        {7, "y=x+2", 5, 40 + Width("求める式は "), 550}}},
      {3, 931, {{4, "0=1*2+b", 0, 40, 400}, {5, "0=2+b", 0, 40, 450}, {6, "b=0-2=-2", 0, 40, 500}}},
      {4, 2,
       {{4, "7=-3a+1", 0, 40, 400},
        {5, "-3a=7-1=6", 0, 40, 450},
        {6, "a=ﾀ6/-3ﾀ=-2", 3, 40, 520},
        {7, "y=-2x+1", 5, 40 + Width("求める式は "), 580}}},
      {4, 73,
       {{4, "0=-3a+3", 0, 40, 400},
        {5, "-3a=-3", 0, 40, 450},
        {6, "a=ﾀ-3/-3ﾀ=1", 3, 40, 520},
        {7, "y=x+3", 5, 40 + Width("求める式は "), 580}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " seed " + std::to_string(c.seed));
    SolvaneRun run(MenuKeys(3, c.type), kSteps, c.seed);
    ExpectPieces(run, c.pieces, 7, false);
  }
}

}  // namespace

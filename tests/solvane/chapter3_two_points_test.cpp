// Chapter 3, two points: the slope with its triangle and the equation through the subtracted
// system, replayed through all their steps; the slope and the equation they reveal must be
// those of the line through the two points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/solvane/page_check.h"

namespace {

using namespace solvane_test;

// One key per step: type ⑤'s last pieces come with key 4 and type ⑥'s answer with key 11, the
// highest steps passed to ExpectPieces below.
const char kSlopeSteps[] = "x x x x";
const char kSystemSteps[] = "x x x x x x x x x x x";

// The plane of type ⑤ from (800, 200): x and y from -10 to 10, 20 units a cell.
const Plane kPlane{1000, 400, 20};

std::string PointText(float x, float y) { return "(" + Num(x) + "," + Num(y) + ")"; }

// The question line of both types, the second point in `secondColour`.
std::vector<Piece> Question(const char* heading, float x1, float y1, float x2, float y2, int secondColour,
                            const char* closing) {
  // Every piece belongs to key 0; those with x 0 and a trailing true carry on from the end of the
  // piece before, so only the heading and the closing line fix a place at x 40.
  return {
      {0, heading, 7, 40, 30},
      {0, "yがxの1次関数で、そのグラフが2点", 0, 0, 30, true},
      {0, PointText(x1, y1), 3, 0, 30, true},
      {0, ",", 0, 0, 30, true},
      {0, PointText(x2, y2), secondColour, 0, 30, true},
      {0, closing, 0, 40, 80},
  };
}

// Type ⑤ from the two points shown; the slope worked out here.
std::vector<Piece> SlopePage(float x1, float y1, float x2, float y2) {
  // x1 runs from -4 to -2 and x2 from 2 to 6 in the seeds checked, so the run is never zero; seed
  // 58's points (-3,-5) and (4,9) give 14/7 = 2.
  const float a = (y2 - y1) / (x2 - x1);
  // Plane units to screen: origin at (1000, 400), 20 to a unit, y growing downward, so (-3,-5)
  // lands at (940, 500) and (4,9) at (1080, 220).
  const float px1 = 1000 + 20 * x1, py1 = 400 - 20 * y1, px2 = 1000 + 20 * x2, py2 = 400 - 20 * y2;
  std::vector<Piece> p = Question("Q5　", x1, y1, x2, y2, 5, "を通るとき、この1次関数の傾きを求めなさい。");
  // The first label above its point on a falling line, below it on a rising one; the second
  // ends 20 left of its point.
  p.push_back({0, PointText(x1, y1), 3, px1, py1 - 40 + (a < 0 ? -20.f : 50.f)});
  p.push_back({0, PointText(x2, y2), 5, px2 - 20 - Width(PointText(x2, y2)), py2 - 50});
  p.push_back({0, "<解答>", 3, 40, 130});
  p.push_back({2, PointText(x1, y1) + "と" + PointText(x2, y2) + "を通るから、傾きは", 0, 40, 190});
  // For seed 58 this reads 9-(-5) over 4-(-3) after key 2, and the next line follows on from it
  // after key 3.
  const std::string first = "a=ﾀ" + Num(y2) + "-" + Brk(y1) + "/" + Num(x2) + "-" + Brk(x1) + "ﾀ";
  // Each subtraction as the addition of the opposite; the opposite of 0 is added as +0.
  const std::string second = "=ﾀ" + Num(y2) + (y1 == 0 ? "+0" : Sgn(-y1)) + "/" + Num(x2) + Sgn(-x1) + "ﾀ";
  p.push_back({2, first, 3, 40, 260});
  p.push_back({3, second, 0, 0, 260, true});
  // The labelled triangle: the run above a rising run arrow, below a falling one; the rise
  // beside the rise arrow.
  p.push_back({4, Num(x2 - x1), 7, (px1 + px2) / 2 - 14, py1 > py2 ? py1 - 44 : py1});
  // With seed 58 the run label 7 goes at (996, 456), above the arrow because the first point is
  // the lower one, and the rise label 14 goes at (1080, 344).
  p.push_back({4, Num(y2 - y1), 3, px2, (py1 + py2) / 2 - 16});
  // The quotient after key 4 is placed by measured width rather than carried on, since the two
  // triangle labels pushed just before it end out on the plane; the final "=a" then carries on
  // from the quotient.
  const float after = 40 + Width(first) + Width(second);
  p.push_back({4, "=ﾀ" + Num(y2 - y1) + "/" + Num(x2 - x1) + "ﾀ", 0, after, 260});
  p.push_back({4, "=" + Num(a), 5, 0, 260, true});
  return p;
}

// The slope triangle's two arrows after key k.
void ExpectTriangle(const SolvaneRun& run, int k, float px1, float py1, float px2, float py2) {
  // Only width-4 lines count, compared exactly in screen units: the run arrow in colour 7 runs
  // along py1 from px1 to px2, and the rise arrow in colour 3 runs at px2 from py1 to py2.
  bool runArrow = false, riseArrow = false;
  for (const DrawOp& l : run.Step(k, DrawOp::kLine)) {
    if (l.width != 4) continue;
    runArrow |= l.colour == 7 && l.x1 == px1 && l.y1 == py1 && l.x2 == px2 && l.y2 == py1;
    riseArrow |= l.colour == 3 && l.x1 == px2 && l.y1 == py1 && l.x2 == px2 && l.y2 == py2;
  }
  EXPECT_TRUE(runArrow) << "after key " << k;
  EXPECT_TRUE(riseArrow) << "after key " << k;
}

// Reads the two points of type ⑤ from the plane and checks the line through them.
bool ReadPoints(const SolvaneRun& run, float& x1, float& y1, float& x2, float& y2) {
  std::vector<DrawOp> first, second;
  // Discs in colour 3 go to first and all others to second, so the colour-5 check below also turns
  // away a disc of any third colour; more than one disc either way returns false.
  for (const DrawOp& d : Discs(run, 0, 8)) (d.colour == 3 ? first : second).push_back(d);
  if (first.size() != 1 || second.size() != 1 || second[0].colour != 5) return false;
  x1 = kPlane.X(first[0].x1), y1 = kPlane.Y(first[0].y1);
  x2 = kPlane.X(second[0].x1), y2 = kPlane.Y(second[0].y1);
  // The line drawn with key 0, fitted in plane units, must meet both points within 0.01; a miss is
  // reported, but the points are still returned.
  const Fit line = FitSamples(run, 0, 0, kPlane);
  EXPECT_NEAR(line.slope * x1 + line.intercept, y1, 0.01) << "the line misses the first point";
  EXPECT_NEAR(line.slope * x2 + line.intercept, y2, 0.01) << "the line misses the second point";
  return true;
}

TEST(SolvaneChapter3TwoPoints, SlopeOverManySeeds) {
  std::set<float> slopes;
  for (long long seed = 1; seed <= 80; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SolvaneRun run(MenuKeys(3, 5), kSlopeSteps, seed);
    EXPECT_FALSE(run.ended);
    float x1, y1, x2, y2;
    ASSERT_TRUE(ReadPoints(run, x1, y1, x2, y2));
    EXPECT_TRUE(x1 >= -4 && x1 <= -2) << x1;
    EXPECT_TRUE(x2 >= 2 && x2 <= 6) << x2;
    EXPECT_LE(std::fabs(y1), 10);
    EXPECT_LE(std::fabs(y2), 10);
    // The exact quotient is kept, so a slope that is not whole fails the set check after the loop.
    slopes.insert((y2 - y1) / (x2 - x1));
    const float px1 = 1000 + 20 * x1, py1 = 400 - 20 * y1, px2 = 1000 + 20 * x2, py2 = 400 - 20 * y2;
    // The arrows are drawn with key 1 and drawn again with key 4, when the labels and the quotient
    // appear.
    ExpectTriangle(run, 1, px1, py1, px2, py2);
    ExpectTriangle(run, 4, px1, py1, px2, py2);
    ExpectPieces(run, SlopePage(x1, y1, x2, y2), 4);
    // Stops at the first failing seed, so one bad draw is not reported again for the remaining
    // seeds.
    if (testing::Test::HasFailure()) return;
  }
  // Equality means the 80 seeds produce every slope from -4 to 4 except 0, and nothing else.
  EXPECT_EQ(slopes, (std::set<float>{-4, -3, -2, -1, 1, 2, 3, 4}));
}

TEST(SolvaneChapter3TwoPoints, SlopeExamples) {
  struct Case {
    long long seed;
    std::vector<float> numbers;  // a, b, x1, x2
    std::vector<Piece> pieces;
  };
  const std::vector<Case> cases = {
      {58, {2, 1, -3, 4},
       {{2, "a=ﾀ9-(-5)/4-(-3)ﾀ", 3, 40, 260},
        {3, "=ﾀ9+5/4+3ﾀ", 0, 0, 260, true},
        {4, "7", 7, (940 + 1080) / 2.f - 14, 500 - 44},
        {4, "14", 3, 1080, (500 + 220) / 2.f - 16}}},
      // The first point on the x axis: y2 minus 0, then y2 plus 0.
      {827, {1, 2, -2, 4}, {{2, "a=ﾀ6-0/4-(-2)ﾀ", 3, 40, 260}, {3, "=ﾀ6+0/4+2ﾀ", 0, 0, 260, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    SolvaneRun run(MenuKeys(3, 5), kSlopeSteps, c.seed);
    // The drawn numbers are asserted first, so a seed that now draws differently fails here rather
    // than as text mismatches; seed 58's a 2, b 1 at x -3 and 4 give (-3,-5) and (4,9).
    ASSERT_EQ((std::vector<float>{run.s.T_a(1), run.s.F_a(1), run.s.T_a(2), run.s.T_a(3)}), c.numbers);
    ExpectPieces(run, c.pieces, 4, false);
  }
}

// Right-aligns text in width columns counted by plat::KLen and never cuts it: Pad("3", 2) is " 3"
// and Pad("-6", 3) is " -6", as the seed-42 rows show.
std::string Pad(const std::string& text, int width) {
  const int n = plat::KLen(text);
  return n >= width ? text : std::string(static_cast<size_t>(width - n), ' ') + text;
}

// Type ⑥ from the two points given; the slope and the intercept worked out here.
std::vector<Piece> SystemPage(float x1, float y1, float x2, float y2) {
  // Seed 42's points (1,3) and (4,9) give a = 6/3 = 2 and b = 3 - 1*2 = 1.
  const float a = (y2 - y1) / (x2 - x1), b = y1 - a * x1;
  // A coefficient of 1 is not written, so with x1 = 1 equation ① reads 3=a+b; the seeds keep x1 at
  // 1 or 2.
  const std::string coefficient = x1 == 1 ? "" : Num(x1);
  std::vector<Piece> p = Question("Q6　", x1, y1, x2, y2, 3, "を通るとき、この1次関数を求めなさい。");
  p.push_back({0, "<解答>", 3, 40, 130});
  p.push_back({1, "求める1次関数の式を", 0, 40, 200});
  p.push_back({1, "y=ax+b", 3, 0, 200, true});
  p.push_back({1, "とすると、", 0, 0, 200, true});
  p.push_back({1, PointText(x1, y1) + "と" + PointText(x2, y2) + "を通るから、", 0, 40, 260});
  p.push_back({1, "x=" + Num(x1) + ",y=" + Num(y1) + "とx=" + Num(x2) + ",y=" + Num(y2) + "を代入して、", 3, 40, 310});
  // ② is built before ① is pushed because its width sets left, the start of the subtraction column
  // beside both equations.
  const std::string second = Num(y2) + "=" + Num(x2) + "a+b …②";
  p.push_back({2, Num(y1) + "=" + coefficient + "a+b …①", 0, 80, 360});
  p.push_back({2, second, 0, 80, 410});
  const float left = 80 + Width(second) + 40;
  p.push_back({3, "①-②", 7, left, 360});
  // Both sides are padded to two columns so the rows line up: " 3=  a+b" over " 9= 4a+b" for seed
  // 42.
  const std::string row1 = Pad(Num(y1), 2) + "=" + Pad(coefficient, 2) + "a+b";
  const std::string row2 = Pad(Num(y2), 2) + "=" + Pad(Num(x2), 2) + "a+b";
  p.push_back({4, row1, 0, left + 54, 410});
  p.push_back({4, "-)", 0, left, 466});
  p.push_back({4, row2, 0, left + 54, 460});
  // The sign row drawn between the rows with key 4; only its second sign depends on anything, on
  // y2's sign, giving "+ -  -  -" for seed 42's y2 = 9.
  p.push_back({4, "+ " + std::string(y2 > 0 ? "-" : "+") + "  -  -", 3, left, 435});
  // ①-② as (y1-y2) = (x1-x2)a with the difference padded to three columns: " -6=-3a" for seed 42.
  p.push_back({5, Pad(Num(y1 - y2), 3) + "=" + Num(x1 - x2) + "a", 0, left + 27, 510});
  p.push_back({6, "  a=ﾀ" + Num(y1 - y2) + "/" + Num(x1 - x2) + "ﾀ=" + Num(a), 3, left, 580});
  p.push_back({7, "a=" + Num(a) + " を①に代入して", 3, 760, 200});
  p.push_back({8, Num(y1) + "=" + Num(x1) + "*" + Brk(a) + "+b", 0, 760, 260});
  p.push_back({9, Num(y1) + "=" + Num(a * x1) + "+b", 0, 760, 320});
  p.push_back({10, "b", 3, 760, 380});
  // With y1 zero, b is -a*x1 outright, so the middle term is left out; seed 29 shows "b" and then
  // "=-2".
  if (y1 != 0) p.push_back({10, "=" + Num(y1) + Sgn(-a * x1), 0, 0, 380, true});
  p.push_back({10, "=" + Num(b), 3, 0, 380, true});
  p.push_back({11, "答 y=" + Num(a) + "x" + Sgn(b), 5, 760, 440});
  return p;
}

// The brace after key 2 at (40, 360), 100 high, and the column rule after key 4 under the rows.
void ExpectBraceAndRule(const SolvaneRun& run, float left, float rowWidth) {
  // The brace must be the only polyline of key 2; its first, middle and last of seven points are
  // fixed, spanning the rows of ① and ②.
  const auto braces = run.Step(2, DrawOp::kPoly);
  ASSERT_EQ(braces.size(), 1u);
  EXPECT_EQ(braces[0].colour, 0);
  EXPECT_EQ(braces[0].width, 5);
  ASSERT_EQ(braces[0].pts.size(), 7u);
  EXPECT_EQ(braces[0].pts[0], (std::pair<float, float>{75, 365}));
  EXPECT_EQ(braces[0].pts[3], (std::pair<float, float>{48, 407.5f}));
  EXPECT_EQ(braces[0].pts[6], (std::pair<float, float>{75, 450}));
  bool rule = false;
  // The width-3 rule starts at left + 27, where the difference row starts, and runs 30 past the
  // wider of the two rows.
  for (const DrawOp& l : run.Step(4, DrawOp::kLine))
    rule |= l.width == 3 && l.colour == 0 && l.x1 == left + 27 && l.y1 == 510 && l.y2 == 510 &&
            l.x2 == left + 27 + rowWidth + 30;
  EXPECT_TRUE(rule);
}

TEST(SolvaneChapter3TwoPoints, SystemOverManySeeds) {
  std::set<float> slopes;
  for (long long seed = 1; seed <= 80; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SolvaneRun run(MenuKeys(3, 6), kSystemSteps, seed);
    EXPECT_FALSE(run.ended);
    const float x1 = run.s.T_a(2), y1 = run.s.F_a(2), x2 = run.s.T_a(3), y2 = run.s.F_a(3);
    // These bounds keep x2 - x1 between 2 and 5 and y2 off zero.
    EXPECT_TRUE(x1 == 1 || x1 == 2);
    EXPECT_TRUE(x2 >= 4 && x2 <= 6);
    EXPECT_TRUE(std::fabs(y1) <= 9 && std::fabs(y2) <= 9 && y2 != 0);
    const float a = (y2 - y1) / (x2 - x1);
    EXPECT_EQ(a, std::floor(a)) << "the slope of the two points is not whole";
    slopes.insert(a);
    const std::vector<Piece> page = SystemPage(x1, y1, x2, y2);
    ExpectPieces(run, page, 11);
    const std::string coefficient = x1 == 1 ? "" : Num(x1);
    // Rebuilt as SystemPage builds its rows, so the rule's expected length follows the wider of
    // the two.
    const float rowWidth = std::max(Width(Pad(Num(y1), 2) + "=" + Pad(coefficient, 2) + "a+b"),
                                    Width(Pad(Num(y2), 2) + "=" + Pad(Num(x2), 2) + "a+b"));
    ExpectBraceAndRule(run, 80 + Width(Num(y2) + "=" + Num(x2) + "a+b …②") + 40, rowWidth);
    if (testing::Test::HasFailure()) return;
  }
  EXPECT_EQ(slopes, (std::set<float>{-3, -2, 2, 3}));
}

TEST(SolvaneChapter3TwoPoints, SystemExamples) {
  {
    SCOPED_TRACE("a 2, b 1, x1 1, x2 4");
    // Seed 42 is pinned to a 2, b 1, x1 1, x2 4, so the points are (1,3) and (4,9); the assert
    // stops before any text check if the draw changes.
    SolvaneRun run(MenuKeys(3, 6), kSystemSteps, 42);
    ASSERT_EQ((std::vector<float>{run.s.T_a(1), run.s.F_a(1), run.s.T_a(2), run.s.T_a(3)}),
              (std::vector<float>{2, 1, 1, 4}));
    const float left = 80 + Width("9=4a+b …②") + 40;
    ExpectPieces(run,
                 {{2, "3=a+b …①", 0, 80, 360},
                  {2, "9=4a+b …②", 0, 80, 410},
                  {4, " 3=  a+b", 0, left + 54, 410},
                  {4, " 9= 4a+b", 0, left + 54, 460},
                  {4, "+ -  -  -", 3, left, 435},
                  {5, " -6=-3a", 0, left + 27, 510},
                  {6, "  a=ﾀ-6/-3ﾀ=2", 3, left, 580},
                  {7, "a=2 を①に代入して", 3, 760, 200},
                  {8, "3=1*2+b", 0, 760, 260},
                  {9, "3=2+b", 0, 760, 320},
                  {10, "b", 3, 760, 380},
                  {10, "=3-2", 0, 0, 380, true},
                  {10, "=1", 3, 0, 380, true},
                  {11, "答 y=2x+1", 5, 760, 440}},
                 11, false);
  }
  {
    SCOPED_TRACE("y1 = 0: no middle term");
    // Seed 29 must give y1 = 0; with a 2 and x1 1, as its key-8 line shows, b is -2 directly.
    SolvaneRun run(MenuKeys(3, 6), kSystemSteps, 29);
    ASSERT_EQ(run.s.F_a(2), 0);
    ExpectPieces(
        run,
        {{8, "0=1*2+b", 0, 760, 260}, {9, "0=2+b", 0, 760, 320}, {10, "b", 3, 760, 380}, {10, "=-2", 3, 0, 380, true}},
        11, false);
  }
}

}  // namespace

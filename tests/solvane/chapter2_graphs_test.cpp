// Chapter 2, later types (slope and intercept, equation from conditions, graphs): every type
// replayed through all its steps; the graph types checked against what the plane shows: the
// equations in the question must be those of the lines through the plotted points.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "tests/solvane/page_check.h"

namespace {

using namespace solvane_test;

// Type ④: a = T(1), b = T(2).
std::vector<Piece> SlopePage(float a, float b) {
  return {
      {0, "問 1次関数 y=" + Coef(a) + "x" + Sgn(b) + "　で", 0, 120, 30},
      {0, "傾きと切片をいいなさい。", 0, 156, 80},
      {1, "傾き…", 3, 156, 160},
      {1, Num(a), 5, 0, 160, true},
      {2, "切片…", 3, 156, 220},
      {2, Num(b), 5, 0, 220, true},
  };
}

// Type ⑤: the two conditions as shown, a and b.
std::vector<Piece> ConditionPage(const std::string& first, const std::string& second, float a, float b) {
  return {
      {0, "問 次の条件をみたす1次関数の式を求めなさい。", 0, 120, 30},
      {0, first, 3, 156, 80},
      {0, second, 3, 156, 130},
      {1, "答…", 0, 156, 210},
      {1, "y=" + Coef(a) + "x" + Sgn(b), 5, 0, 210, true},
  };
}

// The conditions on the slope a (given also through the parallel line with intercept c) and on
// the intercept b.
std::vector<std::string> SlopeConditions(float a, float c) {
  return {"グラフの傾きが" + Num(a), "変化の割合が" + Num(a), "グラフが直線 y=" + Coef(a) + "x" + Sgn(c) + " に平行"};
}
std::vector<std::string> InterceptConditions(float b) {
  return {"グラフが点(0," + Num(b) + ")を通る", "グラフの切片が" + Num(b), "x=0 のとき、y=" + Num(b)};
}

// Only the question box (120, 30)-(720, 330) is erased for each question, at pen width 5.
void ExpectQuestionBoxes(const SolvaneRun& run, int questions) {
  EXPECT_EQ(EraseCount(run.rig, 0, 0, 1760, 1300), 1);
  int boxes = 0;
  for (const DrawOp& b : run.rig.Ops(DrawOp::kBox))
    if (b.x1 == 120 && b.y1 == 30 && b.x2 == 720 && b.y2 == 330 && b.fill == 15) {
      ++boxes;
      EXPECT_EQ(b.width, 5);
    }
  EXPECT_EQ(boxes, questions);
}

TEST(SolvaneChapter2Graphs, SlopeAndInterceptOverManySeeds) {
  for (long long seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SolvaneRun run(MenuKeys(2, 4), "x x", seed);
    EXPECT_FALSE(run.ended);
    ExpectPieces(run, SlopePage(run.s.T_a(1), run.s.T_a(2)), 2);
    if (testing::Test::HasFailure()) return;
  }
  SolvaneRun two(MenuKeys(2, 4), "x x 2 ENTER x x", 1);
  ExpectQuestionBoxes(two, 2);
}

TEST(SolvaneChapter2Graphs, SlopeAndInterceptExample) {
  SolvaneRun run(MenuKeys(2, 4), "x x", 20);
  ASSERT_EQ(run.s.T_a(1), -1);
  ASSERT_EQ(run.s.T_a(2), 2);
  ExpectPieces(run,
               {{0, "問 1次関数 y=-x+2　で", 0, 120, 30},
                {1, "傾き…", 3, 156, 160},
                {1, "-1", 5, 0, 160, true},
                {2, "切片…", 3, 156, 220},
                {2, "2", 5, 0, 220, true}},
               2, false);
}

// One condition on the slope and one on the intercept, in either order; every condition and
// both orders come up; the answer is the line of a and b.
TEST(SolvaneChapter2Graphs, EquationFromConditionsOverManySeeds) {
  std::set<std::string> pairs;
  for (long long seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SolvaneRun run(MenuKeys(2, 5), "x", seed);
    EXPECT_FALSE(run.ended);
    const float a = run.s.T_a(1), b = run.s.T_a(2), c = run.s.T_a(3);
    EXPECT_TRUE(std::fabs(c) >= 1 && std::fabs(c) <= 9);
    const std::string first = run.s.X_sa(1), second = run.s.X_sa(2);
    const auto slope = SlopeConditions(a, c), intercept = InterceptConditions(b);
    auto at = [](const std::vector<std::string>& v, const std::string& s) {
      for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == s) return static_cast<int>(i) + 1;
      return 0;
    };
    if (at(slope, first) && at(intercept, second)) {
      pairs.insert("s" + std::to_string(at(slope, first)) + "i" + std::to_string(at(intercept, second)));
    } else if (at(intercept, first) && at(slope, second)) {
      pairs.insert("i" + std::to_string(at(intercept, first)) + "s" + std::to_string(at(slope, second)));
    } else {
      ADD_FAILURE() << "conditions " << first << " / " << second;
    }
    ExpectPieces(run, ConditionPage(first, second, a, b), 1);
    if (testing::Test::HasFailure()) return;
  }
  EXPECT_EQ(pairs.size(), 18u);
  SolvaneRun two(MenuKeys(2, 5), "x 2 ENTER x", 1);
  ExpectQuestionBoxes(two, 2);
}

// The parallel condition in its place, worked out from the seed's first draws: a from 1 to 5
// and its coin (2 negative), b and its coin, c from 1 to 9 and its coin, then the slope
// condition (3: parallel), the intercept condition and the coin (2: the intercept's first).
TEST(SolvaneChapter2Graphs, ParallelConditionExample) {
  struct ParallelCase {
    long long seed;
    bool parallelFirst;
  };
  for (const ParallelCase& c : {ParallelCase{13, true}, ParallelCase{542, false}}) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    const std::vector<float> d = testing_harness::FirstDraws(c.seed, 9);
    auto whole = [](float r, float n, float k) { return std::floor(r * n + k); };
    auto sign = [&](float r) { return whole(r, 2, 1) == 2 ? -1.f : 1.f; };
    const float a = whole(d[0], 5, 1) * sign(d[1]), b = whole(d[2], 5, 1) * sign(d[3]);
    const float cc = whole(d[4], 9, 1) * sign(d[5]);
    ASSERT_EQ(whole(d[6], 3, 1), 3) << "the parallel condition";
    ASSERT_NE(cc, b) << "a question that stays when c equals b";
    ASSERT_EQ(whole(d[8], 2, 1) == 1, c.parallelFirst);
    const std::string text = "グラフが直線 y=" + Coef(a) + "x" + Sgn(cc) + " に平行";
    SolvaneRun run(MenuKeys(2, 5), "x", c.seed);
    ExpectPieces(run, {{0, text, 3, 156, c.parallelFirst ? 80.f : 130.f}}, 1, false);
  }
}

// ---- the graph types ----

// The plane from (680, 50), 25 units a cell, origin (930, 300).
float PlaneX(float px) { return (px - 930) / 25; }
float PlaneY(float py) { return (300 - py) / 25; }

// A line as the plane shows it: its two points, the samples of the graph, the label's place.
struct ShownLine {
  float x1, y1, x2, y2;  // the two points, in plane units
  float labelX, labelY;
};

// Reads line k (0 or 1) from the plane: points after keys 3k+1 and 3k+2 in `colour`, the graph
// after key 3k+3 in colour 3, every sample on the line through the two points and inside the
// frame (680, 50)-(1180, 550).
ShownLine ReadLine(const SolvaneRun& run, int k, int colour) {
  ShownLine line{};
  const auto p1 = Discs(run, 3 * k + 1, 10), p2 = Discs(run, 3 * k + 2, 10);
  EXPECT_EQ(p1.size(), 1u);
  EXPECT_EQ(p2.size(), 1u);
  if (p1.size() != 1 || p2.size() != 1) return line;
  EXPECT_EQ(p1[0].colour, colour);
  EXPECT_EQ(p2[0].colour, colour);
  line.x1 = PlaneX(p1[0].x1), line.y1 = PlaneY(p1[0].y1);
  line.x2 = PlaneX(p2[0].x1), line.y2 = PlaneY(p2[0].y1);
  const float slope = (line.y2 - line.y1) / (line.x2 - line.x1);
  const auto samples = Discs(run, 3 * k + 3, 1);
  EXPECT_GE(samples.size(), 1000u);  // a fifth of the plane's width at least
  for (const DrawOp& d : samples) {
    EXPECT_EQ(d.colour, 3);
    EXPECT_TRUE(d.y1 >= 50 && d.y1 <= 550 && d.x1 >= 679.9f && d.x1 <= 1180.1f) << d.x1 << "," << d.y1;
    EXPECT_NEAR(PlaneY(d.y1), line.y1 + slope * (PlaneX(d.x1) - line.x1), 0.01) << "a sample off the line";
  }
  if (!samples.empty()) line.labelX = samples.back().x1, line.labelY = samples.back().y1;
  return line;
}

int Gcd(int a, int b) { return b == 0 ? a : Gcd(b, a % b); }

// The page of a graph type, made from the two lines the plane shows: the question's equations
// are theirs, each labelled at its rightmost sample.
std::vector<Piece> GraphPage(const char* heading, const std::string& slope1, const ShownLine& one,
                             const std::string& slope2, const ShownLine& two) {
  return {
      {0, heading, 0, 44, 30},
      {0, "① y=" + slope1 + "x" + Sgn(one.y1), 3, 88, 110},
      {0, "② y=" + slope2 + "x" + Sgn(two.y1), 3, 88, 190},
      {3, "①", 3, one.labelX, one.labelY},
      {6, "②", 3, two.labelX, two.labelY},
  };
}

// Whole slopes: each line from its intercept one cell right and its slope up; line ①'s slope 1
// to 5, line ②'s -1 to -5, intercepts ±1 to ±5.
TEST(SolvaneChapter2Graphs, WholeSlopeGraphsFitTheirPoints) {
  std::set<float> slopes1, slopes2, intercepts;
  for (long long seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SolvaneRun run(MenuKeys(2, 6), "x x x x x x", seed);
    EXPECT_FALSE(run.ended);
    const ShownLine one = ReadLine(run, 0, 7), two = ReadLine(run, 1, 5);
    for (const ShownLine& l : {one, two}) {
      EXPECT_EQ(l.x1, 0);
      EXPECT_EQ(l.x2, 1);
      intercepts.insert(l.y1);
    }
    const float a1 = one.y2 - one.y1, a2 = two.y2 - two.y1;
    slopes1.insert(a1), slopes2.insert(a2);
    ExpectPieces(run, GraphPage("Q1 次の1次関数のグラフをかきなさい。", Coef(a1), one, Coef(a2), two), 6);
    if (testing::Test::HasFailure()) return;
  }
  EXPECT_EQ(slopes1, (std::set<float>{1, 2, 3, 4, 5}));
  EXPECT_EQ(slopes2, (std::set<float>{-1, -2, -3, -4, -5}));
  EXPECT_EQ(intercepts, (std::set<float>{-5, -4, -3, -2, -1, 1, 2, 3, 4, 5}));
}

// Fractional slopes: the second point one reduced run right and one reduced rise up or down;
// each slope a proper fraction in lowest terms, line ①'s rising and line ②'s falling.
TEST(SolvaneChapter2Graphs, FractionSlopeGraphsFitTheirPoints) {
  std::set<std::string> slopes;
  for (long long seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SolvaneRun run(MenuKeys(2, 7), "x x x x x x", seed);
    EXPECT_FALSE(run.ended);
    const ShownLine one = ReadLine(run, 0, 7), two = ReadLine(run, 1, 5);
    std::string text[2];
    int k = 0;
    for (const ShownLine& l : {one, two}) {
      EXPECT_EQ(l.x1, 0);
      const int run1 = static_cast<int>(l.x2), rise = static_cast<int>(l.y2 - l.y1);
      EXPECT_TRUE(run1 >= 2 && run1 <= 5) << run1;
      EXPECT_TRUE(k == 0 ? rise > 0 : rise < 0) << rise;
      EXPECT_LT(std::abs(rise), run1);
      EXPECT_EQ(Gcd(std::abs(rise), run1), 1);
      text[k] = std::string(rise < 0 ? "-" : "") + "ﾀ" + Num(static_cast<float>(std::abs(rise))) + "/" +
                Num(static_cast<float>(run1)) + "ﾀ";
      slopes.insert(text[k]);
      ++k;
    }
    ExpectPieces(run, GraphPage("Q2 次の1次関数のグラフをかきなさい。", text[0], one, text[1], two), 6);
    if (testing::Test::HasFailure()) return;
  }
  EXPECT_EQ(slopes.size(), 18u);  // 1/2, 1/3, 2/3, 1/4, 3/4, 1/5 to 4/5, each rising and falling
}

TEST(SolvaneChapter2Graphs, GraphExamples) {
  {
    SCOPED_TRACE("slopes 1 and -1");
    SolvaneRun run(MenuKeys(2, 6), "x x x x x x", 5);
    ASSERT_EQ(run.s.T_a(1), 1);
    ASSERT_EQ(run.s.T_a(2), -1);
    const std::string b1 = Sgn(run.s.T_a(3)), b2 = Sgn(run.s.T_a(4));
    ExpectPieces(run, {{0, "① y=x" + b1, 3, 88, 110}, {0, "② y=-x" + b2, 3, 88, 190}}, 6, false);
  }
  {
    SCOPED_TRACE("rise 2 over run 4");
    // The first seed whose first two draws are run 4 and rise 2.
    long long seed = 1;
    for (;; ++seed) {
      const auto r = testing_harness::FirstDraws(seed, 2);
      if (plat::Int(r[0] * 4 + 2) == 4 && plat::Int(r[1] * 3 + 1) == 2) break;
    }
    SolvaneRun run(MenuKeys(2, 7), "x x x x x x", seed);
    ExpectPieces(run, {{0, "① y=ﾀ1/2ﾀx" + Sgn(run.s.T_a(3)), 3, 88, 110}}, 6, false);
    const ShownLine one = ReadLine(run, 0, 7);
    EXPECT_EQ(one.x2, 2);
    EXPECT_EQ(one.y2 - one.y1, 1);
  }
}

}  // namespace

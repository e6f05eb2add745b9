// Chapter 2, first types (coordinates, points, intercept): every type replayed through all its
// steps, its pages compared piece by piece, the points and letters read back from the plane.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/solvane/page_check.h"

namespace {

using namespace solvane_test;

// A point of the plane from (520, 30), 30 units a cell: its window position.
float PixelX(float x) { return 820 + 30 * x; }
float PixelY(float y) { return 330 - 30 * y; }

// Point i of the run: (T(i), F(i)) with its letter T$(10+i).
struct Point {
  float x, y;
  std::string letter;
};
std::vector<Point> Points(solvane::Solvane& s) {
  std::vector<Point> out;
  for (int i = 1; i <= 4; ++i) out.push_back({s.T_a(i), s.F_a(i), s.T_sa(10 + i)});
  return out;
}

// The letters above the points, 2 right of and 50 above each centre, after key `key`.
std::vector<Piece> Letters(const std::vector<Point>& points, int key, int colour) {
  std::vector<Piece> out;
  for (const Point& p : points) out.push_back({key, p.letter, colour, PixelX(p.x) + 2, PixelY(p.y) - 50});
  return out;
}

// The coordinate texts in letter order from (88, 110), 60 apart; the k-th after key k when
// `stepped`.
std::vector<Piece> Coordinates(const std::vector<Point>& points, int colour, bool stepped) {
  std::vector<Piece> out;
  float y = 110;
  for (const char* letter : {"A", "B", "C", "D"}) {
    const Point& p = *std::find_if(points.begin(), points.end(), [&](const Point& q) { return q.letter == letter; });
    out.push_back({stepped ? static_cast<int>(out.size()) + 1 : 0,
                   std::string(letter) + "(" + Num(p.x) + "," + Num(p.y) + ")", colour, 88, y});
    y += 60;
  }
  return out;
}

// The four points: one in each quadrant in the order I to IV, never on an axis, letters A to D
// in some order; the discs of radius 10 at their places in `colour` after key `key`.
void ExpectPoints(const SolvaneRun& run, const std::vector<Point>& points, int key, int colour) {
  const float quadrantX[] = {1, -1, -1, 1}, quadrantY[] = {1, 1, -1, -1};
  std::vector<std::string> letters;
  for (int i = 0; i < 4; ++i) {
    EXPECT_GE(points[i].x * quadrantX[i], 1);
    EXPECT_LE(points[i].x * quadrantX[i], 9);
    EXPECT_GE(points[i].y * quadrantY[i], 1);
    EXPECT_LE(points[i].y * quadrantY[i], 9);
    letters.push_back(points[i].letter);
  }
  std::sort(letters.begin(), letters.end());
  EXPECT_EQ(letters, (std::vector<std::string>{"A", "B", "C", "D"}));
  const auto discs = Discs(run, key, 10);
  ASSERT_EQ(discs.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(discs[i].x1, PixelX(points[i].x));
    EXPECT_EQ(discs[i].y1, PixelY(points[i].y));
    EXPECT_EQ(discs[i].colour, colour);
  }
}

// The plane: its axes through (820, 330) across (520, 30)-(1120, 630), grid on.
void ExpectPointPlane(const SolvaneRun& run) {
  bool xAxis = false, yAxis = false;
  int grid = 0;
  for (const DrawOp& l : run.Step(0, DrawOp::kLine)) {
    if (l.width == 4 && l.colour == 0 && l.x1 == 520 && l.x2 == 1120 && l.y1 == 330 && l.y2 == 330) xAxis = true;
    if (l.width == 4 && l.colour == 0 && l.x1 == 820 && l.x2 == 820 && l.y1 == 30 && l.y2 == 630) yAxis = true;
    grid += l.width == 1;
  }
  EXPECT_TRUE(xAxis);
  EXPECT_TRUE(yAxis);
  EXPECT_EQ(grid, 42);
}

TEST(SolvaneChapter2Points, ReadCoordinatesOverManySeeds) {
  for (long long seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SolvaneRun run(MenuKeys(2, 1), "x x x x", seed);
    EXPECT_FALSE(run.ended);
    const auto points = Points(run.s);
    ExpectPointPlane(run);
    ExpectPoints(run, points, 0, 3);
    std::vector<Piece> page = {{0, "次の点の座標をいいなさい。", 0, 44, 30}};
    for (const Piece& p : Letters(points, 0, 3)) page.push_back(p);
    for (const Piece& p : Coordinates(points, 5, true)) page.push_back(p);
    ExpectPieces(run, page, 4);
    EXPECT_EQ(EraseCount(run.rig, 0, 0, 1760, 1300), 1);
    EXPECT_EQ(EraseCount(run.rig, 0, 0, 1760, 1800), 3);  // two by the main menu, one by the question
    if (testing::Test::HasFailure()) return;
  }
}

TEST(SolvaneChapter2Points, PlotGivenPointsOverManySeeds) {
  for (long long seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SolvaneRun run(MenuKeys(2, 2), "x", seed);
    EXPECT_FALSE(run.ended);
    const auto points = Points(run.s);
    ExpectPointPlane(run);
    EXPECT_TRUE(Discs(run, 0, 10).empty()) << "points before the key";
    ExpectPoints(run, points, 1, 5);
    std::vector<Piece> page = {{0, "次の点を図に示しなさい。", 0, 44, 30}};
    for (const Piece& p : Coordinates(points, 3, false)) page.push_back(p);
    for (const Piece& p : Letters(points, 1, 5)) page.push_back(p);
    ExpectPieces(run, page, 1);
    if (testing::Test::HasFailure()) return;
  }
}

// Every arrangement of the four letters over the quadrants comes up.
TEST(SolvaneChapter2Points, LettersTakeEveryArrangement) {
  std::set<std::string> seen;
  for (long long seed = 1; seed <= 600; ++seed) {
    SolvaneRun run(MenuKeys(2, 1), "", seed);
    seen.insert(run.s.T_sa(11) + run.s.T_sa(12) + run.s.T_sa(13) + run.s.T_sa(14));
  }
  EXPECT_EQ(seen.size(), 24u);
}

// Type ③: a = T(1), b = T(2).
std::vector<Piece> InterceptPage(float a, float b) {
  return {
      {0, "問 1次関数 y=" + Coef(a) + "x" + Sgn(b) + "　で", 0, 80, 30},
      {0, "切片をいいなさい。", 0, 116, 80},
      {1, "切片…", 3, 116, 160},
      {1, Num(b), 5, 0, 160, true},
  };
}

TEST(SolvaneChapter2Points, InterceptOverManySeeds) {
  std::set<float> slopes, intercepts;
  for (long long seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SolvaneRun run(MenuKeys(2, 3), "x", seed);
    EXPECT_FALSE(run.ended);
    slopes.insert(run.s.T_a(1)), intercepts.insert(run.s.T_a(2));
    ExpectPieces(run, InterceptPage(run.s.T_a(1), run.s.T_a(2)), 1);
    if (testing::Test::HasFailure()) return;
  }
  const std::set<float> range = {-5, -4, -3, -2, -1, 1, 2, 3, 4, 5};
  EXPECT_EQ(slopes, range);
  EXPECT_EQ(intercepts, range);
}

// Only the question box (80, 30)-(680, 330) is erased for each question, at pen width 5, which
// the type leaves set.
TEST(SolvaneChapter2Points, InterceptErasesItsBoxAtWidthFive) {
  SolvaneRun run(MenuKeys(2, 3), "x 2 ENTER x", 1);
  EXPECT_EQ(EraseCount(run.rig, 0, 0, 1760, 1300), 1);
  int boxes = 0;
  for (const DrawOp& b : run.rig.Ops(DrawOp::kBox))
    if (b.x1 == 80 && b.y1 == 30 && b.x2 == 680 && b.y2 == 330 && b.fill == 15) {
      ++boxes;
      EXPECT_EQ(b.width, 5);
    }
  EXPECT_EQ(boxes, 2);  // the second one after a question: the width stayed 5
}

TEST(SolvaneChapter2Points, InterceptExamples) {
  struct Case {
    long long seed;
    float a, b;
    std::string question, answer;
  };
  for (const Case& c : {Case{41, 1, -2, "問 1次関数 y=x-2　で", "-2"}, Case{6, -1, 3, "問 1次関数 y=-x+3　で", "3"}}) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    SolvaneRun run(MenuKeys(2, 3), "x", c.seed);
    ASSERT_EQ(run.s.T_a(1), c.a);
    ASSERT_EQ(run.s.T_a(2), c.b);
    ExpectPieces(run,
                 {{0, c.question, 0, 80, 30},
                  {0, "切片をいいなさい。", 0, 116, 80},
                  {1, "切片…", 3, 116, 160},
                  {1, c.answer, 5, 0, 160, true}},
                 1);
  }
}

TEST(SolvaneChapter2Points, ItemLine) {
  ExpectItemLine(2, "①座標　②点　③切片　④傾き　⑤1次関数の式　⑥整数グラフ　⑦分数グラフ　⑧終了", 8, true);
  ExpectLeavingKeepsThePage(MenuKeys(2, 1), "x x x x");
}

}  // namespace

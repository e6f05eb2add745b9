// Chapter 6, type ⑥: the graph of the area of triangle APD, and the two distances at which it
// takes a stated value.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/solvane/page_check.h"

namespace {

using namespace solvane_test;

// The plane of 17 by 16 cells of 30 from (684, 50): origin (684, 530).
float Px(float x) { return 684 + 30 * x; }
// Graph units are turned into pixels with 30 per cell. y is flipped, so Py(0) = 530 is the x axis.
float Py(float y) { return 530 - 30 * y; }

// Callers pass graph coordinates, and only width-8 lines count.
bool HasSegment(const std::vector<DrawOp>& ops, float x1, float y1, float x2, float y2, int colour) {
  for (auto& op : ops)
    if (op.kind == DrawOp::kLine && op.colour == colour && op.width == 8 && op.x1 == Px(x1) && op.y1 == Py(y1) &&
        op.x2 == Px(x2) && op.y2 == Py(y2))
      return true;
  return false;
}

// A unit is matched by its position, its scale mx by my, and a non-bold font of the given size, in
// colour 0.
bool HasUnit(const std::vector<DrawOp>& ops, const std::string& text, float x, float y, float mx, float my,
             float size) {
  for (auto& op : ops)
    if (op.kind == DrawOp::kText && op.text == text && op.x1 == x && op.y1 == y && op.mx == mx && op.my == my &&
        op.colour == 0 && op.font.size == size && !op.font.bold)
      return true;
  return false;
}

struct GraphCase {
  long long seed;
  float ab, ad, distance;  // the first distance of the answer
  std::string first, second, third, area, answer;
};

TEST(AreaGraph, PiecesGraphAndAnswerInPlaceAndColour) {
  const GraphCase cases[] = {
      {4, 3, 4, 2, "y=2x(0≦x≦3)", "y=6(3≦x≦7)", "y=-2x+20(7≦x≦10)", "4", "2cmと8cm"},
      {1, 5, 6, 3, "y=3x(0≦x≦5)", "y=15(5≦x≦11)", "y=-3x+48(11≦x≦16)", "9", "3cmと13cm"},
      {2, 5, 4, 2, "y=2x(0≦x≦5)", "y=10(5≦x≦9)", "y=-2x+28(9≦x≦14)", "4", "2cmと12cm"},
  };
  for (const GraphCase& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    SolvaneRun run(MenuKeys(6, 6), Keys(9), c.seed);
    Typesetter t;
    const auto page = run.Step(0);
    EXPECT_TRUE(HasErase(page, 0, 0, 1320, 1300));
    EXPECT_TRUE(Shows(page, t.At("①～③の場合をグラフに表そう。", 40, 30, 7)));
    EXPECT_TRUE(Shows(page, t.At("①AB上", 40, 80, 0)));
    EXPECT_TRUE(Shows(page, t.Then(c.first, 3)));
    EXPECT_TRUE(Shows(page, t.At("②BC上", 40, 130, 0)));
    EXPECT_TRUE(Shows(page, t.Then(c.second, 3)));
    EXPECT_TRUE(Shows(page, t.At("③CD上", 40, 180, 0)));
    EXPECT_TRUE(Shows(page, t.Then(c.third, 3)));
    EXPECT_TRUE(HasYAxis(page, {684, 530, 30, 50, 530}));
    EXPECT_TRUE(HasUnit(page, "㎝", 1194 - 39, 534, 2, 1, 26));
    EXPECT_TRUE(HasUnit(page, "㎝", 614, 34, 2, 1, 26));
    // A smaller "2" at size 16, with scale 2 by 2, sits beside the unit at the top of the vertical
    // axis.
    EXPECT_TRUE(HasUnit(page, "2", 668, 22, 2, 2, 16));

    // The corners of the graph: O, A at the end of AB, B at the end of BC, C at D.
    const float plateau = c.ab * c.ad / 2, bEnd = c.ab + c.ad, whole = 2 * c.ab + c.ad;
    // The values are truncated to int, which is exact here because every plateau and end used is a
    // whole number.
    auto num = [](float v) { return std::to_string(static_cast<int>(v)); };
    const auto step1 = run.Step(1);
    EXPECT_TRUE(Shows(step1, t.At("①", 40, 240, 3)));
    EXPECT_TRUE(Shows(step1, t.Then("x=" + num(c.ab) + " のとき y=" + num(plateau) + " だから", 0)));
    EXPECT_TRUE(HasDisc(step1, Px(0), Py(0), 8, 7));
    EXPECT_TRUE(HasDisc(step1, Px(c.ab), Py(plateau), 8, 7));
    EXPECT_TRUE(Shows(step1, t.At("A", Px(c.ab) - 20, Py(plateau) - 60, 7)));
    EXPECT_TRUE(Shows(run.Step(2), t.At("点Oと点Aを結ぶ。", 76, 290, 3)));
    EXPECT_TRUE(HasSegment(run.Step(2), 0, 0, c.ab, plateau, 3));
    EXPECT_TRUE(Shows(run.Step(3), t.At("②", 40, 340, 3)));
    EXPECT_TRUE(Shows(run.Step(3), t.Then("x=" + num(bEnd) + " のとき y=" + num(plateau) + " だから", 0)));
    EXPECT_TRUE(Shows(run.Step(3), t.At("B", Px(bEnd) - 20, Py(plateau) - 60, 7)));
    EXPECT_TRUE(Shows(run.Step(4), t.At("点Aと点Bを結ぶ。", 76, 390, 3)));
    EXPECT_TRUE(HasSegment(run.Step(4), c.ab, plateau, bEnd, plateau, 3));
    EXPECT_TRUE(Shows(run.Step(5), t.At("③", 40, 440, 3)));
    EXPECT_TRUE(Shows(run.Step(5), t.Then("x=" + num(whole) + " のとき y=0 だから", 0)));
    EXPECT_TRUE(HasDisc(run.Step(5), Px(whole), Py(0), 8, 7));
    EXPECT_TRUE(Shows(run.Step(5), t.At("C", Px(whole), Py(0) - 60, 7)));
    EXPECT_TRUE(Shows(run.Step(6), t.At("点Bと点Cを結ぶ。", 76, 490, 3)));
    EXPECT_TRUE(HasSegment(run.Step(6), bEnd, plateau, whole, 0, 3));
    EXPECT_TRUE(Shows(run.Step(7), t.At("△APDの面積が" + c.area +
                                            "cm^2 となるのは、点PがAから何cm動いたときですか？",
                                        40, 560, 7)));
    // The stated area as a line across the whole plane.
    const float area = c.ad / 2 * c.distance;
    // The stated area is drawn from x 0 to x 17, the plane's full width of 17 cells.
    EXPECT_TRUE(HasDisc(run.Step(8), Px(0), Py(area), 0.5f, 5));
    EXPECT_TRUE(HasDisc(run.Step(8), Px(17), Py(area), 0.5f, 5));
    EXPECT_TRUE(HasSegment(run.Step(8), 0, area, 17, area, 5));
    EXPECT_TRUE(Shows(run.Step(9), t.At(c.answer, 476, 610, 5)));
  }
}

TEST(AreaGraph, TheStatedAreaStaysBelowThePlateau) {
  SolvaneRun run("", "", 1);
  auto& s = run.s;
  // Counts of each first distance, grouped by AB, so the mix of distances can be compared.
  std::map<float, std::map<float, int>> distances;  // by AB
  for (long long seed = 1; seed <= 4000; ++seed) {
    run.Reseed(seed);
    s.AreaGraphNumbers();
    SCOPED_TRACE("seed " + std::to_string(seed));
    const float ad = s.T_a(1), ab = s.F_a(1);
    EXPECT_TRUE(ad == 4 || ad == 6);
    EXPECT_TRUE(ab == 3 || ab == 5);
    // T_a(10) is the stated area and F_a(3) the plateau. Staying below the plateau means the flat
    // part is never the answer, so there are two distinct distances.
    EXPECT_LT(s.T_a(10), s.F_a(3)) << "below the plateau";
    EXPECT_EQ(s.T_a(10), ad / 2 * s.F_a(10));
    // The graph is symmetric about the middle of BC, so the two distances sum to the whole path.
    // For seed 4, 2 + 8 = 10.
    EXPECT_EQ(s.F_a(10) + s.F_a(11), 2 * ab + ad);
    ++distances[ab][s.F_a(10)];
  }
  // With AB = 3 the first distance is 2 three times as often as 1; with AB = 5 it is 1 to 4.
  EXPECT_EQ(distances[3].size(), 2u);
  // The tolerance is half the count of 1s, so the ratio may drift from 3 by about half a unit.
  EXPECT_NEAR(distances[3][2], 3 * distances[3][1], distances[3][1] / 2);
  // With AB = 5, four different first distances must occur over the 4000 seeds.
  EXPECT_EQ(distances[5].size(), 4u);
}

}  // namespace

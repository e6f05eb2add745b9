// Chapter 6, types ③ to ⑤: the area of triangle APD with P on AB, BC or CD.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/solvane/page_check.h"

namespace {

using namespace solvane_test;

// A piece of a step: at (x, y), or continuing where the previous piece ended.
struct Row {
  int step;
  std::string text;
  bool then;
  float x, y;
  int colour;
};

struct AreaCase {
  int type;  // item 3, 4 or 5
  long long seed;
  float ab, bc;
  std::vector<Row> rows;  // from key 1 on; the figure is checked on its own
  std::vector<std::string> arcLabels;  // of the dimension arcs and the arcs of the steps
};

// The frame's bottom-left corner B is at (240, 80 + 60 (AB + 1)).
float By(float ab) { return 80 + 60 * (ab + 1); }

std::vector<AreaCase> Cases() {
  const float y3 = By(3), y4 = By(4);
  return {
      {3, 16, 3, 5,
       {{1, "ycm^2", false, 270, y3 - 180 + 30, 7},
        {2, "y=ﾀ1/2ﾀ*5*x", false, 240, y3 + 50, 0},
        {3, "y=ﾀ5/2ﾀx", false, 240, y3 + 120, 5},
        {4, "(0≦x≦3)", true, 0, 0, 3}},
       {"5cm", "3cm", "xcm"}},
      {3, 19, 4, 4,
       {{1, "ycm^2", false, 270, y4 - 240 + 30, 7},
        {2, "y=ﾀ1/2ﾀ*4*x", false, 240, y4 + 50, 0},
        {3, "y=2x", false, 240, y4 + 120, 5},
        {4, "(0≦x≦4)", true, 0, 0, 3}},
       {"4cm", "4cm", "xcm"}},
      {4, 16, 3, 5,
       {{1, "ycm^2", false, 420 - 54, y3 - 180 + 40, 7},
        {2, "y=ﾀ1/2ﾀ*5*3", false, 40, y3 + 50, 0},
        {3, "y=ﾀ15/2ﾀ", false, 40, y3 + 120, 5},
        {4, "(3≦x≦8)", true, 0, 0, 3}},
       {"5cm", "3cm", "xcm"}},
      {4, 48, 4, 6,
       {{1, "ycm^2", false, 420 - 54, y4 - 240 + 40, 7},
        {2, "y=ﾀ1/2ﾀ*6*4", false, 40, y4 + 50, 0},
        {3, "y=12", false, 40, y4 + 120, 5},
        {4, "(4≦x≦10)", true, 0, 0, 3}},
       {"6cm", "4cm", "xcm"}},
      {5, 3, 4, 6,
       {{1, "ycm^2", false, (240 + 600) / 2, y4 - 240 + 20, 7},
        {3, "y=ﾀ1/2ﾀ*6*(14-x)", false, 240, y4 + 50, 0},
        {4, "=3(14-x)", true, 0, 0, 0},
        {5, "=42-3x", true, 0, 0, 0},
        {6, "y=-3x+42", false, 240, y4 + 120, 5},
        {7, "(10≦x≦14)", true, 0, 0, 3}},
       {"6cm", "4cm", "xcm", "14-x"}},
      // Half of BC is 1: the fourth key draws nothing and the coefficient 1 is not written.
      {5, 4, 3, 2,
       {{1, "ycm^2", false, (240 + 360) / 2, y3 - 180 + 20, 7},
        {3, "y=ﾀ1/2ﾀ*2*(8-x)", false, 240, y3 + 50, 0},
        {5, "=8-x", true, 0, 0, 0},
        {6, "y=-x+8", false, 240, y3 + 120, 5},
        {7, "(5≦x≦8)", true, 0, 0, 3}},
       {"2cm", "3cm", "xcm", "8-x"}},
  };
}

const char* Heading(int type) {
  return type == 3   ? "点PがAB上のとき、yをxの式で表し、xの変域も求めよう。"
         : type == 4 ? "点PがBC上のとき、yをxの式で表し、xの変域も求めよう。"
                     : "点PがCD上のとき、yをxの式で表し、xの変域も求めよう。";
}

TEST(AreaOnSide, FigureAndStepsInPlaceAndColour) {
  for (const AreaCase& c : Cases()) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " seed " + std::to_string(c.seed));
    const int keys = c.type == 5 ? 7 : 4;
    SolvaneRun run(MenuKeys(6, c.type), Keys(keys), c.seed);
    Typesetter t;
    const auto page = run.Step(0);
    EXPECT_TRUE(HasErase(page, 0, 0, 1320, 1300));
    EXPECT_TRUE(Shows(page, t.At(Heading(c.type), 40, 30, 0)));

    // The rectangle of AB by BC cells of 60 with B at the frame's bottom-left corner.
    const float bx = 240, by = By(c.ab), ay = by - 60 * c.ab, cx = bx + 60 * c.bc;
    const float px = c.type == 3 ? bx : c.type == 4 ? bx + 180 : cx;
    const float py = c.type == 4 ? by : by - 60;
    int sides = 0, triangles = 0;
    for (auto& op : page) {
      sides += op.kind == DrawOp::kLine && op.colour == 0 && op.width == 5 &&
               (op.x1 == bx || op.x1 == cx) && (op.y1 == ay || op.y1 == by);
      if (op.kind != DrawOp::kPoly || op.fill != 13) continue;
      ++triangles;
      const std::vector<std::pair<float, float>> path = {{bx, ay}, {px, py}, {cx, ay}, {bx, ay}};
      EXPECT_EQ(op.pts, path);
      EXPECT_EQ(op.width, 5);
    }
    EXPECT_EQ(sides, 4);
    EXPECT_EQ(triangles, 1);
    EXPECT_TRUE(HasDisc(page, px, py, 6, 3));
    const float lx = c.type == 5 ? 10 : -45, ly = c.type == 4 ? 0 : -22;
    EXPECT_TRUE(Shows(page, t.At("P", px + lx, py + ly, 3)));
    int dimensionDots = 0;
    for (auto& op : page) dimensionDots += op.kind == DrawOp::kDisc && op.colour == 3 && op.r == 0.5f;
    EXPECT_GT(dimensionDots, 60) << "two dimension arcs";

    std::string written = TextOf(run.Question());
    for (std::string label : c.arcLabels) {
      std::erase(label, '-');  // a stroke, not a glyph
      EXPECT_NE(written.find(label), std::string::npos) << "arc label " << label;
    }
    int pathDots = 0;
    for (auto& op : run.Step(1)) pathDots += op.kind == DrawOp::kDisc && op.colour == 7 && op.r == 0.5f;
    EXPECT_GT(pathDots, 10) << "P's path so far";

    for (const Row& r : c.rows) {
      const Formula p = r.then ? t.Then(r.text, r.colour) : t.At(r.text, r.x, r.y, r.colour);
      EXPECT_TRUE(Shows(run.Step(r.step), p)) << "key " << r.step;
    }
    if (c.type == 5 && c.bc == 2) {
      EXPECT_EQ(TextOf(run.Step(4)), "何かキーを押して下さい。");
    }
  }
}

}  // namespace

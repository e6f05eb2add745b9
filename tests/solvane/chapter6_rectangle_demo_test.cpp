// Chapter 6, type ②: the rectangle demonstration, P stepped once round the rectangle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/solvane/page_check.h"

namespace {

using namespace solvane_test;

// A(0,6), B(0,0), C(8,0), D(8,6) in cells of 45 from the frame's bottom-left corner (200, 450).
constexpr float kAx = 200, kAy = 180, kBy = 450, kCx = 560;

struct Place {
  float x, y, letterX, letterY;
};

// Where P stands after `step` keys of the stepping, and where its letter goes.
Place PlaceOf(int step) {
  if (step <= 6) return {kAx, kAy + 45 * step, -45, -22};               // down AB, letter left
  if (step <= 14) return {kAx + 45 * (step - 6), kBy, -14, 18};         // along BC, letter below
  return {kCx, kAy + 45 * (20 - step), 18, -22};                        // up CD, letter right
}

// One picture: the rectangle, the triangle A, P, D painted in 13, P's disc and letter.
void ExpectFigure(const std::vector<DrawOp>& ops, float px, float py, float lx, float ly) {
  int triangles = 0;
  for (auto& op : ops) {
    if (op.kind != DrawOp::kPoly || op.fill != 13) continue;
    ++triangles;
    const std::vector<std::pair<float, float>> path = {{kAx, kAy}, {px, py}, {kCx, kAy}, {kAx, kAy}};
    EXPECT_EQ(op.pts, path);
    EXPECT_EQ(op.colour, 0);
    EXPECT_EQ(op.width, 7);
  }
  EXPECT_EQ(triangles, 1);
  EXPECT_TRUE(HasDisc(ops, px, py, 6, 3)) << px << ", " << py;
  Typesetter t;
  EXPECT_TRUE(Shows(ops, t.At("P", px + lx, py + ly, 3)));
  int sides = 0;
  for (auto& op : ops) sides += op.kind == DrawOp::kLine && op.colour == 0 && op.width == 5;
  EXPECT_EQ(sides, 4);
  const char* letters[] = {"A", "B", "C", "D"};
  for (const char* l : letters) {
    int n = 0;
    for (auto& op : ops)
      n += op.kind == DrawOp::kText && op.text == l && op.colour == 0 && op.y1 >= 130 && op.y1 < 500;
    EXPECT_EQ(n, 1) << "corner " << l << " lettered once, beside the figure";
  }
}

void ExpectStill(const std::vector<DrawOp>& ops) {
  ExpectFigure(ops, kAx, kAy + 4 * 45, -35, -22);
  Typesetter t;
  EXPECT_TRUE(Shows(ops, t.At("ycm^2", kAx + 50, kAy + 40, 7)));
  int dots = 0;
  for (auto& op : ops) dots += op.kind == DrawOp::kDisc && op.colour == 7 && op.r == 0.5f && op.x1 < kAx;
  EXPECT_GE(dots, 17) << "the arc of x left of AB";
  EXPECT_NE(TextOf(ops).find("xcm"), std::string::npos);
}

TEST(RectangleDemo, PAndItsLetterOverAFullCycleOfKeys) {
  // Every key but 1 moves P, Enter and letters included; 21 keys bring it back to A.
  std::string steps = "x";
  for (int k = 1; k <= 21; ++k) steps += k % 3 == 0 ? " ENTER" : k % 3 == 1 ? " x" : " 7";
  SolvaneRun run(MenuKeys(6, 2), steps + " 1", 1);
  EXPECT_FALSE(run.ended);
  Typesetter t;
  const auto page = run.Step(0);
  EXPECT_TRUE(HasErase(page, 0, 0, 1320, 1300));
  EXPECT_TRUE(Shows(page, t.At("長方形ABCDで、点PはAを出発して、辺B,Cを通ってDまで動きます。", 76, 30, 0)));
  EXPECT_TRUE(Shows(page, t.At("点PがAからxcm動いたときの△APDの面積をycm^2とします。", 76, 80, 0)));
  ExpectStill(page);

  for (int k = 0; k <= 22; ++k) {
    SCOPED_TRACE("after " + std::to_string(k) + " keys of stepping");
    const auto ops = run.Step(1 + k);
    EXPECT_TRUE(HasErase(ops, 100, 130, 660, 516)) << "the figure box";
    if (k == 22) {
      // The key 1 ends the stepping and the still frame comes back.
      ExpectStill(ops);
      continue;
    }
    const Place p = PlaceOf(k % 21);
    ExpectFigure(ops, p.x, p.y, p.letterX, p.letterY);
    EXPECT_NE(TextOf(ops).find("１で次へ"), std::string::npos) << "the banner";
  }
  // The two sentences stay: only the set-up erases above the figure box.
  int pageErases = 0;
  for (auto& op : run.Question()) pageErases += op.kind == DrawOp::kBox && op.fill == 15 && op.y1 < 130;
  EXPECT_EQ(pageErases, 1);
}

TEST(RectangleDemo, TheKey1EndsAtOnceAndTheItemLineFollows) {
  SolvaneRun run(MenuKeys(6, 2), "x x x 1", 1);
  const auto last = run.Step(4);
  ExpectStill(last);
  int itemLines = 0;
  for (auto& op : last) itemLines += op.kind == DrawOp::kText && op.x1 == 16 && op.y1 == 666;
  EXPECT_EQ(itemLines, 1);
}

}  // namespace

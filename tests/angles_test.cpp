#include <gtest/gtest.h>

#include <cmath>

#include "tests/lesson_rig.h"

using testing_harness::DrawOp;
using testing_harness::LessonTest;

namespace {

constexpr float kPi = 3.14159f;

class AngleTest : public LessonTest {};

TEST_F(AngleTest, DirectionAngleOfEachQuarter) {
  struct Case {
    float x, y, angle;
  } cases[] = {{10, 0, 0},           {0, -10, kPi / 2}, {-10, 0, kPi},      {0, 10, 3 * kPi / 2},
               {10, 10, 7 * kPi / 4}, {0, 0, kPi},       {10, -10, kPi / 4}, {-10, 10, 5 * kPi / 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "to (" << c.x << ", " << c.y << ")");
    k.ZX0 = 0, k.ZY0 = 0, k.ZX1 = c.x, k.ZY1 = c.y;
    k.DirectionAngle();
    EXPECT_NEAR(k.HHP, c.angle, 1e-5);
  }
  k.ZX1 = -10, k.ZY1 = 0;
  k.DirectionAngle();
  EXPECT_EQ(k.HHP, 3.14159f);  // the program's pi, not the library's
}

TEST_F(AngleTest, BisectAngleTakesEitherSide) {
  k.ZX0 = 0, k.ZY0 = 0, k.ZX1 = 10, k.ZY1 = 0, k.ZX2 = 0, k.ZY2 = -10;
  k.BisectAngle();
  EXPECT_NEAR(k.HH5, kPi / 4, 1e-5);
  k.ITI = -1;
  k.BisectAngle();
  EXPECT_NEAR(k.HH5, 5 * kPi / 4, 1e-5);
}

struct LabelCase {
  const char* name;
  float x1, y1, x2, y2;  // the two rays from the anchor (300, 200)
  std::string label;
  float nagasa, nudgeX, nudgeY;
  float left, top;  // where the label box lands
};

TEST_F(AngleTest, PlaceLabelSetsTheBoxOutAlongTheBisector) {
  const LabelCase cases[] = {
      // bisector straight down: top edge on the anchor, centred across it
      {"down", 200, 300, 400, 300, "A", 0, 0, 0, 300 - 13.5f, 200},
      // straight right: left edge on the anchor, 22 of its 44 above it
      {"right", 400, 300, 400, 100, "A", 0, 0, 0, 300, 178},
      // straight up, 10 out and nudged
      {"up", 400, 100, 200, 100, "AB", 10, 5, -3, 300 - 27 + 5, 200 - 10 - 44 - 3},
      // straight left, with a built-up fraction: 80 high
      {"left fraction", 200, 100, 200, 300, "ﾀ1/2ﾀ", 0, 0, 0, 300 - 32, 200 - 40},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    rig.rec.Clear();
    k.ZX0 = 300, k.ZY0 = 200, k.ZX1 = c.x1, k.ZY1 = c.y1, k.ZX2 = c.x2, k.ZY2 = c.y2;
    k.AAA_s = c.label, k.NAGASA = c.nagasa, k.AAAX = c.nudgeX, k.AAAY = c.nudgeY, k.CCC1 = 7, k.ITI = 0;
    k.PlaceLabel();
    if (c.label == "ﾀ1/2ﾀ") {
      EXPECT_NEAR(Ops(DrawOp::kLine).back().x1, c.left, 1e-3);  // bar from the box's left
      EXPECT_NEAR(Ops(DrawOp::kLine).back().y1, c.top + 25, 1e-3);
    } else {
      auto texts = Texts();
      ASSERT_FALSE(texts.empty());
      EXPECT_NEAR(texts[0].x1, c.left, 1e-3);
      EXPECT_NEAR(texts[0].y1, c.top, 1e-3);
      EXPECT_EQ(texts[0].colour, 7);
    }
    EXPECT_TRUE(k.AAA_s.empty());
    EXPECT_EQ(k.ITI, 0);
    EXPECT_EQ(k.NAGASA, 0);
    EXPECT_EQ(k.AAAX, 0);
    EXPECT_EQ(k.AAAY, 0);
  }
}

struct ArcCase {
  const char* name;
  float takasa, houkou, haba;
  float e2x, e2y;  // the first end is (100, 200)
  int dots;
  float apexX, apexY, takasaAfter;
};

TEST_F(AngleTest, DottedArcDotsApexAndHeight) {
  const float slant = 32 / std::sqrt(100.f * 100 + 20 * 20);
  const ArcCase cases[] = {
      {"above", 2, -1, 1, 200, 200, 181, 150, 168, 32},
      {"below", 2, 1, 1, 200, 200, 181, 150, 232, 32},
      {"5 degree steps", 2, -1, 5, 200, 200, 37, 150, 168, 32},
      {"20 stays 20", 20, -1, 5, 200, 200, 37, 150, 180, 20},
      {"2.5 is 40", 2.5f, -1, 5, 200, 200, 37, 150, 160, 40},
      {"-3 is 3", -3, 1, 5, 200, 200, 37, 150, 203, 3},
      // the half-ellipse turns with a slanted segment: apex 32 out across it, to its left
      {"slanted", 2, -1, 1, 200, 220, 181, 150 + 20 * slant, 210 - 100 * slant, 32},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.name);
    rig.rec.Clear();
    k.ZX0 = 100, k.ZY0 = 200, k.ZX1 = c.e2x, k.ZY1 = c.e2y;
    k.TAKASA = c.takasa, k.HOUKOU = c.houkou, k.HABA = c.haba, k.CCC2 = 9;
    k.DrawDottedArc();
    auto dots = Ops(DrawOp::kDisc);
    ASSERT_EQ(dots.size(), static_cast<size_t>(c.dots));
    for (const DrawOp& d : dots) {
      EXPECT_EQ(d.r, 0.5f);
      EXPECT_EQ(d.colour, 9);
    }
    // the ends are dotted (which end comes first depends on the side)
    const DrawOp& a = dots.front();
    const DrawOp& b = dots.back();
    const bool e1First = std::fabs(a.x1 - 100) < 0.01f;
    EXPECT_NEAR(e1First ? a.x1 : b.x1, 100, 0.01);
    EXPECT_NEAR(e1First ? a.y1 : b.y1, 200, 0.01);
    EXPECT_NEAR(e1First ? b.x1 : a.x1, c.e2x, 0.01);
    EXPECT_NEAR(e1First ? b.y1 : a.y1, c.e2y, 0.01);
    EXPECT_NEAR(k.ZX0, c.apexX, 0.01);
    EXPECT_NEAR(k.ZY0, c.apexY, 0.01);
    EXPECT_EQ(k.ZX1, 100);
    EXPECT_EQ(k.ZY1, 200);
    EXPECT_EQ(k.ZX2, c.e2x);
    EXPECT_EQ(k.ZY2, c.e2y);
    EXPECT_EQ(k.TAKASA, c.takasaAfter);
    EXPECT_TRUE(Texts().empty());  // no label asked for
  }
}

TEST_F(AngleTest, ArcLabelSitsOutsideTheArcAtItsApex) {
  for (float houkou : {-1.f, 1.f}) {
    SCOPED_TRACE(houkou);
    rig.rec.Clear();
    k.ZX0 = 100, k.ZY0 = 200, k.ZX1 = 200, k.ZY1 = 200;
    k.TAKASA = 2, k.HOUKOU = houkou, k.HABA = 5, k.CCC2 = 9, k.CCC1 = 3;
    k.AAA_s = "5", k.AAAX = 4, k.AAAY = 0;
    k.DrawDottedArc();
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].x1, 150 - 13.5 + 4, 0.01);
    // over an upward arc the label's bottom is on the apex, under a downward one its top
    EXPECT_NEAR(texts[0].y1, houkou < 0 ? 168 - 44 : 232, 0.01);
    EXPECT_EQ(texts[0].colour, 3);
    EXPECT_TRUE(k.AAA_s.empty());
    EXPECT_EQ(k.ITI, 0);
    EXPECT_EQ(k.AAAX, 0);
  }
}

TEST_F(AngleTest, DottedArcWithoutStepEndsInTheTrap) {
  k.ZX0 = 100, k.ZY0 = 200, k.ZX1 = 200, k.ZY1 = 200, k.TAKASA = 2, k.HABA = 0;
  EXPECT_THROW(k.DrawDottedArc(), plat::Fault);
}

}  // namespace

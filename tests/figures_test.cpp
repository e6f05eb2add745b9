/*
 * Tests the toolkit's figure routines (polygon, brace, arrow, dotted arc and slope triangle) by
 * setting the lesson's shared fields and reading the recorder's drawing calls back in order.
 * FigureTest loads the vertex array G_a and the count KAKU that DrawPolygon reads. The slope cases
 * check coordinates, colours and the number strings left in X_s and Y_s. CanvasFigureTest adds a
 * canvas at scale 1 and samples its pixels to confirm that dots and painted polygons reach the
 * page. The demo test writes a composed page to a PNG.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/palette.h"
#include "tests/lesson_rig.h"

using testing_harness::DrawOp;
using testing_harness::LessonTest;

namespace {

class FigureTest : public LessonTest {
 protected:
  // The bounds test depends on Dim(6, 2): a vertex count of 7 reaches past the last row of G_a.
  FigureTest() { k.G_a.Dim(6, 2); }
  // Writes point i into row i + 1, with x in column 1 and y in column 2, and sets KAKU to the
  // number of points, which DrawPolygon uses as its vertex count.
  void Vertices(const std::vector<std::pair<float, float>>& pts) {
    for (size_t i = 0; i < pts.size(); ++i) {
      k.G_a(static_cast<float>(i + 1), 1) = pts[i].first;
      k.G_a(static_cast<float>(i + 1), 2) = pts[i].second;
    }
    k.KAKU = static_cast<float>(pts.size());
  }
};

// Centre of each drawn letter's 27 x 44 box, in drawing order.
std::vector<std::pair<float, float>> LetterCentres(const std::vector<DrawOp>& texts) {
  std::vector<std::pair<float, float>> out;
  // Adds half of 27 and half of 44 to the text's top-left corner, so a letter drawn at (180, 130)
  // is centred at (193.5, 152).
  for (auto& t : texts) out.push_back({t.x1 + 13.5f, t.y1 + 22});
  return out;
}

TEST_F(FigureTest, RectangleSidesInOrderAndLettersOutside) {
  Vertices({{200, 160}, {200, 430}, {560, 430}, {560, 160}});
  k.SIZE1 = 5, k.CCC2 = 0, k.CCC1 = 3, k.AAA_s = "A", k.NAGASA = 0;
  k.DrawPolygon();
  auto sides = Ops(DrawOp::kLine);
  ASSERT_EQ(sides.size(), 4u);
  // Each side runs from vertex i to vertex i + 1, and the last one closes back to vertex 1.
  const float order[][4] = {{200, 160, 200, 430}, {200, 430, 560, 430}, {560, 430, 560, 160}, {560, 160, 200, 160}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(sides[i].x1, order[i][0]);
    EXPECT_EQ(sides[i].y1, order[i][1]);
    EXPECT_EQ(sides[i].x2, order[i][2]);
    EXPECT_EQ(sides[i].y2, order[i][3]);
    EXPECT_EQ(sides[i].width, 5);
  }
  auto texts = Texts();
  ASSERT_EQ(texts.size(), 4u);
  // The labels start at AAA_s and step through the alphabet, one letter per vertex.
  EXPECT_EQ(texts[0].text + texts[1].text + texts[2].text + texts[3].text, "ABCD");
  auto c = LetterCentres(texts);
  EXPECT_TRUE(c[0].first < 200 && c[0].second < 160);                        // A up and left
  EXPECT_TRUE(c[1].first < 200 && c[1].second > 430 && c[1].second < 460);   // B left, a little lower
  EXPECT_TRUE(c[2].first > 560 && c[2].second > 430);                        // C down and right
  EXPECT_TRUE(c[3].first > 560 && c[3].second < 160 && c[3].second > 130);   // D right, a little higher
  for (auto& t : texts) EXPECT_EQ(t.colour, 3);
  // DrawPolygon empties its label and leaves NAGASA and ITI at zero, so a caller must set AAA_s
  // again before each labelled polygon.
  EXPECT_TRUE(k.AAA_s.empty());
  EXPECT_EQ(k.NAGASA, 0);
  EXPECT_EQ(k.ITI, 0);
  EXPECT_EQ(rig.rt.GetDrawWidth(), 3);  // not the sides' width, though the labels ran at it
}

// The first call, with NAGASA 0, gives the base label positions. With NAGASA 16, each letter
// centre should move by exactly 16, a squared distance of 256. Labels starting at P must make the
// fourth letter S.
TEST_F(FigureTest, PolygonLettersMoveOutByTheDistanceFoundOnEntry) {
  Vertices({{200, 160}, {200, 430}, {560, 430}, {560, 160}});
  k.SIZE1 = 5, k.AAA_s = "P", k.NAGASA = 0;
  k.DrawPolygon();
  auto near = LetterCentres(Texts());
  rig.rec.Clear();
  k.AAA_s = "P", k.NAGASA = 16;
  k.DrawPolygon();
  auto texts = Texts();
  EXPECT_EQ(texts[3].text, "S");
  auto far = LetterCentres(texts);
  for (int i = 0; i < 4; ++i) {
    const float dx = far[i].first - near[i].first, dy = far[i].second - near[i].second;
    EXPECT_NEAR(dx * dx + dy * dy, 256, 0.5) << i;
  }
  rig.rec.Clear();
  // An empty AAA_s draws the four sides and no letters.
  k.AAA_s = "";
  k.DrawPolygon();
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(Ops(DrawOp::kLine).size(), 4u);
}

// DrawPolygon reaches row 7 of G_a, which throws a Fault carrying kFaultSubscript. The test fails
// if the call returns normally.
TEST_F(FigureTest, PolygonBeyondItsArrayEndsInTheTrap) {
  Vertices({{200, 160}, {200, 430}, {560, 430}});
  k.KAKU = 7;  // G() holds vertices 0 to 6
  try {
    k.DrawPolygon();
    FAIL() << "no fault";
  } catch (const plat::Fault& f) {
    EXPECT_EQ(f.code, plat::kFaultSubscript);
  }
}

// With X 40, Y 100 and HABA 100, the brace is one unfilled polyline of seven points running from y
// 105 to y 190. Its tip is at x 48, on the middle height of 147.5. It is drawn at width 5, and X,
// Y and the pen width are restored afterwards.
TEST_F(FigureTest, BraceSevenPoints) {
  k.X = 40, k.Y = 100, k.HABA = 100, k.CCC1 = 3;
  k.DrawBrace();
  auto polys = Ops(DrawOp::kPoly);
  ASSERT_EQ(polys.size(), 1u);
  const std::vector<std::pair<float, float>> want = {{75, 105},   {63, 108}, {63, 140.5f}, {48, 147.5f},
                                                     {63, 154.5f}, {63, 187}, {75, 190}};
  EXPECT_EQ(polys[0].pts, want);
  EXPECT_EQ(polys[0].width, 5);
  EXPECT_EQ(polys[0].colour, 3);
  EXPECT_FALSE(polys[0].fill.has_value());
  EXPECT_EQ(rig.rt.GetDrawWidth(), 3);
  EXPECT_EQ(k.X, 40);
  EXPECT_EQ(k.Y, 100);
}

// A horizontal arrow from (0, 0) to (100, 0) with NAGASA 16 draws the shaft and two barbs that
// start 16 back, at x 84, and 8 to either side. Afterwards ZX0 and ZX are swapped, and ZX1/ZY1 and
// ZX2/ZY2 hold the barb ends.
TEST_F(FigureTest, ArrowBarbsAndExchangedEnds) {
  k.ZX0 = 0, k.ZY0 = 0, k.ZX = 100, k.ZY = 0, k.NAGASA = 16, k.CCC2 = 7;
  k.DrawArrow();
  auto lines = Ops(DrawOp::kLine);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].x2, 100);
  EXPECT_EQ(lines[1].x1, 84);
  EXPECT_EQ(lines[1].y1, 8);
  EXPECT_EQ(lines[2].x1, 84);
  EXPECT_EQ(lines[2].y1, -8);
  for (auto& l : lines) EXPECT_EQ(l.colour, 7);
  EXPECT_EQ(k.ZX0, 100);
  EXPECT_EQ(k.ZX, 0);
  EXPECT_EQ(k.ZX1, 84);
  EXPECT_EQ(k.ZY1, 8);
  EXPECT_EQ(k.ZX2, 84);
  EXPECT_EQ(k.ZY2, -8);

  k.ZX0 = 5, k.ZY0 = 5, k.ZX = 5, k.ZY = 5;  // no direction: a fault, not a NaN
  EXPECT_THROW(k.DrawArrow(), plat::Fault);
}

// One slope-triangle case: the two points, the expected run and rise strings, and the y of the
// run's label.
struct SlopeCase {
  const char* name;
  float x3, y3, x4, y4;
  std::string run, rise;
  float runLabelY;  // the run's number above (rise up) or below (rise down) the run arrow
};

TEST_F(FigureTest, SlopeTriangleArrowsAndLengths) {
  // SIZE 30 is one cell. A run of 120 pixels reads 4, and a rise of 240 pixels upward reads 8. A
  // downward rise gets a minus sign, and 15 pixels reads as 0.5.
  const SlopeCase cases[] = {
      {"rising", 300, 400, 420, 160, "4", "8", 356},
      {"given right to left", 420, 160, 300, 400, "4", "8", 356},
      {"falling", 300, 160, 420, 400, "4", "-8", 160},
      {"half a cell up", 300, 400, 360, 385, "2", "0.5", 356},
      {"half a cell down", 300, 400, 360, 415, "2", "-0.5", 400},
  };
  for (const SlopeCase& c : cases) {
    SCOPED_TRACE(c.name);
    rig.rec.Clear();
    rig.rt.SetDrawWidth(3);
    k.GX3 = c.x3, k.GY3 = c.y3, k.GX4 = c.x4, k.GY4 = c.y4, k.SIZE = 30, k.HYOUJI_s = "yy";
    k.DrawSlopeTriangle();
    // Points given right to left are swapped, so lx is the smaller x; ly and ry are the y values
    // of the left and right points.
    const float lx = std::min(c.x3, c.x4), rx = std::max(c.x3, c.x4);
    const float ly = c.x3 < c.x4 ? c.y3 : c.y4, ry = c.x3 < c.x4 ? c.y4 : c.y3;
    auto lines = Ops(DrawOp::kLine);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0].x1, lx);  // run shaft
    EXPECT_EQ(lines[0].y1, ly);
    EXPECT_EQ(lines[0].x2, rx);
    EXPECT_EQ(lines[0].y2, ly);
    EXPECT_EQ(lines[0].colour, 7);
    EXPECT_EQ(lines[3].x1, rx);  // rise shaft
    EXPECT_EQ(lines[3].y1, ly);
    EXPECT_EQ(lines[3].y2, ry);
    EXPECT_EQ(lines[3].colour, 3);
    // The six lines are the run and rise shafts, each with two barbs, all drawn at width 4.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(lines[i].width, 4);
    EXPECT_EQ(k.GX3, lx);
    EXPECT_EQ(k.GY3, ly);
    EXPECT_EQ(k.X_s, c.run);
    EXPECT_EQ(k.Y_s, c.rise);
    auto texts = Texts();
    ASSERT_FALSE(texts.empty());
    // The run label's left edge sits 14 left of the shaft's middle: for 300..420 that is 360 - 14
    // = 346.
    EXPECT_EQ(texts.front().x1, (lx + rx) / 2 - 14);
    EXPECT_EQ(texts.front().y1, c.runLabelY);
    EXPECT_EQ(texts.front().colour, 7);
    EXPECT_EQ(texts.back().x1 >= rx, true);
    EXPECT_EQ(texts.back().colour, 3);
    EXPECT_EQ(rig.rt.GetDrawWidth(), 4);
    EXPECT_EQ(k.NAGASA, 16);
    EXPECT_EQ(k.CCC2, 3);
  }
  // the rise's number starts on the rise arrow, its top 16 above the rise's middle
  rig.rec.Clear();
  k.GX3 = 300, k.GY3 = 400, k.GX4 = 420, k.GY4 = 160;
  k.DrawSlopeTriangle();
  EXPECT_EQ(Texts().back().x1, 420);
  EXPECT_EQ(Texts().back().y1, 264);

  rig.rec.Clear();
  // HYOUJI_s "nn" suppresses the numbers, but Y_s is still computed.
  k.GX3 = 300, k.GY3 = 400, k.GX4 = 420, k.GY4 = 160, k.HYOUJI_s = "nn";
  k.DrawSlopeTriangle();
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(k.Y_s, "8");

  // half a cell each way: only the rise is written with a 0 before its point
  k.GX3 = 300, k.GY3 = 400, k.GX4 = 315, k.GY4 = 385;
  k.DrawSlopeTriangle();
  EXPECT_EQ(k.X_s, ".5");
  EXPECT_EQ(k.Y_s, "0.5");
}

// Dots of radius 0.5 and painted polygons, as the page shows them at scale 1.
class CanvasFigureTest : public LessonTest {
 protected:
  // The true argument gives this fixture a canvas, rig.canvas, whose pixels can be read.
  CanvasFigureTest() : LessonTest(true) {}
  // Rows are Stride bytes apart with 4 bytes per pixel, stored as blue, green, red, so the bytes
  // are reordered into an Rgb.
  plat::Rgb Pixel(int x, int y) {
    const unsigned char* p = rig.canvas->Pixels() + y * rig.canvas->Stride() + x * 4;
    return {p[2], p[1], p[0]};
  }
  // Darkest green channel around (x, y): ink of colours 9 (purple) and 3 (blue) has none.
  int InkAround(float x, float y) {
    // Scans the 3 x 3 block so that a dot whose centre falls between pixels is still found. A
    // result of 255 means every sampled pixel had a full green channel.
    int least = 255;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) least = std::min<int>(least, Pixel(static_cast<int>(x) + dx, static_cast<int>(y) + dy).g);
    return least;
  }
};

// With TAKASA 3, HOUKOU -1 and HABA 10 over the 200-long chord, the arc is 19 discs. Each disc
// must leave green below 190 somewhere near its centre.
TEST_F(CanvasFigureTest, ArcDotsShowInThePage) {
  rig.rt.Cls();
  k.ZX0 = 300, k.ZY0 = 300, k.ZX1 = 500, k.ZY1 = 300, k.TAKASA = 3, k.HOUKOU = -1, k.HABA = 10, k.CCC2 = 9;
  k.DrawDottedArc();
  auto dots = Ops(DrawOp::kDisc);
  ASSERT_EQ(dots.size(), 19u);
  for (auto& d : dots) EXPECT_LT(InkAround(d.x1, d.y1), 190) << d.x1 << "," << d.y1;
  EXPECT_EQ(InkAround(400, 290), 255);  // nothing between the arc and the segment
}

// The first Connect call paints the triangle's inside with palette entry 13 and leaves the outside
// white. The second call, on three collinear points, paints nothing beside the line.
TEST_F(CanvasFigureTest, PaintedPolygonFillsInsideAndADegenerateOnePaintsNothing) {
  rig.rt.Cls();
  rig.rt.SetDrawWidth(1);
  rig.rt.Connect({{100, 100}, {300, 100}, {200, 250}}, 0, 13);
  const plat::Rgb inside = Pixel(200, 150);
  EXPECT_EQ(inside.r, plat::kPalette[13].r);
  EXPECT_EQ(inside.g, plat::kPalette[13].g);
  EXPECT_EQ(inside.b, plat::kPalette[13].b);
  EXPECT_EQ(Pixel(100, 240).g, 255);  // outside it
  rig.rt.Connect({{400, 100}, {500, 200}, {600, 300}}, 13, 13);
  EXPECT_EQ(Pixel(520, 150).g, 255);  // beside the line of three points: no paint
}

// Composes a page from many routines and saves it as figures-demo.png. The slope triangle between
// (-4, 0) and (4, 4) leaves a run of 8 and a rise of 4 in X_s and Y_s.
TEST_F(CanvasFigureTest, DemoPage) {
  rig.rt.Cls();
  // a plane with grid and numbers, a labelled line and two labelled points on it
  k.GGX = 760, k.GGY = 40, k.AA1 = -10, k.AA2 = 10, k.BB1 = -10, k.BB2 = 10, k.SIZE = 30, k.CCC2 = 1;
  k.DrawCoordinatePlane();
  k.IROIRO = 3, k.AA = 0.5f, k.BB = 2, k.CCC3 = 3, k.AAA_s = "①", k.KASANARIX = -40, k.KASANARIY = -50;
  k.PlotGraph();
  k.XG = -4, k.YG = 0, k.R = 8, k.CCC3 = 3, k.AAA_s = "(-4,0)", k.KASANARIX = -150, k.KASANARIY = 10;
  k.PlotPoint();
  // PlotPoint leaves the point's page position in GX and GY. These are copied to become the slope
  // triangle's two ends.
  k.GX3 = k.GX, k.GY3 = k.GY;
  k.XG = 4, k.YG = 4, k.R = 8, k.CCC3 = 5, k.AAA_s = "(4,4)", k.KASANARIX = -140, k.KASANARIY = -10;
  k.PlotPoint();
  k.GX4 = k.GX, k.GY4 = k.GY;
  k.HYOUJI_s = "yy";
  k.DrawSlopeTriangle();
  // The slope triangle leaves the pen at width 4, so it is set back to 3 before the rectangle is
  // drawn.
  rig.rt.SetDrawWidth(3);

  // a rectangle with lettered vertices and a labelled arc over two of its sides
  k.G_a.Dim(4, 2);
  k.G_a(1, 1) = 120, k.G_a(1, 2) = 120, k.G_a(2, 1) = 120, k.G_a(2, 2) = 330;
  k.G_a(3, 1) = 480, k.G_a(3, 2) = 330, k.G_a(4, 1) = 480, k.G_a(4, 2) = 120;
  k.KAKU = 4, k.SIZE1 = 5, k.CCC2 = 0, k.CCC1 = 3, k.AAA_s = "A", k.NAGASA = 0;
  k.DrawPolygon();
  k.ZX0 = 120, k.ZY0 = 120, k.ZX1 = 480, k.ZY1 = 120, k.TAKASA = 3, k.HOUKOU = -1, k.HABA = 3;
  k.CCC2 = 9, k.CCC1 = 9, k.AAA_s = "12";
  k.DrawDottedArc();
  k.ZX0 = 120, k.ZY0 = 330, k.ZX1 = 480, k.ZY1 = 330, k.TAKASA = 3, k.HOUKOU = 1, k.HABA = 3;
  k.CCC2 = 11, k.CCC1 = 7, k.AAA_s = "ﾀ1/2ﾀx";
  k.DrawDottedArc();

  // a system of two equations grouped by a brace
  k.X = 100, k.Y = 520, k.HABA = 110, k.CCC1 = 0;
  k.DrawBrace();
  k.CCC1 = 3, k.X = 150, k.Y = 530, k.AA_s = "2x+y=7";
  k.DrawFormula();
  k.X = 150, k.Y = 580, k.AA_s = "x-y=2";
  k.DrawFormula();

  ASSERT_TRUE(rig.canvas->WritePng(testing_harness::OutputPath("figures-demo.png")));
  EXPECT_EQ(k.X_s, "8");
  EXPECT_EQ(k.Y_s, "4");
}

}  // namespace

/*
 * Tests the coordinate-plane routines of the lesson object k against the drawing operations the
 * rig records. DrawCoordinatePlane reads the corner, ranges, cell size, scales and grid flags set
 * on k, leaves the frame and origin in k, and draws grid, axes and numbers. PlotGraph, PlotPoint
 * and DrawScaleNumbers then map values through that frame, so each test draws or sets the plane
 * before calling them. rig.rec.Clear() between steps keeps only the operations of the step under
 * test. Several calls also reset scale, offset and colour fields of k afterwards, and the tests
 * pin those resets down.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/lesson_rig.h"

using testing_harness::DrawOp;
using testing_harness::LessonTest;

namespace {

// Fixture whose Plane() draws the 20-by-20-cell plane most tests use, plus lookups over the
// recorded text operations.
class PlaneTest : public LessonTest {
 protected:
  // x and y from -10 to 10, 30 units a cell, top-left (520, 30): origin (820, 330).
  void Plane(float grid = 1, float nasi = 0) {
    k.GGX = 520, k.GGY = 30, k.AA1 = -10, k.AA2 = 10, k.BB1 = -10, k.BB2 = 10;
    k.SIZE = 30, k.BAIX = 1, k.BAIY = 1, k.CCC2 = grid, k.NASI = nasi;
    k.DrawCoordinatePlane();
  }
  std::vector<std::string> TextStrings() const {
    std::vector<std::string> out;
    for (auto& t : Texts()) out.push_back(t.text);
    return out;
  }
  // Returns the first recorded text equal to s; a missing text is reported as a non-fatal failure
  // and an empty DrawOp is returned so the test can go on.
  DrawOp FindText(const std::string& s) const {
    auto texts = Texts();
    auto it = std::find_if(texts.begin(), texts.end(), [&](const DrawOp& t) { return t.text == s; });
    EXPECT_NE(it, texts.end()) << s;
    return it == texts.end() ? DrawOp{} : *it;
  }
};

TEST_F(PlaneTest, FrameOriginAndAPoint) {
  Plane();
  EXPECT_EQ(k.GX0, 820);
  EXPECT_EQ(k.GY0, 330);
  EXPECT_EQ(k.GX1, 520);
  EXPECT_EQ(k.GY1, 30);
  EXPECT_EQ(k.GX2, 1120);
  EXPECT_EQ(k.GY2, 630);
  EXPECT_EQ(k.SIZE1, 26);
  // 21 + 21 thin lines, 5 + 5 bold ones, two axes
  auto lines = Ops(DrawOp::kLine);
  EXPECT_EQ(lines.size(), 54u);
  // The bold lines are the ones with width 3 and colour 1: five per direction, at -10, -5, 0, 5
  // and 10.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.width == 3 && l.colour == 1; }), 10);
  // The two axes are recorded last, so the y axis is second from the end.
  const DrawOp& yAxis = lines[lines.size() - 2];
  EXPECT_EQ(yAxis.x1, 820);
  EXPECT_EQ(yAxis.width, 4);

  // numbers under the x axis and left of the y axis, none at 0; the origin's own "0"
  auto texts = TextStrings();
  // Numbers skip 0 on both axes, so the single "0" is the origin's own label, while "-10" appears
  // once per axis.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "0"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "-10"), 2);
  const DrawOp minusTen = FindText("-10");  // the x axis's, drawn first
  // The label is centred on its grid line: 820 - 300 = 520 is the -10 line, and three characters
  // of width 26 shift it left by 39, to 481.
  EXPECT_EQ(minusTen.x1, 820 - 300 - 26 * 3 / 2.0f);
  EXPECT_EQ(minusTen.y1, 330);
  EXPECT_EQ(minusTen.mx, 2);
  EXPECT_EQ(minusTen.font.size, 26);
  const DrawOp x = FindText("x");
  // The x label sits 0.8 of a character left of the frame's right edge and 1.5 characters above
  // the axis: 1120 - 20.8 and 330 - 39.
  EXPECT_EQ(x.x1, 1120 - 0.8f * 26);
  EXPECT_EQ(x.y1, 330 - 1.5f * 26);
  EXPECT_TRUE(x.font.italic);
  // "0" stands one character left of the origin, and "y" half a character (13) above the frame's
  // top.
  EXPECT_EQ(FindText("0").x1, 820 - 26);
  EXPECT_EQ(FindText("y").y1, 30 - 13);

  // After drawing, the pen width is 3 and the font is back to size 16, upright and not bold, so
  // later text does not inherit the size-26 labels.
  EXPECT_EQ(rig.rt.GetDrawWidth(), 3);
  EXPECT_EQ(rig.rt.Font().size, 16);
  EXPECT_FALSE(rig.rt.Font().bold);
  EXPECT_FALSE(rig.rt.Font().italic);
  EXPECT_EQ(rig.rt.Font().face, "ゴシック");

  // With both scales 1, the values 2 and 3 are whole cells: 820 + 2·30 = 880, and 330 - 3·30 = 240
  // because y grows upwards.
  k.XG = 2, k.YG = 3, k.R = 5, k.CCC3 = 5;
  k.PlotPoint();
  EXPECT_EQ(k.GX, 880);
  EXPECT_EQ(k.GY, 240);
}

TEST_F(PlaneTest, AxesOnlyNoNumbersAndDefaultCorner) {
  // A grid flag of 0 leaves only the two axes and the three axis labels.
  Plane(/*grid=*/0);
  EXPECT_EQ(Ops(DrawOp::kLine).size(), 2u);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"x", "0", "y"}));

  rig.rec.Clear();
  // A negative NASI keeps the grid but drops the numbers, and the routine sets NASI back to 0 once
  // drawn.
  Plane(1, /*nasi=*/-1);
  EXPECT_EQ(Ops(DrawOp::kLine).size(), 54u);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"x", "0", "y"}));
  EXPECT_EQ(k.NASI, 0);

  // A corner of (0, 0) gives the frame corner (640, 180) for this plane of 20 by 10 cells.
  k.GGX = 0, k.GGY = 0, k.AA1 = -10, k.AA2 = 10, k.BB1 = -5, k.BB2 = 5, k.CCC2 = 0;
  k.DrawCoordinatePlane();
  EXPECT_EQ(k.GX1, 640);
  EXPECT_EQ(k.GY1, 180);
}

TEST_F(PlaneTest, ScaleNumbersOfAScaledPlane) {
  // x runs 0 to 120 at 10 per cell and y 0 to 8 at 1 per cell, so the plane is 12 by 8 cells of 40
  // with the origin at the bottom-left corner, (720, 470).
  k.GGX = 720, k.GGY = 150, k.AA1 = 0, k.AA2 = 120, k.BAIX = 10, k.BB1 = 0, k.BB2 = 8, k.BAIY = 1;
  k.SIZE = 40, k.CCC2 = 4, k.NASI = -1;
  k.DrawCoordinatePlane();
  EXPECT_EQ(k.AA2, 12);  // now in cells
  EXPECT_EQ(k.GX2, 720 + 480);
  rig.rec.Clear();
  k.DrawScaleNumbers();
  auto texts = Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "50");
  // Each number is centred at 15 per character: "50" at 920 - 30 and "100" at 1120 - 45, 4 below
  // the x axis.
  EXPECT_EQ(texts[0].x1, 720 + 200 - 30);
  EXPECT_EQ(texts[0].y1, 470 + 4);
  EXPECT_EQ(texts[1].text, "100");
  EXPECT_EQ(texts[1].x1, 720 + 400 - 45);
  EXPECT_EQ(texts[2].text, "5");
  EXPECT_EQ(texts[2].x1, 720 - 30);
  // The y number stands 30 left of the y axis and 15 above its line at 470 - 200.
  EXPECT_EQ(texts[2].y1, 470 - 200 - 15);
  EXPECT_EQ(rig.rt.Font().size, 16);
}

// One case: the scale applied after drawing, the expected label, the bold line it stands on, and
// whether a separate "." must be drawn.
struct ScaleCase {
  float bai;
  std::string label;  // of the bold line 5 cells right of the origin (left, when cell is -5)
  int cell;
  bool point;
};

TEST_F(PlaneTest, ScaleNumberDecimalsHaveASeparatePoint) {
  for (const ScaleCase& c : {ScaleCase{0.5f, "25", 5, true}, ScaleCase{0.5f, "-25", -5, true},
                             ScaleCase{0.41f, "2", 5, false}, ScaleCase{2, "10", 5, false}}) {
    SCOPED_TRACE(c.label);
    // An x range of -5 to 5 with a zero-height y range puts the origin at (250, 100), so the x
    // numbers sit at y 104.
    k.GGX = 100, k.GGY = 100, k.AA1 = -5, k.AA2 = 5, k.BB1 = 0, k.BB2 = 0;
    k.BAIX = 1, k.BAIY = 1, k.SIZE = 30, k.CCC2 = 1, k.NASI = -1;
    k.DrawCoordinatePlane();
    rig.rec.Clear();
    // Changing BAIX only after the plane is drawn keeps the same 10-cell plane but relabels it: 5
    // cells at 0.5 is 2.5, written "25" plus a point, while 0.41 gives "2" and 2 gives "10", both
    // with no point.
    k.BAIX = c.bai;
    k.DrawScaleNumbers();
    auto texts = Texts();
    auto label = std::find_if(texts.begin(), texts.end(), [&](auto& t) { return t.text == c.label; });
    ASSERT_NE(label, texts.end());
    const float n = static_cast<float>(c.label.size());
    // Labels are centred at 26 per character, so "25" on the line at 400 starts at 374.
    EXPECT_EQ(label->x1, 250 + 30 * c.cell - 26 * n / 2);
    EXPECT_EQ(label->y1, 104);
    // the point stands after the integer text, which is one character shorter than the label
    const float pointX = label->x1 + 26 * (n - 1) - 6;
    auto point = std::find_if(texts.begin(), texts.end(), [&](auto& t) { return t.text == "." && t.x1 == pointX; });
    // The point is matched by text and exact x, so a point at any other position counts as
    // missing; it sits 4 lower than the label.
    EXPECT_EQ(point != texts.end(), c.point);
    if (c.point && point != texts.end()) {
      EXPECT_EQ(point->y1, 108);
    }
  }
}

// SIZE 45 with 8 by 6 cells gives a 360 by 270 frame from (200, 160) to (560, 430), with the
// origin at the bottom-left, (200, 430).
TEST_F(PlaneTest, GraphPaperSetsTheFrameAndDrawsNothing) {
  k.GGX = 200, k.GGY = 160, k.SIZE = 45, k.YOKO = 8, k.TATE = 6;
  k.DrawGraphPaper();
  EXPECT_EQ(k.GX1, 200);
  EXPECT_EQ(k.GY1, 160);
  EXPECT_EQ(k.GX2, 560);
  EXPECT_EQ(k.GY2, 430);
  EXPECT_EQ(k.GX0, 200);
  EXPECT_EQ(k.GY0, 430);
  EXPECT_TRUE(rig.rec.entries.empty());
}

TEST_F(PlaneTest, LineGraphIsClippedAndLabelledAtItsLastSample) {
  Plane();
  rig.rec.Clear();
  rig.rt.SetDrawWidth(2);
  // KASANARIX and KASANARIY offset the label from the last sample drawn, and a width of 2 is set
  // to check that it is restored.
  k.IROIRO = 3, k.AA = 2, k.BB = 1, k.CCC3 = 3, k.AAA_s = "①", k.KASANARIX = 6, k.KASANARIY = -4;
  k.BAIX = 0, k.BAIY = 0;
  k.PlotGraph();
  auto discs = Ops(DrawOp::kDisc);
  // y = 2x + 1 lies in the frame for x from -5.5 to 4.5: half of the 5001 samples
  EXPECT_NEAR(static_cast<double>(discs.size()), 2500, 2);
  // Samples outside the frame are skipped, not clamped: every disc lies between the frame's top 30
  // and bottom 630.
  for (auto& d : discs) {
    EXPECT_GE(d.y1, 30);
    EXPECT_LE(d.y1, 630);
    EXPECT_EQ(d.r, 1);
    EXPECT_EQ(d.colour, 3);
  }
  const DrawOp& last = discs.back();
  // The last disc is at x = 4.5, where 2·4.5 + 1 = 10 reaches the frame's top: 820 + 135.
  EXPECT_NEAR(last.x1, 820 + 4.5 * 30, 0.5);
  auto label = Texts().at(0);
  EXPECT_EQ(label.text, "①");
  EXPECT_EQ(label.x1, last.x1 + 6);
  EXPECT_EQ(label.y1, last.y1 - 4);
  EXPECT_EQ(label.colour, 3);
  // HABA ends at 5000, the steps between 5001 samples; offsets return to 0, scales of 0 to 1, and
  // CCC1 takes the graph colour, while AAA_s is kept.
  EXPECT_EQ(k.HABA, 5000);
  EXPECT_EQ(k.KASANARIX, 0);
  EXPECT_EQ(k.KASANARIY, 0);
  EXPECT_EQ(k.BAIX, 1);
  EXPECT_EQ(k.BAIY, 1);
  EXPECT_EQ(k.AAA_s, "①");  // left set
  EXPECT_EQ(k.CCC1, 3);
  EXPECT_EQ(rig.rt.GetDrawWidth(), 2);
}

TEST_F(PlaneTest, KindFourGraphs) {
  Plane();
  rig.rec.Clear();
  // x = 3 over the plane's whole height, labelled 10 right of its top end
  k.IROIRO = 4, k.AA = 1, k.BB = 0, k.CC = 3, k.CCC3 = 3, k.AAA_s = "②";
  k.PlotGraph();
  auto lines = Ops(DrawOp::kLine);
  ASSERT_EQ(lines.size(), 1u);
  // x = 3 lies 90 right of the origin, at 910, and is drawn as a single width-5 line from the
  // frame's top to its bottom.
  EXPECT_EQ(lines[0].x1, 910);
  EXPECT_EQ(lines[0].x2, 910);
  EXPECT_EQ(std::min(lines[0].y1, lines[0].y2), 30);
  EXPECT_EQ(std::max(lines[0].y1, lines[0].y2), 630);
  EXPECT_EQ(lines[0].width, 5);
  EXPECT_EQ(Texts().at(0).x1, 920);
  EXPECT_EQ(Texts().at(0).y1, 30);
  EXPECT_EQ(rig.rt.GetDrawWidth(), 3);

  // x + 2y = 4 is rewritten as y = -x/2 + 2
  rig.rec.Clear();
  k.IROIRO = 4, k.AA = 1, k.BB = 2, k.CC = 4, k.AAA_s = "";
  k.PlotGraph();
  // With BB not 0, kind 4 is rewritten in k itself as kind 3, AA becoming -1/2 and BB 4/2; all
  // 5001 samples fall inside the frame because y stays between -3 and 7.
  EXPECT_EQ(k.IROIRO, 3);
  EXPECT_EQ(k.AA, -0.5f);
  EXPECT_EQ(k.BB, 2);
  EXPECT_EQ(Ops(DrawOp::kDisc).size(), 5001u);

  k.IROIRO = 4, k.AA = 0, k.BB = 0, k.CC = 4;
  // AA and BB both 0 give no line and raise plat::Fault.
  EXPECT_THROW(k.PlotGraph(), plat::Fault);
}

TEST_F(PlaneTest, GraphsOfAScaledPlaneSpanItsWholeWidthAndHeight) {
  // x from 0 to 120 in cells of 10, y from 0 to 16 in cells of 2: 12 by 8 cells of 40
  k.GGX = 720, k.GGY = 150, k.AA1 = 0, k.AA2 = 120, k.BAIX = 10, k.BB1 = 0, k.BB2 = 16, k.BAIY = 2;
  k.SIZE = 40, k.CCC2 = 0;
  k.DrawCoordinatePlane();
  // BB2 16 at BAIY 2 is 8 cells of 40, so the origin is at 150 + 320 = 470.
  ASSERT_EQ(k.GY0, 470);
  rig.rec.Clear();
  k.IROIRO = 3, k.AA = 0.1f, k.BB = 1, k.BAIX = 10, k.BAIY = 2, k.CCC3 = 3, k.AAA_s = "";
  k.PlotGraph();
  auto discs = Ops(DrawOp::kDisc);
  ASSERT_EQ(discs.size(), 5001u);
  EXPECT_NEAR(discs.front().x1, 720, 0.01);
  // The first sample, x = 0, has y = 1, half a cell of 40 above the origin: 470 - 20.
  EXPECT_NEAR(discs.front().y1, 470 - 20, 0.01);
  EXPECT_NEAR(discs.back().x1, 1200, 0.5);
  // The last sample, x = 120, is 12 cells right (1200); y = 13 is 6.5 cells up, at 470 - 260.
  EXPECT_NEAR(discs.back().y1, 470 - 40 * 13 / 2, 0.5);

  // x = 60 is 6 cells right of the origin, from the bottom of the plane to its top
  rig.rec.Clear();
  k.IROIRO = 4, k.AA = 1, k.BB = 0, k.CC = 60, k.BAIX = 10, k.BAIY = 2, k.AAA_s = "②";
  k.PlotGraph();
  auto lines = Ops(DrawOp::kLine);
  ASSERT_EQ(lines.size(), 1u);
  // x = 60 is 6 cells of 40 right of 720, at 960; the line spans the frame from 150 to 470, and
  // its label sits 10 to the right at the top.
  EXPECT_EQ(lines[0].x1, 960);
  EXPECT_EQ(std::min(lines[0].y1, lines[0].y2), 150);
  EXPECT_EQ(std::max(lines[0].y1, lines[0].y2), 470);
  EXPECT_EQ(Texts().at(0).x1, 970);
  EXPECT_EQ(Texts().at(0).y1, 150);
}

TEST_F(PlaneTest, GraphOutsideTheFrameLeavesThePenWhereItWas) {
  Plane();
  rig.rec.Clear();
  // X and Y are preset so the test can see whether PlotGraph touches them; y = 50 never enters the
  // frame, so nothing is drawn and both keep their values.
  k.X = 11, k.Y = 22;
  k.IROIRO = 3, k.AA = 0, k.BB = 50, k.AAA_s = "";
  k.PlotGraph();
  EXPECT_TRUE(Ops(DrawOp::kDisc).empty());
  EXPECT_EQ(k.X, 11);
  EXPECT_EQ(k.Y, 22);
}

TEST_F(PlaneTest, PointLabelSitsUpLeftAndScalesReset) {
  Plane();
  rig.rec.Clear();
  // XG 20 at scale 10 and YG 6 at scale 2 are 2 and 3 cells, the same point as in the first test.
  k.XG = 20, k.YG = 6, k.BAIX = 10, k.BAIY = 2, k.R = 6, k.CCC3 = 5, k.AAA_s = "A", k.KASANARIX = 27,
  k.KASANARIY = -5;
  k.PlotPoint();
  EXPECT_EQ(k.GX, 880);
  EXPECT_EQ(k.GY, 240);
  auto disc = Ops(DrawOp::kDisc).at(0);
  EXPECT_EQ(disc.r, 6);
  EXPECT_EQ(disc.colour, 5);
  auto label = Texts().at(0);
  // The label's base position is 20 left of the point and 40 above it, then moved by the offsets
  // 27 and -5.
  EXPECT_EQ(label.x1, 880 - 20 + 27);
  EXPECT_EQ(label.y1, 240 - 40 - 5);
  EXPECT_EQ(label.colour, 5);
  EXPECT_EQ(k.CCC1, 5);
  EXPECT_EQ(k.BAIX, 1);
  EXPECT_EQ(k.BAIY, 1);
  EXPECT_EQ(k.KASANARIX, 0);
  EXPECT_EQ(k.KASANARIY, 0);
  EXPECT_EQ(k.AAA_s, "A");
}

}  // namespace

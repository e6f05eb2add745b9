// Coordinate planes and graph paper, the graph frame they set, and the points and straight-line
// graphs plotted on it. A plane point (x, y) lies at (GX0 + SIZE*x/BAIX, GY0 - SIZE*y/BAIY).
#include <cmath>

#include "toolkit/lesson.h"

namespace kit {

using namespace plat;

namespace {
// For a whole number i, this is true when i is a multiple of 5, including 0 and negatives: for
// -10, 5 * Int(-2) is -10.
bool MultipleOfFive(float i) { return i - 5 * Int(i / 5) == 0; }
}  // namespace

// Takes the ranges AA1 to AA2 and BB1 to BB2 in plane units and divides them by BAIX and BAIY into
// cells, which it leaves in those variables. It places the plane's top-left corner at (GGX, GGY).
// When CCC2 is not 0 it draws a grid, with a heavy line every fifth cell, numbered unless NASI is
// -1. Axes and their letters are drawn after the grid. NASI, CCC1 and AA_s are reset at the end.
void Lesson::DrawCoordinatePlane() {
  const float kept = KeepWidth();
  BAIX = BAIX == 0 ? 1 : std::fabs(BAIX);
  BAIY = BAIY == 0 ? 1 : std::fabs(BAIY);
  // For example, AA1 -10, AA2 10 and BAIX 2 give -5 to 5 cells. With SIZE 30 and GGX 640, that
  // puts GX0 at 790 and GX2 at 940.
  AA1 = Div(AA1, BAIX), AA2 = Div(AA2, BAIX);
  BB1 = Div(BB1, BAIY), BB2 = Div(BB2, BAIY);
  // A zero corner is taken to mean it was never set, and it then defaults to (640, 180).
  if (GGX == 0 && GGY == 0) GGX = 640, GGY = 180;
  GX0 = GGX + SIZE * std::fabs(AA1);
  GY0 = GGY + SIZE * BB2;
  GX1 = GGX, GY1 = GGY;
  GX2 = GX0 + SIZE * AA2;
  GY2 = GY0 + SIZE * std::fabs(BB1);
  SIZE1 = SIZE < 40 ? 26 : 30;
  rt.SetFontSize(SIZE1);

  if (CCC2 != 0) {
    rt.SetDrawWidth(1);
    for (II = AA1; II <= AA2; ++II) rt.Line(GX0 + SIZE * II - 0.5f, GY1, GX0 + SIZE * II - 0.5f, GY2, 0);
    for (II = BB1; II <= BB2; ++II) rt.Line(GX1, GY0 - SIZE * II - 0.5f, GX2, GY0 - SIZE * II - 0.5f, 0);
    CCC1 = 0;
    for (II = AA1; II <= AA2; ++II) {
      if (!MultipleOfFive(II)) continue;
      rt.SetDrawWidth(3);
      rt.Line(GX0 + SIZE * II, GY1, GX0 + SIZE * II, GY2, 1);
      // The value 0 is skipped on both axes, because the origin's "0" is drawn once by itself
      // below.
      if (II == 0 || NASI == -1) continue;
      NumberText(II);
      // A label's width is estimated as SIZE1 per character, and the label is centred under its
      // heavy line.
      X = GX0 + SIZE * II - SIZE1 * static_cast<float>(KLen(A_s)) / 2, Y = GY0;
      rt.Text(X, Y, A_s, 2, 1, static_cast<int>(CCC1));
    }
    for (II = BB1; II <= BB2; ++II) {
      if (!MultipleOfFive(II)) continue;
      rt.SetDrawWidth(3);
      rt.Line(GX1, GY0 - SIZE * II, GX2, GY0 - SIZE * II, 1);
      if (II == 0 || NASI == -1) continue;
      NumberText(II);
      X = GX0 - SIZE1 * static_cast<float>(KLen(A_s)), Y = GY0 - SIZE * II - SIZE1 / 2 - 4;
      rt.Text(X, Y, A_s, 2, 1, static_cast<int>(CCC1));
    }
  }

  rt.SetDrawWidth(4);
  rt.Line(GX0, GY1, GX0, GY2, 0);
  rt.Line(GX1, GY0, GX2, GY0, 0);
  rt.SetFontBold(true);
  rt.SetFontName(kSerifFace);
  rt.SetFontSize(0.8f * SIZE1);
  rt.SetFontItalic(true);
  rt.Text(GX2 - 0.8f * SIZE1, GY0 - 1.5f * SIZE1, "x", 3, 2, 0);
  rt.SetFontName(kGothicFace);
  rt.SetFontSize(SIZE1);
  rt.SetFontItalic(false);
  rt.Text(GX0 - SIZE1, GY0, "0", 2, 1, 0);
  rt.Text(GX0, GY1 - SIZE1 / 2, "y", 2, 1, 0);
  rt.SetFontBold(false);
  rt.SetFontSize(16);
  RestoreWidth(kept);
  CCC1 = 0;
  AA_s.clear();
  NASI = 0;
}

// Numbers the heavy lines in plane units (cell × BAIX or BAIY) rather than in cells, which allows
// one decimal digit.
void Lesson::DrawScaleNumbers() {
  rt.SetFontSize(SIZE1);
  CCC1 = 0;
  // The label of v in A_s: its integer text, then its first decimal digit unless that is 0
  // (the point between them is drawn on its own). Returns the integer text's length.
  auto label = [&](float v, bool& withPoint) {
    const float mag = std::fabs(v);
    NumberText(Int(mag));
    const std::string intText = (v < 0 ? "-" : "") + A_s;
    // For example, with v = -2.5: mag is 2.5, intText is "-2", and digit is Int(25) - 20 = 5. The
    // label is "-25", and the point is drawn SIZE1 × 2 - 6 from its left edge.
    const float digit = Int(10 * mag) - 10 * Int(mag);
    withPoint = digit != 0;
    if (withPoint) NumberText(digit);
    A_s = withPoint ? intText + A_s : intText;
    return static_cast<float>(KLen(intText));
  };
  bool withPoint = false;
  for (II = AA1; II <= AA2; ++II) {
    if (II == 0 || !MultipleOfFive(II)) continue;
    const float intLen = label(II * BAIX, withPoint);
    X = GX0 + SIZE * II - SIZE1 * static_cast<float>(KLen(A_s)) / 2, Y = GY0 + 4;
    rt.Text(X, Y, A_s, 2, 1, 0);
    if (withPoint) rt.Text(X + SIZE1 * intLen - 6, GY0 + 8, ".", 2, 1, 0);
  }
  for (II = BB1; II <= BB2; ++II) {
    if (II == 0 || !MultipleOfFive(II)) continue;
    const float intLen = label(II * BAIY, withPoint);
    X = GX0 - SIZE1 * static_cast<float>(KLen(A_s)), Y = GY0 - SIZE * II - SIZE1 / 2;
    rt.Text(X, Y, A_s, 2, 1, 0);
    if (withPoint) rt.Text(X + SIZE1 * intLen - 6, Y + 4, ".", 2, 1, 0);
  }
  rt.SetFontSize(16);
}

// Sets the frame only and draws nothing. The frame is YOKO cells wide and TATE cells tall, with
// the origin at its bottom-left corner.
void Lesson::DrawGraphPaper() {
  GX1 = GGX, GY1 = GGY;
  GX2 = GX1 + SIZE * YOKO, GY2 = GY1 + SIZE * TATE;
  GX0 = GX1, GY0 = GY2;
}

// Plots (XG, YG), given in plane units, as a disc of radius R in colour CCC3. Its label AAA_s is
// placed 20 left of and 40 above the disc, plus the KASANARI offsets. The offsets and scales are
// reset afterwards, so each point must set them again.
void Lesson::PlotPoint() {
  if (BAIX == 0) BAIX = 1;
  if (BAIY == 0) BAIY = 1;
  GX = GX0 + Div(SIZE * XG, BAIX);
  GY = GY0 - Div(SIZE * YG, BAIY);
  rt.Disc(GX, GY, R, static_cast<int>(CCC3));
  CCC1 = CCC3;
  X = GX - 20 + KASANARIX, Y = GY - 40 + KASANARIY;
  AA_s = AAA_s;
  DrawFormula();
  KASANARIX = KASANARIY = 0;
  BAIX = BAIY = 1;
}

// With IROIRO 4 the graph is AA x + BB y = CC; with IROIRO 3 it is y = AA x + BB. Any other value
// draws no graph. The label AAA_s is then typeset where the trace or the vertical line left the
// pen.
void Lesson::PlotGraph() {
  const float kept = KeepWidth();
  if (BAIX == 0) BAIX = 1;
  if (BAIY == 0) BAIY = 1;
  if (IROIRO == 4 && BB == 0) {
    CC = Div(CC, AA);
    DrawVerticalLine();
  } else if (IROIRO == 4) {
    // This turns the standard form into slope and intercept, overwriting the caller's AA, BB and
    // IROIRO. For example, 2x + 4y = 8 becomes AA = -0.5 and BB = 2.
    AA = Div(-AA, BB);
    BB = Div(CC, BB);
    IROIRO = 3;
    TraceFunction();
  } else if (IROIRO == 3) {
    TraceFunction();
  }
  CCC1 = CCC3;
  X += KASANARIX, Y += KASANARIY;
  AA_s = AAA_s;
  DrawFormula();
  KASANARIX = KASANARIY = 0;
  BAIX = BAIY = 1;
  RestoreWidth(kept);
}

// Samples 5001 points evenly across the plane's x range. It draws a 1-pixel dot only for those
// whose screen y lies inside the frame, and the pen follows the last dot drawn. HABA is
// overwritten with 5000.
void Lesson::TraceFunction() {
  HABA = 5000;
  // The frame's x range in plane units (the plane left AA1 and AA2 in cells).
  X1 = AA1 * BAIX;
  // For example, AA1 -5 and AA2 5 cells with BAIX 2 give x from -10 to 10 in steps of 0.004.
  P1 = Div(AA2 * BAIX - X1, HABA);
  const int c = static_cast<int>(CCC3);
  for (II = 0; II <= HABA; ++II) {
    Y1 = AA * X1 + BB;
    GX = GX0 + Div(SIZE * X1, BAIX);
    GY = GY0 - Div(SIZE * Y1, BAIY);
    if (GY >= GY1 && GY <= GY2) {
      rt.Disc(GX, GY, 1, c);
      X = GX, Y = GY;
    }
    X1 += P1;
  }
}

// Draws x = CC (in plane units) across the plane's full height at width 5. It leaves the pen 10 to
// the right of the line's top end, where PlotGraph writes the label.
void Lesson::DrawVerticalLine() {
  rt.SetDrawWidth(5);
  X = GX0 + Div(SIZE * CC, BAIX);
  // BB1 and BB2 count cells: the line spans the plane's whole height.
  rt.Line(X, GY0 - SIZE * BB1, X, GY0 - SIZE * BB2, static_cast<int>(CCC3));
  Y = GY0 - SIZE * BB2;
  X += 10;
}

}  // namespace kit

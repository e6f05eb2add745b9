// Polygons with lettered vertices, the brace of a system of equations, arrows, and the slope
// triangle between two plotted points.
#include <cmath>
#include <utility>

#include "toolkit/lesson.h"

namespace kit {

using namespace plat;

// Joins each vertex G(i) to the next and closes the figure by joining vertex KAKU back to vertex
// 1. When AAA_s is set, it labels the vertices with letters. AAA_s is always cleared at the end,
// so the next polygon gets no labels unless AAA_s is set again.
void Lesson::DrawPolygon() {
  const float kept = KeepWidth();
  for (int i = 1; i <= static_cast<int>(KAKU); ++i) {
    const int next = i == static_cast<int>(KAKU) ? 1 : i + 1;
    rt.SetDrawWidth(SIZE1);
    rt.Line(G_a(i, 1), G_a(i, 2), G_a(next, 1), G_a(next, 2), static_cast<int>(CCC2));
  }
  // The label distance is noted here because LabelVerticesByLetter resets NAGASA from it before
  // each vertex. This way every vertex starts from the same distance, whatever PlaceLabel leaves
  // behind.
  labelDistance_ = NAGASA;
  if (!AAA_s.empty()) LabelVerticesByLetter();
  AAA_s.clear();
  RestoreWidth(kept);
}

// Each vertex i goes to PlaceLabel with the two vertices that follow it, wrapping past the end.
// With n = 3 and i = 3, j is 1 and k is 2. Letters run on from the code of AAA_s's first
// character, so "A" gives A, B, C.
void Lesson::LabelVerticesByLetter() {
  const int first = Asc(AAA_s);
  const int n = static_cast<int>(KAKU);
  for (int i = 1; i <= n; ++i) {
    int j = i + 1, k = i + 2;
    if (j > n) j -= n;
    if (k > n) k -= n;
    ZX0 = G_a(i, 1), ZY0 = G_a(i, 2);
    ZX1 = G_a(j, 1), ZY1 = G_a(j, 2);
    ZX2 = G_a(k, 1), ZY2 = G_a(k, 2);
    ITI = -1;
    NAGASA = labelDistance_;
    AAA_s = Chr(first + i - 1);
    PlaceLabel();
  }
}

// Draws a left brace HABA tall at the pen, as seven joined points in colour CCC1. Its point
// reaches in to X + 8 at the middle height m; with HABA 105, m = Y + 50.
void Lesson::DrawBrace() {
  const float kept = KeepWidth();
  rt.SetDrawWidth(5);
  const float m = Y + (HABA - 5) / 2;
  X1 = X + 35, X2 = X + 23, X3 = X + 8, X4 = X + 35;
  Y1 = Y + 5, Y2 = Y + 8, Y3 = m - 7, Y4 = m, Y5 = m + 7, Y6 = Y + HABA - 13, Y7 = Y + HABA - 10;
  rt.Connect({{X1, Y1}, {X2, Y2}, {X2, Y3}, {X3, Y4}, {X2, Y5}, {X2, Y6}, {X4, Y7}}, static_cast<int>(CCC1),
             std::nullopt);
  RestoreWidth(kept);
}

// The head's two strokes start NAGASA back from the tip along the shaft, set NAGASA / 2 out on
// either side through the unit normal (-uy, ux).
void Lesson::DrawArrow() {
  const int c = static_cast<int>(CCC2);
  rt.Line(ZX0, ZY0, ZX, ZY, c);
  const float len = std::sqrt((ZX - ZX0) * (ZX - ZX0) + (ZY - ZY0) * (ZY - ZY0));
  const float ux = Div(ZX - ZX0, len), uy = Div(ZY - ZY0, len);
  const float ex = ZX - NAGASA * ux, ey = ZY - NAGASA * uy;
  ZX1 = ex - NAGASA / 2 * uy, ZY1 = ey + NAGASA / 2 * ux;
  ZX2 = ex + NAGASA / 2 * uy, ZY2 = ey - NAGASA / 2 * ux;
  rt.Line(ZX1, ZY1, ZX, ZY, c);
  rt.Line(ZX2, ZY2, ZX, ZY, c);
  // After the swaps, ZX0 and ZY0 hold the tip, so a following arrow can start where this one
  // ended.
  std::swap(ZX0, ZX);
  std::swap(ZY0, ZY);
}

// Sorts the two points left to right. It then draws the run as a horizontal arrow in colour 7
// along GY3, and the rise as a vertical arrow in colour 3 at GX4. CCC2, NAGASA and the pen width 4
// are left set afterwards.
void Lesson::DrawSlopeTriangle() {
  if (GX3 > GX4) {
    std::swap(GX3, GX4);
    std::swap(GY3, GY4);
  }
  rt.SetDrawWidth(4);
  CCC2 = 7, NAGASA = 16;
  ZX0 = GX3, ZY0 = GY3, ZX = GX4, ZY = GY3;
  DrawArrow();
  CCC2 = 3, NAGASA = 16;
  ZX0 = GX4, ZY0 = GY3, ZX = GX4, ZY = GY4;
  DrawArrow();

  // Lengths in cells; a rise below 1 in magnitude is written with its 0 (0.5, -0.5).
  NumberText(Div(GX4 - GX3, SIZE));
  X_s = A_s;
  // Screen y grows downward, so GY3 - GY4 is positive for a rise. With SIZE 30 and points 60 apart
  // vertically, the rise text is "2".
  NumberText(Div(GY3 - GY4, SIZE));
  if (A_s.rfind(".", 0) == 0) A_s = "0" + A_s;
  else if (A_s.rfind("-.", 0) == 0) A_s = "-0" + A_s.substr(1);
  Y_s = A_s;
  // The first character of HYOUJI_s turns on the run's label, and the second turns on the rise's.
  if (KLeft(HYOUJI_s, 1) == "y") LabelRun();
  if (KMid(HYOUJI_s, 2, 1) == "y") LabelRise();
}

void Lesson::LabelRun() {
  CCC1 = 7;
  X = (GX3 + GX4) / 2 - 14;
  // When the first point lies lower on the screen, the run label is lifted 44 above the horizontal
  // leg.
  Y = GY3 > GY4 ? GY3 - 44 : GY3;
  AA_s = X_s;
  DrawFormula();
}

void Lesson::LabelRise() {
  CCC1 = 3;
  X = GX4, Y = (GY3 + GY4) / 2 - 16;
  AA_s = Y_s;
  DrawFormula();
}

}  // namespace kit

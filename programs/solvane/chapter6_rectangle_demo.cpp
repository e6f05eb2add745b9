// Chapter 6, type ②: the rectangle demonstration. P runs from A along AB, BC and CD to D, one
// cell per key, while the triangle APD is repainted; the key 1 ends it.
#include "programs/solvane/solvane.h"

namespace solvane {

using namespace plat;

void Solvane::RectangleDemoSetUp() {
  Erase(0, 0, 1320, 1300);
  XI0 = 40, XI1 = XI0 + 36, YI1 = 30;
  rt.SetDrawWidth(5);
  CCC1 = 0;
  X = XI1, Y = YI1;
  AA_s = "長方形ABCDで、点PはAを出発して、辺B,Cを通ってDまで動きます。";
  DrawFormula();
  YI1 += 50;
  X = XI1, Y = YI1;
  AA_s = "点PがAからxcm動いたときの△APDの面積をycm^2とします。";
  DrawFormula();
  // The frame of an 8 by 6 rectangle of 45-unit cells; no grid.
  GGX = 200, GGY = YI1 + 100;
  YOKO = 8, TATE = 6, SIZE = 45, CCC2 = 15;
  DrawGraphPaper();
  RectangleDemo();
}

// The figure box reaches 66 below BC, where P's letter ends while P is on BC (18 below it, 48
// high).
void Solvane::EraseRectangleFigure() { Erase(GX1 - 100, GY1 - 50, GX2 + 100, GY2 + 66); }

// The rectangle lettered A to D, the painted triangle APD, and P with its letter.
void Solvane::RectangleFigure() {
  CCC2 = 0, KAKU = 4, SIZE1 = 5, CCC1 = 0;
  AAA_s = "A";
  DrawPolygon();
  rt.SetDrawWidth(7);
  rt.Connect({{X_a(1), Y_a(1)}, {X_a(5), Y_a(5)}, {X_a(4), Y_a(4)}, {X_a(1), Y_a(1)}}, 0, 13);
  rt.Disc(X_a(5), Y_a(5), 6, 3);
  CCC1 = 3;
  X = X_a(5) + PPX, Y = Y_a(5) + PPY;
  AA_s = "P";
  DrawFormula();
}

// P four cells below A, the arc of x from A to P and the area y inside the triangle.
void Solvane::RectangleStill() {
  X_a(5) = X_a(1), Y_a(5) = Y_a(1) + 4 * SIZE;
  PPX = -35, PPY = -22;
  RectangleFigure();
  ZX0 = X_a(1), ZY0 = Y_a(1), ZX1 = X_a(5), ZY1 = Y_a(5);
  CCC1 = 7, CCC2 = 7;
  HOUKOU = 1, HABA = 10, TAKASA = 20;
  AAA_s = "xcm";
  DrawDottedArc();
  CCC1 = 7;
  X = X_a(1) + 50, Y = Y_a(1) + 40;
  AA_s = "ycm^2";
  DrawFormula();
}

void Solvane::RectangleDemo() {
  // A, B, C, D in cells of the frame.
  const float cells[4][2] = {{0, 6}, {0, 0}, {8, 0}, {8, 6}};
  for (int i = 1; i <= 4; ++i) {
    X_a(i) = GX0 + SIZE * cells[i - 1][0];
    Y_a(i) = GY0 - SIZE * cells[i - 1][1];
    G_a(i, 1) = X_a(i), G_a(i, 2) = Y_a(i);
  }
  RectangleStill();
  WaitAnyKey();
  EraseRectangleFigure();

  X_a(5) = X_a(2), Y_a(5) = Y_a(1);
  PP = 0;
  // Its own key loop, not a worked-example loop: 1 ends it, any other key moves P one step.
  AINP = 5;
  while (AINP != 1) {
    // P's letter: left of P on AB, below it on BC, right of it on CD.
    if (PP <= 6) PPX = -45, PPY = -22;
    else if (PP <= 14) PPX = -14, PPY = 18;
    else PPX = 18, PPY = -22;
    RectangleFigure();
    AA_s = "1で次へ:他のキーで動く";
    ShowBannerWait();
    if (I_s == "1") AINP = 1;
    else EraseRectangleFigure();
    PP = PP + 1;
    if (PP > 20) PP = 0;
    if (PP <= 6) {
      X_a(5) = X_a(1), Y_a(5) = Y_a(1) + SIZE * PP;
    } else if (PP <= 14) {
      X_a(5) = X_a(2) + SIZE * (PP - 6), Y_a(5) = Y_a(2);
    } else {
      X_a(5) = X_a(3), Y_a(5) = Y_a(4) + SIZE * (20 - PP);
    }
  }
  EraseRectangleFigure();
  RectangleStill();
}

}  // namespace solvane

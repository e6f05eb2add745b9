// Chapter 6, types ③ to ⑤: the area y of triangle APD as an expression in x, and the domain of
// x, with P on AB, on BC or on CD of a random rectangle ABCD.
#include "programs/solvane/solvane.h"

namespace solvane {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

namespace {

// Per side (1 AB, 2 BC, 3 CD): the heading, and the offset of P's letter from P.
struct Side {
  // Text that runs across the top of the worked example for this side.
  const char* heading;
  // Offset of the letter P from P's screen position, in screen units.
  float letterX, letterY;
};

// Indexed by side − 1 throughout, so side must be 1, 2 or 3.
const Side kSides[3] = {
    {"点PがAB上のとき、yをxの式で表し、xの変域も求めよう。", -45, -22},
    {"点PがBC上のとき、yをxの式で表し、xの変域も求めよう。", -45, 0},
    {"点PがCD上のとき、yをxの式で表し、xの変域も求めよう。", 10, -22},
};

// Texts: 1 T$(1), 2 T$(2), 3 T$(3), 4 T$(4), 5 T$(5), 6 T$(14), 7 X$(2), 8 F$(1), 9 F$(2).
const StepTable kOnAB = {
    {false, "y=ﾀ1/2ﾀ*{2}*x", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {true, "y={7}x", 5, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {true, "({8}≦x≦{9})", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

const StepTable kOnBC = {
    {false, "y=ﾀ1/2ﾀ*{2}*{1}", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {true, "y={7}", 5, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {true, "({8}≦x≦{9})", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

const StepTable kOnCDFirst = {
    {false, "y=ﾀ1/2ﾀ*{2}*({3}-x)", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
};

const StepTable kOnCDFactor = {
    {false, "={4}({3}-x)", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

const StepTable kOnCDLast = {
    {true, "={5}-{6}x", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "y=-{6}x+{5}", 5, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {true, "({8}≦x≦{9})", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

}  // namespace

// Chooses AB = T(1) (3 to 5) and AD = T(2), then derives the domain F(1)..F(2) of x and the area
// terms for the given side; base AD makes y = ½·AD·height.
void Solvane::AreaNumbers(int side) {
  T_a(1) = Int(Rnd() * 3 + 3);
  // On CD, T(2) is even (2, 4, 6 or 8), so T(4) = AD/2 below is a whole number.
  T_a(2) = side == 3 ? 2 * Int(Rnd() * 4 + 1) : Int(Rnd() * 5 + 4);
  if (side == 1) {
    F_a(1) = 0, F_a(2) = T_a(1);
    T_a(3) = T_a(2);
  } else if (side == 2) {
    F_a(1) = T_a(1), F_a(2) = T_a(1) + T_a(2);
    // On BC, the height is AB for the whole side, so the area is the constant AB·AD/2.
    T_a(3) = T_a(1) * T_a(2);
  } else {
    F_a(1) = T_a(1) + T_a(2), F_a(2) = 2 * T_a(1) + T_a(2);
    // On CD, P ends at D after AB+BC+CD = 2·AB+AD, so PD = T(3) − x; e.g. AB=3, AD=4 gives
    // T(3)=10, T(4)=2, T(5)=20, y = −2x+20 for 7≦x≦10.
    T_a(3) = 2 * T_a(1) + T_a(2);
    T_a(4) = Div(T_a(2), 2);
    T_a(5) = T_a(4) * T_a(3);
  }
  if (side != 3) {
    // Halves AD or AB·AD into X$(2) as a reduced fraction, since an odd product leaves a half.
    DS = T_a(3), DB = 2;
    ReduceFraction();
    X_sa(2) = A2_s;
  }
  RefreshNumberTexts();
  // A factor of 1 is left blank so the step reads "−x" rather than "−1x".
  if (side == 3) T_sa(14) = T_a(4) == 1 ? "" : T_sa(4);
}

// The rectangle with P on its side, the painted triangle APD and the two dimension arcs.
void Solvane::AreaFigure(int side) {
  GGX = XI0 + 200, GGY = YI1 + 50;
  // Graph paper is one cell wider and taller than the rectangle.
  YOKO = T_a(2) + 1, TATE = T_a(1) + 1, SIZE = 60, CCC2 = 15;
  DrawGraphPaper();
  // P's cell on each side: one up AB, three along BC, one down CD.
  const float p[3][2] = {{0, 1}, {3, 0}, {T_a(2), 1}};
  const float cells[5][2] = {{0, T_a(1)}, {0, 0}, {T_a(2), 0}, {T_a(2), T_a(1)}, {p[side - 1][0], p[side - 1][1]}};
  for (int i = 1; i <= 5; ++i) {
    X_a(i) = cells[i - 1][0], Y_a(i) = cells[i - 1][1];
    // Converts cells to screen positions; cell y grows upward from GY0.
    X_a(i) = GX0 + SIZE * X_a(i), Y_a(i) = GY0 - SIZE * Y_a(i);
    // Only corners A to D go to G for the four-sided polygon; entry 5 is P.
    if (i <= 4) G_a(i, 1) = X_a(i), G_a(i, 2) = Y_a(i);
  }

  CCC2 = 0, KAKU = 4, SIZE1 = 5, CCC1 = 0;
  AAA_s = "A";
  DrawPolygon();
  // Outlines triangle A, P, D, closing back at A.
  rt.Connect({{X_a(1), Y_a(1)}, {X_a(5), Y_a(5)}, {X_a(4), Y_a(4)}, {X_a(1), Y_a(1)}}, 0, 13);
  rt.Disc(X_a(5), Y_a(5), 6, 3);
  CCC1 = 3;
  X = X_a(5) + kSides[side - 1].letterX, Y = Y_a(5) + kSides[side - 1].letterY;
  AA_s = "P";
  DrawFormula();

  auto arc = [this](int from, int to, float bulge, const std::string& label) {
    ZX0 = X_a(from), ZY0 = Y_a(from), ZX1 = X_a(to), ZY1 = Y_a(to);
    CCC1 = 3, CCC2 = 3;
    HOUKOU = bulge, HABA = 5, TAKASA = 20;
    AAAX = 0, AAAY = 0;
    AAA_s = label;
    DrawDottedArc();
  };
  arc(1, 4, -1, T_sa(2) + "cm");
  // The AB-length arc goes on CD unless P is on CD, where it moves to AB.
  if (side == 3) arc(1, 2, -1, T_sa(1) + "cm");
  else arc(3, 4, 1, T_sa(1) + "cm");
}

// Draws one worked example per pass: heading, figure, P's path, then the steps for the chosen
// side.
void Solvane::AreaOnSide(int side) {
  // A path arc of P, outside the rectangle.
  auto pathArc = [this](int from, int to, float step, const std::string& label) {
    ZX0 = X_a(from), ZY0 = Y_a(from), ZX1 = X_a(to), ZY1 = Y_a(to);
    CCC1 = 7, CCC2 = 7;
    HOUKOU = 1, HABA = step, TAKASA = 20;
    AAA_s = label;
    DrawDottedArc();
  };
  auto area = [this](float x, float y) {
    CCC1 = 7;
    X = x, Y = y;
    AA_s = "ycm^2";
    DrawFormula();
  };
  RunWorkedExamples([&] {
    Erase(0, 0, 1320, 1300);
    AreaNumbers(side);
    XI0 = 40, XI1 = 40, YI1 = 30;
    rt.SetDrawWidth(5);
    CCC1 = 0;
    X = XI1, Y = YI1;
    AA_s = kSides[side - 1].heading;
    DrawFormula();
    AreaFigure(side);

    const std::vector<std::string> texts = {T_sa(1), T_sa(2), T_sa(3), T_sa(4), T_sa(5),
                                            T_sa(14), X_sa(2), F_sa(1), F_sa(2)};
    WaitAnyKey();
    if (side == 1) {
      area(X_a(1) + 30, Y_a(1) + 30);
      pathArc(1, 5, 5, "xcm");
      WaitAnyKey();
      // The steps start at GX1, GY2 as left by the figure.
      XI1 = GX1, YI1 = GY2;
      DrawSteps(kOnAB, texts);
    } else if (side == 2) {
      area(X_a(5) - 54, Y_a(1) + 40);
      pathArc(1, 2, 5, "");
      pathArc(2, 5, 5, "xcm");
      WaitAnyKey();
      YI1 = GY2;
      DrawSteps(kOnBC, texts);
    } else {
      area((X_a(1) + X_a(4)) / 2, Y_a(1) + 20);
      pathArc(1, 2, 5, "");
      pathArc(2, 3, 4, "");
      pathArc(3, 5, 15, "xcm");
      // The length PD.
      WaitAnyKey();
      ZX0 = X_a(5), ZY0 = Y_a(5), ZX1 = X_a(4), ZY1 = Y_a(4);
      CCC1 = 3, CCC2 = 3;
      HOUKOU = 1, HABA = 8, TAKASA = 20;
      AAA_s = T_sa(3) + "-x";
      DrawDottedArc();
      WaitAnyKey();
      XI1 = GX1, YI1 = GY2;
      DrawSteps(kOnCDFirst, texts);
      WaitAnyKey();
      // The factored line is skipped when the factor is 1, as "=1(…)" would add nothing.
      if (T_a(4) != 1) DrawSteps(kOnCDFactor, texts);
      DrawSteps(kOnCDLast, texts);
    }
  });
}

}  // namespace solvane

// Chapter 4, types ④ and ⑤: the graph of ax+by=c through its two intercepts, and the graphs of
// an equation in y alone (a horizontal line) and in x alone (a vertical line).
#include "programs/solvane/solvane.h"

namespace solvane {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

namespace {

// X$() of type ④: 1 A, 2 B, 3 c, 4 b, 5 p, 6 q.
const StepTable kInterceptQuestion = {
    {false, "Q", 3, Ref::XI0, 0, Ref::Abs, 30, Copy::XY},
    {false, " 次の方程式のグラフを", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "2点を求めてかきなさい。", 0, Ref::Abs, 104, Ref::Abs, 80, Copy::XY},
    {false, "{1}x{2}y={3}", 3, Ref::Abs, 120, Ref::Abs, 140, Copy::XY},
};

// Setting x to 0 leaves b·y = c, so y = q; the point (0, q) is the y intercept. Its rows sit at
// fixed heights 190 to 290.
const StepTable kYIntercept = {
    {true, "x=0 を代入すると、", 0, Ref::XI1, 0, Ref::Abs, 190, Copy::XY},
    {true, "{4}y={3}", 0, Ref::XI1, 0, Ref::Abs, 240, Copy::XY},
    {true, "y={6}", 0, Ref::XI2, 50, Ref::YI1, 0, Copy::XY},
    {true, "点(0,{6})を通る。", 3, Ref::XI1, 0, Ref::Abs, 290, Copy::XY},
};

// Setting y to 0 leaves A·x = c, so x = p; the point (p, 0) is the x intercept. Its rows sit at
// fixed heights 340 to 440.
const StepTable kXIntercept = {
    {true, "y=0 を代入すると、", 0, Ref::XI1, 0, Ref::Abs, 340, Copy::XY},
    {true, "{1}x={3}", 0, Ref::XI1, 0, Ref::Abs, 390, Copy::XY},
    {true, "x={5}", 0, Ref::XI2, 50, Ref::YI1, 0, Copy::XY},
    {true, "点({5},0)を通る。", 3, Ref::XI1, 0, Ref::Abs, 440, Copy::XY},
};

// X$() of type ⑤: 1 b, 2 h·b, 3 h, 4 a, 5 E, 6 v·a, 7 v.
const StepTable kLevelQuestion = {
    {false, "Q", 3, Ref::XI0, 0, Ref::Abs, 30, Copy::XY},
    {false, " 次の方程式のグラフをかきなさい。", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "①", 7, Ref::XI0, 0, Ref::Abs, 90, Copy::XY},
    {false, "{1}y={2}", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "  ② ", 7, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "{4}x{5}=0", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

// Equation ① is b·y = h·b, so y = h, a horizontal line. {3} is h.
const StepTable kHorizontalSteps = {
    {true, "①", 7, Ref::XI0, 0, Ref::Abs, 160, Copy::XY},
    {false, "{1}y={2}", 0, Ref::XI1, 0, Ref::Abs, 160, Copy::XY},
    {true, "y={3}", 3, Ref::XI1, 0, Ref::Abs, 210, Copy::XY},
};

// Equation ② is a·x + E = 0 with E = -v·a, so a·x = v·a and x = v, a vertical line.
const StepTable kVerticalSteps = {
    {true, "②", 7, Ref::XI0, 0, Ref::Abs, 280, Copy::XY},
    {false, "{4}x{5}=0", 0, Ref::XI1, 0, Ref::Abs, 280, Copy::XY},
    {true, "{4}x={6}", 0, Ref::XI1, 0, Ref::Abs, 330, Copy::XY},
    {true, "x={7}", 3, Ref::XI1, 0, Ref::Abs, 380, Copy::XY},
};

// The texts X$(1) to X$(n) in order, so {k} in a step table stands for X$(k).
std::vector<std::string> Texts(Solvane& s, int n) {
  std::vector<std::string> texts;
  for (int i = 1; i <= n; ++i) texts.push_back(s.X_sa(i));
  return texts;
}

}  // namespace

// The text origin (XI0, 30) is kept in U(31), V(31), and each question restores its pen from
// there.
void Solvane::StartPlaneType(float xi1) {
  Erase(0, 0, 1320, 1300);
  XI0 = 40;
  rt.SetDrawWidth(5);
  U_a(31) = XI0, V_a(31) = 30;
  XI1 = xi1;
}

// A plane of -10 to 10 on both axes at 25 units a cell, with `grid` as the grid colour.
void Solvane::DrawPlaneOfTwenty(float ggx, float ggy, float grid) {
  GGX = ggx, GGY = ggy, SIZE = 25;
  AA1 = -10, AA2 = 10, BB1 = -10, BB2 = 10;
  BAIX = 1, BAIY = 1;
  CCC2 = grid, NASI = 0;
  DrawCoordinatePlane();
}

// C is built as S·B·A, so it is a multiple of both A and B and both intercepts are whole. For
// example, A = 3, S = -1 and B = 4 give C = -12, p = -4 and q = -3. B is never 0 or ±1, since its
// size is drawn from 2 upwards.
void Solvane::MakeInterceptNumbers() {
  T_a(kIcA) = Int(Rnd() * 9 + 1);
  T_a(kIcS) = Int(Rnd() * 2) == 0 ? -1 : 1;
  T_a(kIcB) = Int(Rnd() * 8 + 2);
  if (Int(Rnd() * 2) == 0) T_a(kIcB) = -T_a(kIcB);
  T_a(kIcC) = T_a(kIcS) * T_a(kIcB) * T_a(kIcA);
  T_a(kIcP) = Div(T_a(kIcC), T_a(kIcA));
  T_a(kIcQ) = Div(T_a(kIcC), T_a(kIcB));
  X_sa(1) = T_a(kIcA) == 1 ? "" : NumberTextOf(T_a(kIcA));
  X_sa(2) = SignedText(T_a(kIcB));
  X_sa(3) = NumberTextOf(T_a(kIcC));
  X_sa(4) = NumberTextOf(T_a(kIcB));
  X_sa(5) = NumberTextOf(T_a(kIcP));
  X_sa(6) = NumberTextOf(T_a(kIcQ));
}

void Solvane::GraphFromIntercepts() {
  StartPlaneType(40);
  RunWorkedExamples([&] {
    XI0 = U_a(31), YI1 = V_a(31), XI1 = 40;
    MakeInterceptNumbers();
    Erase(0, 0, 1600, 1800);
    DrawPlaneOfTwenty(646, 100, 14);
    const std::vector<std::string> texts = Texts(*this, 6);
    DrawSteps(kInterceptQuestion, texts);
    DrawSteps(kYIntercept, texts);
    WaitAnyKey();
    // Screen rows grow downward, so the y intercept's disc lies SIZE·q above the origin's row.
    rt.Disc(GX0, GY0 - SIZE * T_a(kIcQ), 8, 5);
    DrawSteps(kXIntercept, texts);
    WaitAnyKey();
    rt.Disc(GX0 + SIZE * T_a(kIcP), GY0, 8, 5);
    WaitAnyKey();
    IROIRO = 3;
    // From A·x + B·y = C the line is y = (-A/B)x + C/B, and its intercept C/B is q.
    AA = Div(-T_a(kIcA), T_a(kIcB));
    BB = T_a(kIcQ);
    CCC3 = 3;
    AAA_s.clear();
    KASANARIX = KASANARIY = 0;
    PlotGraph();
  });
}

void Solvane::MakeLevelLineNumbers() {
  // A whole number from k to n+k-1 in magnitude, negative when its coin shows 0; a zero stays 0.
  auto draw = [this](float n, float k) {
    float v = Int(Rnd() * n + k);
    if (Int(Rnd() * 2) == 0) v = -v;
    return v == 0 ? 0.0f : v;
  };
  // h and v may be 0, which puts line ① on the x axis or line ② on the y axis. The coefficients b
  // and a are never 0.
  T_a(kLvH) = draw(9, 0);
  T_a(kLvB) = draw(4, 2);
  T_a(kLvV) = draw(9, 0);
  T_a(kLvA) = draw(4, 2);
  T_a(kLvHB) = T_a(kLvH) * T_a(kLvB);
  T_a(kLvVA) = T_a(kLvV) * T_a(kLvA);
  // E is stored so that ② reads a·x + E = 0. SignedWithZeroText writes it with its sign, including
  // a zero.
  T_a(kLvE) = -T_a(kLvVA);
  X_sa(1) = NumberTextOf(T_a(kLvB));
  X_sa(2) = NumberTextOf(T_a(kLvHB));
  X_sa(3) = NumberTextOf(T_a(kLvH));
  X_sa(4) = NumberTextOf(T_a(kLvA));
  X_sa(5) = SignedWithZeroText(T_a(kLvE));
  X_sa(6) = NumberTextOf(T_a(kLvVA));
  X_sa(7) = NumberTextOf(T_a(kLvV));
}

void Solvane::LevelLines() {
  StartPlaneType(76);
  RunWorkedExamples([&] {
    XI0 = U_a(31), YI1 = V_a(31), XI1 = 76;
    MakeLevelLineNumbers();
    Erase(0, 0, 1600, 1800);
    DrawPlaneOfTwenty(646, 100, 14);
    const std::vector<std::string> texts = Texts(*this, 7);
    DrawSteps(kLevelQuestion, texts);
    DrawSteps(kHorizontalSteps, texts);
    AAA_s.clear();
    KASANARIX = KASANARIY = 0;

    WaitAnyKey();
    R = 8, CCC3 = 7;
    XG = 0, YG = T_a(kLvH);
    PlotPoint();
    WaitAnyKey();
    IROIRO = 3, AA = 0, BB = T_a(kLvH);
    AAA_s = "①";
    // The ① label is moved 135 left of its anchor; the ② label below is moved 6 right.
    KASANARIX = -135;
    PlotGraph();

    DrawSteps(kVerticalSteps, texts);
    WaitAnyKey();
    R = 8, CCC3 = 3;
    XG = T_a(kLvV), YG = 0;
    AAA_s.clear();
    PlotPoint();
    WaitAnyKey();
    // Unlike line ①, line ② is plotted with IROIRO 4 and CC set to v.
    IROIRO = 4, AA = 1, BB = 0, CC = T_a(kLvV);
    AAA_s = "②";
    KASANARIX = 6;
    PlotGraph();
  });
}

}  // namespace solvane

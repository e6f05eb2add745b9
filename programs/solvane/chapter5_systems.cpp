// Chapter 5: systems of two linear equations and their graphs. Type ① reads the solution of a
// system off the crossing of its lines; type ② finds the crossing of y=m1x+k1 and y=m2x+k2 by
// subtracting one equation from the other in columns.
#include "programs/solvane/solvane.h"

namespace solvane {

using namespace plat;
using kit::Copy;
using kit::PadLeft;
using kit::Ref;
using kit::StepTable;

namespace {

// X$() of type ①: 1 x0, 2 y0, 3 equation ①, 4 equation ②.
const StepTable kSystemQuestion = {
    {false, "Q1 連立方程式の解を、", 0, Ref::Abs, 44, Ref::Abs, 30, Copy::XY},
    {false, "グラフを使って求めなさい。", 0, Ref::XI1, 0, Ref::Abs, 80, Copy::XY},
};

const StepTable kSystemEquations = {
    {false, "{3}", 3, Ref::XI1, 40, Ref::Abs, 130, Copy::XY},
    {false, "{4}", 3, Ref::XI1, 40, Ref::Abs, 180, Copy::XY},
};

const StepTable kSystemCrossing = {
    {true, "交点の座標は、", 3, Ref::XI1, 0, Ref::Abs, 260, Copy::XY},
};

const StepTable kSystemSolution = {
    {true, "({1},{2})", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "だから、解は ", 0, Ref::XI1, 0, Ref::Abs, 330, Copy::XY},
    {false, "x={1},y={2}", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

// X$() of type ②: 1 M1, 2 K1, 3 M2, 4 K2, 5 DM2, 6 DK2, 7 -dk, 8 x0, 9 x0 as a factor, 10 m1,
// 11 m1·x0, 12 y0, 13 the marks of the changed signs.
const StepTable kCrossingQuestion = {
    {false, "Q2　", 7, Ref::XI1, 0, Ref::YI1, 0, Copy::XY},
    {false, "次の2直線の交点の座標を求めなさい。", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "y={1}x{2}…①", 3, Ref::XI1, 0, Ref::Abs, 80, Copy::XY},
    {false, ",", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "y={3}x{4}…②", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "<解答>", 3, Ref::XI1, 0, Ref::Abs, 130, Copy::XY},
    {true, "①-②", 7, Ref::XI1, 0, Ref::Abs, 180, Copy::XY},
};

const StepTable kCrossingMarks = {
    {false, "{13}", 3, Ref::XI1, 0, Ref::Abs, 255, Copy::None},
};

const StepTable kCrossingDifference = {
    {true, "0={5}x{6}", 0, Ref::Abs, 94, Ref::Abs, 330, Copy::XY},
};

const StepTable kCrossingSubstitution = {
    {true, "x={8} を①に代入して", 3, Ref::XI1, 0, Ref::Abs, 430, Copy::XY},
    {true, "y={10}*{9}{2}", 0, Ref::XI1, 0, Ref::Abs, 480, Copy::XY},
    {true, "={11}{2}", 0, Ref::Abs, 67, Ref::Abs, 530, Copy::XY},
    {true, "={12}", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "答 ({8},{12})", 5, Ref::XI2, 60, Ref::YI1, 0, Copy::XY},
};

std::vector<std::string> Texts(Solvane& s, int n) {
  std::vector<std::string> texts;
  for (int i = 1; i <= n; ++i) texts.push_back(s.X_sa(i));
  return texts;
}

// The constant form of v: nothing for 0, "+" in front when positive.
std::string ConstantText(float v) { return v == 0 ? "" : SignedText(v); }

}  // namespace

void Solvane::SystemGraphChapter() {
  RunItemLine("①グラフ→連立解　②グラフの交点　③終了", kit::OnEntry::kNothing, *this,
              {&Solvane::SystemFromGraph, &Solvane::CrossingOfLines});
}

// The crossing point (x0, y0): x0 from 0 to 6 and y0 from 1 to 7 in magnitude, each negative
// when its coin shows 2; a zero stays 0.
void Solvane::DrawCrossingPoint(float& x0, float& y0) {
  auto coin = [this](float& v) {
    if (Int(Rnd() * 2 + 1) == 2) v = v == 0 ? 0.0f : -v;
  };
  x0 = Int(Rnd() * 7 + 0);
  coin(x0);
  y0 = Int(Rnd() * 7 + 1);
  coin(y0);
}

void Solvane::MakeSystemFromPoints() {
  for (;;) {
    DrawCrossingPoint(T_a(kSyX0), T_a(kSyY0));
    const float x0 = T_a(kSyX0), y0 = T_a(kSyY0);
    T_a(kSyX1) = Int(Rnd() * 6 + 2);
    T_a(kSyY1) = Int(Rnd() * 4 + 5);
    T_a(kSyX2) = Int(Rnd() * 5 + 4);
    T_a(kSyY2) = -Int(Rnd() * 5 + 3);
    // Each line through (x0, y0) and its second point.
    auto line = [&](float x, float y, int a, int b, int c) {
      T_a(a) = -(y - y0);
      T_a(b) = x - x0;
      T_a(c) = -x0 * (y - y0) + y0 * (x - x0);
    };
    line(T_a(kSyX1), T_a(kSyY1), kSyA1, kSyB1, kSyC1);
    line(T_a(kSyX2), T_a(kSyY2), kSyA2, kSyB2, kSyC2);
    if (T_a(kSyA1) == 0 || T_a(kSyB1) == 0 || T_a(kSyA2) == 0) continue;
    // Three points on one line give one line twice, and no single solution.
    if (T_a(kSyA1) * T_a(kSyB2) == T_a(kSyA2) * T_a(kSyB1)) continue;
    break;
  }
  X_sa(1) = NumberTextOf(T_a(kSyX0));
  X_sa(2) = NumberTextOf(T_a(kSyY0));
  X_sa(3) = CoefficientText(T_a(kSyA1)) + "x" + SignedCoefficientText(T_a(kSyB1)) + "y=" + NumberTextOf(T_a(kSyC1)) +
            "…①";
  X_sa(4) = CoefficientText(T_a(kSyA2)) + "x" + (T_a(kSyB2) == 0 ? "" : SignedCoefficientText(T_a(kSyB2)) + "y") +
            "=" + NumberTextOf(T_a(kSyC2)) + "…②";
}

void Solvane::SystemFromGraph() {
  Erase(0, 0, 1760, 1300);
  RunWorkedExamples([&] {
    MakeSystemFromPoints();
    Erase(0, 0, 1760, 1800);
    XI1 = 88;
    const std::vector<std::string> texts = Texts(*this, 4);
    DrawSteps(kSystemQuestion, texts);
    X = XI1, Y = 130;
    HABA = 100, CCC1 = 3;
    DrawBrace();
    DrawSteps(kSystemEquations, texts);

    DrawPlaneOfTwenty(680, 50, 1);
    auto line = [this](int a, int b, int c, const char* label) {
      IROIRO = 4;
      AA = T_a(a), BB = T_a(b), CC = T_a(c);
      CCC3 = 3;
      AAA_s = label;
      KASANARIX = KASANARIY = 0;
      PlotGraph();
    };
    line(kSyA1, kSyB1, kSyC1, "①");
    line(kSyA2, kSyB2, kSyC2, "②");

    DrawSteps(kSystemCrossing, texts);
    R = 8, CCC3 = 7;
    XG = T_a(kSyX0), YG = T_a(kSyY0);
    AAA_s.clear();
    PlotPoint();
    DrawSteps(kSystemSolution, texts);
  });
}

void Solvane::MakeCrossingNumbers() {
  auto coin = [this](float& v) {
    if (Int(Rnd() * 2 + 1) == 2) v = -v;
  };
  for (;;) {
    DrawCrossingPoint(T_a(kCrX0), T_a(kCrY0));
    T_a(kCrM1) = Int(Rnd() * 4 + 1);
    coin(T_a(kCrM1));
    T_a(kCrM2) = Int(Rnd() * 4 + 1);
    coin(T_a(kCrM2));
    if (T_a(kCrM1) == T_a(kCrM2)) continue;
    T_a(kCrK1) = T_a(kCrY0) - T_a(kCrM1) * T_a(kCrX0);
    T_a(kCrK2) = T_a(kCrY0) - T_a(kCrM2) * T_a(kCrX0);
    if (T_a(kCrK1) > 10 || T_a(kCrK1) < -10 || T_a(kCrK2) > 10 || T_a(kCrK2) < -10) continue;
    break;
  }
  T_a(kCrDM) = T_a(kCrM1) - T_a(kCrM2);
  T_a(kCrDK) = T_a(kCrK1) - T_a(kCrK2);
  T_a(kCrM1X0) = T_a(kCrM1) * T_a(kCrX0);
  const float x0 = T_a(kCrX0);
  X_sa(1) = CoefficientText(T_a(kCrM1));
  X_sa(2) = ConstantText(T_a(kCrK1));
  X_sa(3) = CoefficientText(T_a(kCrM2));
  X_sa(4) = ConstantText(T_a(kCrK2));
  X_sa(5) = CoefficientText(T_a(kCrDM));
  X_sa(6) = ConstantText(T_a(kCrDK));
  X_sa(7) = NumberTextOf(-T_a(kCrDK));
  X_sa(8) = NumberTextOf(x0);
  X_sa(9) = BracketedText(x0);
  X_sa(10) = NumberTextOf(T_a(kCrM1));
  X_sa(11) = NumberTextOf(T_a(kCrM1X0));
  X_sa(12) = NumberTextOf(T_a(kCrY0));
  X_sa(13) = std::string("+-  ") + (T_a(kCrM2) > 0 ? "-" : "+") + "   " + (T_a(kCrK2) > 0 ? "-" : "+");
}

void Solvane::CrossingOfLines() {
  Erase(0, 0, 1320, 1300);
  rt.SetDrawWidth(5);
  U_a(1) = 40, V_a(1) = 30;
  RunWorkedExamples([&] {
    MakeCrossingNumbers();
    Erase(0, 30, 1600, 1830);
    XI1 = U_a(1), YI1 = V_a(1);
    DrawPlaneOfTwenty(646, 100, 0);
    auto line = [this](int m, int k, int colour, const char* label, float nudge) {
      IROIRO = 3;
      AA = T_a(m), BB = T_a(k);
      CCC3 = static_cast<float>(colour);
      AAA_s = label;
      KASANARIX = 0, KASANARIY = nudge;
      PlotGraph();
    };
    line(kCrM1, kCrK1, 3, "①", 0);
    line(kCrM2, kCrK2, 7, "②", -50);
    DrawSteps(kCrossingQuestion, Texts(*this, 13));

    // The rows line up: every coefficient takes two characters, a one-digit constant three.
    for (int i : {1, 3}) X_sa(i) = PadLeft(X_sa(i), 2);
    for (int i : {2, 4}) {
      if (KLen(X_sa(i)) == 2) X_sa(i) = " " + X_sa(i);
    }
    WaitAnyKey();
    X = XI1, Y = 230;
    A1_s = "y=" + X_sa(1) + "x" + X_sa(2);
    A2_s = "y=" + X_sa(3) + "x" + X_sa(4);
    ENZAN_s = "-";
    TAKASA = 50, CCC1 = 0, CCC2 = 0;
    DrawColumnPair();
    DrawSteps(kCrossingMarks, Texts(*this, 13));

    X_sa(5) = PadLeft(X_sa(5), 2);
    if (KLen(X_sa(6)) == 2) X_sa(6) = " " + X_sa(6);
    DrawSteps(kCrossingDifference, Texts(*this, 13));
    // With dm = 1 the line is already the answer; otherwise the answer follows it.
    const bool unit = T_a(kCrDM) == 1;
    WaitAnyKey();
    X = XI1, Y = 380, CCC1 = unit ? 3 : 0;
    AA_s = X_sa(5) + "x=" + X_sa(7);
    DrawFormula();
    XI2 = X, YI1 = Y;
    WaitAnyKey();
    if (!unit) {
      X = XI2 + 30, Y = YI1, CCC1 = 3;
      AA_s = "  x=" + X_sa(8);
      DrawFormula();
      XI2 = X, YI1 = Y;
    }
    // Steps 7 and 8 use K1 as it was before padding.
    X_sa(2) = ConstantText(T_a(kCrK1));
    DrawSteps(kCrossingSubstitution, Texts(*this, 13));
  });
}

}  // namespace solvane

// Chapter 4, types ② and ③: ax+by=c solved for y in five steps, then its slope and intercept
// (type ②) or its graph from the intercept and a slope triangle (type ③).
#include "programs/solvane/solvane.h"

namespace solvane {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

namespace {

// X$(): 1 A, 2 B, 3 c, 4 b, 5 N, 6 C, 7 M', 8 K', 9 M, 10 K, 11 the type's number, 12 its
// question.
const StepTable kSlopeQuestion = {
    {false, "{11}", 3, Ref::XI0, 0, Ref::Abs, 30, Copy::XY},
    {false, "{12}", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "{1}x{2}y={3}", 3, Ref::XI1, 32, Ref::Abs, 90, Copy::XY},
};

const StepTable kSlopeSteps = {
    {true, "{1}x を移項して", 7, Ref::XI1, 36, Ref::Abs, 140, Copy::XY},
    {false, "{4}y={5}x{6}", 0, Ref::XI1, 0, Ref::Abs, 190, Copy::XY},
    {true, "両辺を{4} でわって", 7, Ref::XI1, 36, Ref::Abs, 250, Copy::XY},
    {false, "ﾀ{4}y/{4}ﾀ=ﾀ{5}x{6}/{4}ﾀ", 0, Ref::XI1, 0, Ref::Abs, 330, Copy::XY},
    {true, "y=ﾀ{5}x/{4}ﾀ+ﾀ{3}/{4}ﾀ", 0, Ref::XI1, 0, Ref::Abs, 410, Copy::XY},
    {true, "y={7}x{8}", 3, Ref::XI1, 0, Ref::Abs, 490, Copy::XY},
    {true, "傾き ", 0, Ref::XI1, 0, Ref::Abs, 570, Copy::XY},
    {false, "{9}", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "切片 ", 0, Ref::XI2, 60, Ref::YI1, 0, Copy::XY},
    {false, "{10}", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

}  // namespace

void Solvane::MakeSlopeFormNumbers(bool graphType) {
  auto coin = [this](float& v) {
    if (Int(Rnd() * 2) == 0) v = -v;
  };
  for (;;) {
    T_a(kSfA) = Int(Rnd() * 9 + 1);
    T_a(kSfB) = Int(Rnd() * 3 + 2);
    coin(T_a(kSfB));
    if (!graphType) {
      T_a(kSfC) = Int(Rnd() * 9 + 1);
      coin(T_a(kSfC));
      break;
    }
    T_a(kSfK) = Int(Rnd() * 6 + 1);
    coin(T_a(kSfK));
    T_a(kSfC) = T_a(kSfK) * T_a(kSfB);
    // Run and rise of the slope in lowest terms; the second point must lie on the plane.
    DS = -T_a(kSfA), DB = T_a(kSfB);
    ReduceFraction();
    T_a(kSfRun) = DB, T_a(kSfRise) = DS;
    const float top = T_a(kSfK) + T_a(kSfRise);
    if (top <= 10 && top >= -10) break;
  }

  const float a = T_a(kSfA), b = T_a(kSfB), c = T_a(kSfC);
  X_sa(1) = a == 1 ? "" : NumberTextOf(a);
  X_sa(2) = SignedText(b);
  X_sa(3) = NumberTextOf(c);
  X_sa(4) = NumberTextOf(b);
  X_sa(5) = CoefficientText(-a);
  X_sa(6) = SignedText(c);
  DS = -a, DB = b;
  ReduceFraction();
  X_sa(9) = A2_s;
  // The slope is 1 when a = -b and -1 when a = b.
  X_sa(7) = a == -b ? "" : a == b ? "-" : X_sa(9);
  if (graphType) {
    X_sa(10) = NumberTextOf(T_a(kSfK));
  } else {
    DS = c, DB = b;
    ReduceFraction();
    X_sa(10) = A2_s;
    T_a(kSfK) = Div(c, b);
  }
  X_sa(8) = (T_a(kSfK) > 0 ? "+" : "") + X_sa(10);
}

void Solvane::SlopeAndIntercept() { SlopeFormQuestion(false); }
void Solvane::GraphFromEquation() { SlopeFormQuestion(true); }

void Solvane::SlopeFormQuestion(bool graphType) {
  StartPlaneType(120);
  auto plane = [this] { DrawPlaneOfTwenty(646, 100, 14); };
  auto graph = [this](int colour) {
    IROIRO = 3;
    AA = Div(-T_a(kSfA), T_a(kSfB));
    BB = T_a(kSfK);
    CCC3 = static_cast<float>(colour);
    AAA_s = X_sa(1) + "x" + X_sa(2) + "y=" + X_sa(3);
    KASANARIX = -297, KASANARIY = 0;
    PlotGraph();
  };
  RunWorkedExamples([&] {
    XI0 = U_a(31), XI1 = U_a(31) + 80, YI1 = V_a(31);
    MakeSlopeFormNumbers(graphType);
    X_sa(11) = graphType ? "Q2" : "Q1";
    X_sa(12) = graphType ? " 次の方程式のグラフをかきなさい。" : " 次の方程式のグラフの傾きと切片をいいなさい。";
    std::vector<std::string> texts;
    for (int i = 1; i <= 12; ++i) texts.push_back(X_sa(i));

    Erase(0, 0, 1600, 1800);
    DrawSteps(kSlopeQuestion, texts);
    if (graphType) plane();
    DrawSteps(kSlopeSteps, texts);
    if (!graphType) {
      plane();
      graph(3);
    } else {
      // The intercept, and the point run cells right and rise cells up from it.
      WaitAnyKey();
      R = 8, CCC3 = 9;
      AAA_s.clear();
      KASANARIX = KASANARIY = 0;
      XG = 0, YG = T_a(kSfK);
      PlotPoint();
      GX3 = GX, GY3 = GY;
      XG = T_a(kSfRun), YG = T_a(kSfK) + T_a(kSfRise);
      PlotPoint();
      GX4 = GX, GY4 = GY;
      HYOUJI_s = "nn";
      DrawSlopeTriangle();
      WaitAnyKey();
      graph(5);
    }
  });
}

}  // namespace solvane

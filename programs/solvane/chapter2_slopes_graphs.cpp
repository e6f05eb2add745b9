// Chapter 2, later types: naming the slope and the intercept, the equation from two
// conditions, and graphing two lines with whole-number or fractional slopes.
#include <string>
#include <utility>

#include "programs/solvane/solvane.h"

namespace solvane {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

namespace {

// Slope a = T(1) and intercept b = T(2) with their texts: T$(11) a as a coefficient, T$(12)
// b as a signed term; T$(1), T$(2) stay plain.
void SlopeInterceptTexts(Solvane& s) {
  s.RefreshNumberTexts();
  s.T_sa(11) = CoefficientText(s.T_a(1));
  s.T_sa(12) = SignedText(s.T_a(2));
}

// The erase box of one question: 600 by 300 from (HIDARI, UE).
void QuestionBox(Solvane& s) {
  s.XI0 = s.HIDARI, s.XI1 = s.HIDARI + 36, s.YI1 = s.UE;
  s.Erase(s.HIDARI, s.UE, s.HIDARI + 600, s.UE + 300);
}

// Entry of the two types that ask in words: page erased, box at (120, 30), pen width 5.
void EnterWordType(Solvane& s) {
  s.Erase(0, 0, 1760, 1300);
  s.HIDARI = 120, s.UE = 30;
  s.rt.SetDrawWidth(5);
}

// {1} T$(11), {2} T$(12), {3} T$(1), {4} T$(2).
const StepTable kSlopeSteps = {
    {false, "問 1次関数 y={1}x{2}　で", 0, Ref::XI0, 0, Ref::YI1, 0, Copy::XY},
    {false, "傾きと切片をいいなさい。", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {true, "傾き…", 3, Ref::XI1, 0, Ref::YI1, 80, Copy::XY},
    {false, "{3}", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "切片…", 3, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {false, "{4}", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

// {1} X$(1), {2} X$(2) the two conditions, {3} T$(11), {4} T$(12).
const StepTable kConditionSteps = {
    {false, "問 次の条件をみたす1次関数の式を求めなさい。", 0, Ref::XI0, 0, Ref::YI1, 0, Copy::XY},
    {false, "{1}", 3, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {false, "{2}", 3, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {true, "答…", 0, Ref::XI1, 0, Ref::YI1, 80, Copy::XY},
    {false, "y={3}x{4}", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

// {1} the heading, {2} line ①'s slope as a coefficient, {3} T$(13), {4} line ②'s slope,
// {5} T$(14).
const StepTable kGraphQuestion = {
    {false, "{1}", 0, Ref::XI1, -44, Ref::YI1, 0, Copy::XY},
    {false, "① y={2}x{3}", 3, Ref::XI1, 0, Ref::YI1, 80, Copy::XY},
    {false, "② y={4}x{5}", 3, Ref::XI1, 0, Ref::YI1, 80, Copy::XY},
};

// The plane of the graph types: x and y from -10 to 10, 25 units a cell, the grid on; its
// origin lies at (930, 300).
void GraphPlane(Solvane& s) {
  s.GGX = 680, s.GGY = 50;
  s.AA1 = -10, s.AA2 = 10, s.BB1 = -10, s.BB2 = 10;
  s.BAIX = 1, s.BAIY = 1;
  s.SIZE = 25;
  s.CCC2 = 1;
  s.DrawCoordinatePlane();
}

// A point of radius 10 without a label, after a key.
void KeyPoint(Solvane& s, float x, float y, float colour) {
  s.WaitAnyKey();
  s.XG = x, s.YG = y;
  s.R = 10;
  s.CCC3 = colour;
  s.AAA_s.clear();
  s.PlotPoint();
}

// The line y = ax + b in colour 3, labelled at its rightmost point, after a key.
void KeyLine(Solvane& s, float a, float b, const char* label) {
  s.WaitAnyKey();
  s.IROIRO = 3;
  s.AA = a, s.BB = b;
  s.CCC3 = 3;
  s.AAA_s = label;
  s.PlotGraph();
}

// Both graph types: the page, then for each line k its intercept point (0, T(2+k)), the point
// one run right and one rise up from it, and the line.
struct GraphLine {
  std::string slope;  // as the question writes it before x
  float run, rise;
};

void GraphPage(Solvane& s, const char* heading, const GraphLine& one, const GraphLine& two) {
  s.Erase(0, 0, 1760, 1800);
  s.XI1 = 88, s.YI1 = 30;
  s.DrawStep(kGraphQuestion[0], {heading});
  GraphPlane(s);
  s.DrawSteps({kGraphQuestion[1], kGraphQuestion[2]}, {heading, one.slope, s.T_sa(13), two.slope, s.T_sa(14)});
  KeyPoint(s, 0, s.T_a(3), 7);
  KeyPoint(s, one.run, one.rise + s.T_a(3), 7);
  KeyLine(s, Div(one.rise, one.run), s.T_a(3), "①");
  KeyPoint(s, 0, s.T_a(4), 5);
  KeyPoint(s, two.run, two.rise + s.T_a(4), 5);
  KeyLine(s, Div(two.rise, two.run), s.T_a(4), "②");
}

}  // namespace

void Solvane::NameSlopeIntercept() {
  EnterWordType(*this);
  RunWorkedExamples([&] {
    T_a(1) = SignedDraw(5, 1, P);
    T_a(2) = SignedDraw(5, 1, P);
    SlopeInterceptTexts(*this);
    QuestionBox(*this);
    DrawSteps(kSlopeSteps, {T_sa(11), T_sa(12), T_sa(1), T_sa(2)});
  });
}

void Solvane::EquationFromConditions() {
  EnterWordType(*this);
  RunWorkedExamples([&] {
    // One condition on the slope and one on the intercept, in either order. A parallel line
    // with the answer's intercept would be the answer itself: such a question is drawn again.
    do {
      T_a(1) = SignedDraw(5, 1, P);
      T_a(2) = SignedDraw(5, 1, P);
      T_a(3) = SignedDraw(9, 1, P);
      P = RandomWhole(3, 1);
    } while (P == 3 && T_a(3) == T_a(2));
    SlopeInterceptTexts(*this);
    T_sa(3) = SignedText(T_a(3));
    F_sa(1) = "グラフの傾きが" + T_sa(1);
    F_sa(2) = "変化の割合が" + T_sa(1);
    F_sa(3) = "グラフが直線 y=" + T_sa(11) + "x" + T_sa(3) + " に平行";
    F_sa(4) = "グラフが点(0," + T_sa(2) + ")を通る";
    F_sa(5) = "グラフの切片が" + T_sa(2);
    F_sa(6) = "x=0 のとき、y=" + T_sa(2);
    X_sa(1) = F_sa(P);
    Q = RandomWhole(3, 4);
    X_sa(2) = F_sa(Q);
    P = RandomWhole(2, 1);
    if (P == 2) std::swap(X_sa(1), X_sa(2));
    QuestionBox(*this);
    DrawSteps(kConditionSteps, {X_sa(1), X_sa(2), T_sa(11), T_sa(12)});
  });
}

void Solvane::WholeSlopeGraphs() {
  Erase(0, 0, 1760, 1300);
  RunWorkedExamples([&] {
    T_a(1) = RandomWhole(5, 1);
    T_a(2) = -RandomWhole(5, 1);
    T_a(3) = SignedDrawCoinZero(5);
    T_a(4) = SignedDrawCoinZero(5);
    RefreshNumberTexts();
    if (T_a(1) == 1) T_sa(1) = "";
    if (T_a(2) == -1) T_sa(2) = "-";
    T_sa(13) = SignedText(T_a(3));
    T_sa(14) = SignedText(T_a(4));
    GraphPage(*this, "Q1 次の1次関数のグラフをかきなさい。", {T_sa(1), 1, T_a(1)}, {T_sa(2), 1, T_a(2)});
  });
}

void Solvane::FractionSlopeGraphs() {
  Erase(0, 0, 1760, 1300);
  RunWorkedExamples([&] {
    // Each slope a proper fraction rise/run in lowest terms, line ①'s rising and line ②'s falling.
    for (int k = 1; k <= 2; ++k) {
      T_a(k) = RandomWhole(4, 2);
      F_a(k) = RandomWhole(T_a(k) - 1, 1);
      if (k == 2) F_a(k) = -F_a(k);
      DS = F_a(k), DB = T_a(k);
      ReduceFraction();
      X_sa(k) = A2_s;
      T_a(k) = DB, F_a(k) = DS;
    }
    T_a(3) = SignedDrawCoinZero(5);
    T_a(4) = SignedDrawCoinZero(5);
    RefreshNumberTexts();
    T_sa(13) = SignedText(T_a(3));
    T_sa(14) = SignedText(T_a(4));
    GraphPage(*this, "Q2 次の1次関数のグラフをかきなさい。", {X_sa(1), T_a(1), F_a(1)}, {X_sa(2), T_a(2), F_a(2)});
  });
}

}  // namespace solvane

// Chapter 3: the equation from the slope and one point, and from the intercept and one point,
// each worked by substituting the point into y = ax + b.
#include <cmath>
#include <string>

#include "programs/solvane/solvane.h"

namespace solvane {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

namespace {

// Slope a = T(1), intercept b = F(1) and the point (x, y) = (T(2), F(2)) on y = ax + b, with
// y within -10 to 10; x is never 0 or ±1.
void DrawLineAndPoint(Solvane& s) {
  do {
    s.T_a(1) = s.SignedDraw(5, 1, s.P1);
    s.F_a(1) = s.SignedDraw(3, 1, s.P1);
    s.T_a(2) = s.SignedDraw(5, 2, s.P1);
    s.F_a(2) = s.T_a(1) * s.T_a(2) + s.F_a(1);
  } while (std::fabs(s.F_a(2)) > 10);
}

// The plane from (720, 200), x and y from -10 to 10, 20 units a cell, axes only, with the line
// in colour 0; then the given point in `colour` with its label 40 above it, ending 20 left of
// the point on the right half and starting at the point on the left half.
void PlaneLineAndPoint(Solvane& s, float colour) {
  s.GGX = 720, s.GGY = 200;
  s.AA1 = -10, s.AA2 = 10, s.BB1 = -10, s.BB2 = 10;
  s.BAIX = 1, s.BAIY = 1;
  s.SIZE = 20;
  s.CCC2 = 0;
  s.NASI = 0;
  s.DrawCoordinatePlane();
  s.IROIRO = 3;
  s.AA = s.T_a(1), s.BB = s.F_a(1);
  s.CCC3 = 0;
  s.AAA_s.clear();
  s.KASANARIX = 0, s.KASANARIY = 0;
  s.PlotGraph();

  s.A_s = "(" + s.T_sa(2) + "," + s.F_sa(2) + ")";
  s.MeasureFormula();
  s.XG = s.T_a(2), s.YG = s.F_a(2);
  s.R = 8;
  s.CCC3 = colour;
  s.AAA_s = s.A_s;
  s.KASANARIX = s.T_a(2) > 0 ? -s.LLT : 20;
  s.KASANARIY = 0;
  s.PlotPoint();
}

// The question of both types. {1} "Q3　" or "Q4　", {2} what is given, {3} its value,
// {4} T$(2) = x, {5} F$(2) = y.
const StepTable kQuestion = {
    {false, "{1}", 7, Ref::XI1, 0, Ref::YI1, 0, Copy::XY},
    {false, "{2}", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "{3}", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "で、", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "点", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {false, "({4},{5})", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "を通るとき、この1次関数の式を求めなさい。", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

// {1} T$(1), {2} T$(11), {3} T$(2), {4} F$(2), {5} T$(22), {6} T$(3), {7} T$(4), {8} F$(1),
// {9} F$(11).
const StepTable kSlopeFrame = {
    {true, "<解答>", 3, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {false, "傾きが{1}だから、求める一次関数の式を", 0, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {false, "y={2}x+b …①　", 3, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {false, "とする。", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "点({3},{4})を通るから", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {false, "x={3},y={4}を①に代入する", 3, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {false, "と", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "{4}={1}*{5}+b", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {true, "{4}={6}+b", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {true, "b={4}{7}={8}", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {false, "求める式は ", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {true, "y={2}x{9}", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

// {1} F$(1), {2} T$(11), {3} T$(2), {4} F$(2), {5} F$(11).
const StepTable kInterceptFrame = {
    {true, "<解答>", 3, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {false, "切片が{1}だから、求める一次関数の式を", 0, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {false, "y=ax{5} …①　", 3, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {false, "とする。", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "点({3},{4})を通るから", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {false, "x={3},y={4}を①に代入する", 3, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {false, "と", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "{4}={3}a{5}", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
};

// {1} the coefficient line, {2} RAB$(2), {3} T$(11), {4} F$(11).
const StepTable kInterceptSolve = {
    {true, "{1}", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {true, "a={2}", 3, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {false, "求める式は ", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {true, "y={3}x{4}", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

}  // namespace

void Solvane::EquationFromSlopeAndPoint() {
  EnterEquationType();
  RunWorkedExamples([&] {
    DrawLineAndPoint(*this);
    T_a(3) = T_a(1) * T_a(2);
    T_a(4) = -T_a(3);
    RefreshNumberTexts();
    T_sa(11) = CoefficientText(T_a(1));
    F_sa(11) = SignedText(F_a(1));
    T_sa(22) = BracketedText(T_a(2));
    T_sa(4) = SignedText(T_a(4));

    StartEquationQuestion();
    DrawSteps(kQuestion, {"Q3　", "yがxの1次関数で、そのグラフの傾きが", T_sa(1), T_sa(2), F_sa(2)});
    WaitAnyKey();
    PlaneLineAndPoint(*this, 5);
    DrawSteps(kSlopeFrame,
              {T_sa(1), T_sa(11), T_sa(2), F_sa(2), T_sa(22), T_sa(3), T_sa(4), F_sa(1), F_sa(11)});
  });
}

void Solvane::EquationFromInterceptAndPoint() {
  EnterEquationType();
  RunWorkedExamples([&] {
    DrawLineAndPoint(*this);
    T_a(3) = -F_a(1);
    T_a(4) = F_a(2) + T_a(3);
    RefreshNumberTexts();
    T_sa(11) = CoefficientText(T_a(1));
    F_sa(11) = SignedText(F_a(1));
    T_sa(3) = SignedText(T_a(3));
    DS = T_a(4), DB = T_a(2);
    ReduceFraction();
    RAB_sa(2) = A3_s;

    StartEquationQuestion();
    DrawSteps(kQuestion, {"Q4　", "yがxの1次関数で、そのグラフの切片が", F_sa(1), T_sa(2), F_sa(2)});
    WaitAnyKey();
    PlaneLineAndPoint(*this, 3);
    // The intercept's point in colour 5, labelled right of the y axis.
    XG = 0, YG = F_a(1);
    R = 8;
    CCC3 = 5;
    AAA_s = F_sa(1);
    KASANARIX = 26, KASANARIY = 0;
    PlotPoint();
    DrawSteps(kInterceptFrame, {F_sa(1), T_sa(11), T_sa(2), F_sa(2), F_sa(11)});
    // With y = 0 the subtraction of b from 0 is left out.
    const std::string coefficientLine = F_a(2) == 0 ? T_sa(2) + "a=" + T_sa(4)
                                                    : T_sa(2) + "a=" + F_sa(2) + T_sa(3) + "=" + T_sa(4);
    DrawSteps(kInterceptSolve, {coefficientLine, RAB_sa(2), T_sa(11), F_sa(11)});
  });
}

}  // namespace solvane

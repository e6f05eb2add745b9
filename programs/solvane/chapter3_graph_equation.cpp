// Chapter 3, finding the equation of a line: the item line, the frame that every type shares,
// and the equation read off a drawn line with a whole-number or a fractional slope.
#include <cmath>
#include <string>
#include <vector>

#include "programs/solvane/solvane.h"

namespace solvane {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

namespace {

const char kItemLine[] = "①グラフ→式整数　②分数　③傾きと1点　④切片と1点　⑤2点傾き　⑥2点連立　⑦終了";

// The plane of both graph types: x from -5 to 5, y from -7 to 7, 40 units a cell, grid and scale
// numbers on; the line y = ax + b on it in colour 0. Its origin lies at (922, 330).
void GraphWithLine(Solvane& s, float a, float b) {
  s.GGX = 722, s.GGY = 50;
  s.AA1 = -5, s.AA2 = 5, s.BB1 = -7, s.BB2 = 7;
  s.BAIX = 1, s.BAIY = 1;
  s.SIZE = 40;
  s.CCC2 = 14;
  s.NASI = 0;
  s.DrawCoordinatePlane();
  s.IROIRO = 3;
  s.AA = a, s.BB = b;
  s.CCC3 = 0;
  s.AAA_s.clear();
  s.PlotGraph();
}

// A point of radius 8 in colour 5 with an optional label nudged left.
void MarkPoint(Solvane& s, float x, float y, const std::string& label, float nudgeX) {
  s.XG = x, s.YG = y;
  s.R = 8;
  s.CCC3 = 5;
  s.AAA_s = label;
  s.KASANARIX = nudgeX, s.KASANARIY = 0;
  s.PlotPoint();
}

// Key 1 of both types: the intercept read at (0, b), marked and labelled left of the y axis;
// its point is the slope triangle's first corner. {1} F$(1).
const StepTable kInterceptRead = {
    {true, "点(0,{1})を通るから、", 0, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {false, "切片は{1}", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

// {1} F$ the direction, {2} T$(2) the rise's size, {3} T$(1) the slope, {4} T$(11), {5} F$(11).
const StepTable kWholeSlope = {
    {true, "右へ1進むと、{1}{2}進むから ", 0, Ref::XI1, 0, Ref::YI1, 80, Copy::XY},
    {false, "傾きは、ﾀ{3}/1ﾀ={3}", 3, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
};
const StepTable kWholeAnswer = {
    {true, "答　y={4}x{5}", 5, Ref::XI1, 0, Ref::YI1, 80, Copy::XY},
};

// {1} T$(3) the run, {2} F$, {3} T$(2) the rise's size, {4} RAB$(2), {5} RAB$(1), {6} F$(11).
const StepTable kFractionSlope = {
    {true, "右へ{1}進むと、{2}{3}進むから ", 0, Ref::XI1, 0, Ref::YI1, 80, Copy::XY},
    {false, "傾きは、{4}", 3, Ref::XI1, 0, Ref::YI1, 90, Copy::XY},
};
const StepTable kFractionAnswer = {
    {true, "答　y={5}x{6}", 5, Ref::XI1, 0, Ref::YI1, 90, Copy::XY},
};

// Keys 1 and 2 of both types: the intercept, then the step to the second point (run, rise
// cells away), the point itself and the slope triangle between the two.
void InterceptAndTriangle(Solvane& s, const StepTable& slopeRows, const std::vector<std::string>& args, float run,
                          float rise) {
  s.DrawSteps(kInterceptRead, {s.F_sa(1)});
  MarkPoint(s, 0, s.F_a(1), "(0," + s.F_sa(1) + ")", -162);
  s.GX3 = s.GX, s.GY3 = s.GY;
  s.GX4 = s.GX3 + s.SIZE * run, s.GY4 = s.GY3 - s.SIZE * rise;
  s.DrawSteps(slopeRows, args);
  MarkPoint(s, run, rise + s.F_a(1), "", 0);
  s.HYOUJI_s = "nn";
  s.DrawSlopeTriangle();
}

}  // namespace

void Solvane::FindEquationChapter() {
  RunItemLine(kItemLine, kit::OnEntry::kNothing, *this,
              {&Solvane::EquationFromWholeGraph, &Solvane::EquationFromFractionGraph,
               &Solvane::EquationFromSlopeAndPoint, &Solvane::EquationFromInterceptAndPoint,
               &Solvane::SlopeFromTwoPoints, &Solvane::EquationFromTwoPoints});
}

// Once per visit of a type: the page erased, the text origin (40, 30) kept in U(1), V(1), pen
// width 5.
void Solvane::EnterEquationType() {
  Erase(0, 0, 1320, 1300);
  XI1 = 40, YI1 = 30;
  rt.SetDrawWidth(5);
  U_a(1) = XI1, V_a(1) = YI1;
}

// Each question: the page from the heading's line down erased, the pen back at the origin.
void Solvane::StartEquationQuestion() {
  Erase(0, V_a(1), 1600, V_a(1) + 1800);
  XI1 = U_a(1), YI1 = V_a(1);
}

void Solvane::EquationFromWholeGraph() {
  EnterEquationType();
  RunWorkedExamples([&] {
    do {
      T_a(1) = SignedDraw(3, 1, P);
      T_a(2) = std::fabs(T_a(1));
      F_a(1) = SignedDraw(3, 1, P1);
      F_a(2) = T_a(1) + F_a(1);
    } while (F_a(1) == FMAESU);
    FMAESU = F_a(1);
    RefreshNumberTexts();
    T_sa(11) = CoefficientText(T_a(1));
    F_sa(11) = SignedText(F_a(1));
    F_s = T_a(1) > 0 ? "上へ" : "下へ";

    StartEquationQuestion();
    DrawStep({false, "Q1 図の直線の式を求めなさい。", 7, Ref::XI1, 0, Ref::YI1, 0, Copy::XY});
    GraphWithLine(*this, T_a(1), F_a(1));
    InterceptAndTriangle(*this, kWholeSlope, {F_s, T_sa(2), T_sa(1)}, 1, T_a(1));
    DrawSteps(kWholeAnswer, {F_s, T_sa(2), T_sa(1), T_sa(11), F_sa(11)});
  });
}

void Solvane::EquationFromFractionGraph() {
  EnterEquationType();
  RunWorkedExamples([&] {
    do {
      T_a(1) = RandomWhole(5, 1);
      T_a(3) = RandomWhole(3, 2);
      // A rise that shares a factor with the run is replaced: the slope is never whole.
      if (T_a(3) != 3 && (T_a(1) == 2 || T_a(1) == 4)) T_a(1) += 1;
      if (T_a(3) == 3 && T_a(1) == 3) T_a(1) = 2;
      P = RandomWhole(2, 1);
      if (P == 2) T_a(1) = -T_a(1);
      T_a(2) = std::fabs(T_a(1));
      F_a(1) = SignedDraw(3, 1, P1);
      F_a(2) = T_a(1) + F_a(1);
    } while (std::fabs(F_a(2)) > 6);
    RefreshNumberTexts();
    F_sa(11) = SignedText(F_a(1));
    F_s = T_a(1) > 0 ? "上へ" : "下へ";
    DS = T_a(1), DB = T_a(3);
    ReduceFraction();
    RAB_sa(1) = A2_s, RAB_sa(2) = A3_s;

    StartEquationQuestion();
    DrawStep({false, "Q2 図の直線の式を求めなさい。", 7, Ref::XI1, 0, Ref::YI1, 0, Copy::XY});
    GraphWithLine(*this, Div(T_a(1), T_a(3)), F_a(1));
    InterceptAndTriangle(*this, kFractionSlope, {T_sa(3), F_s, T_sa(2), RAB_sa(2)}, T_a(3), T_a(1));
    DrawSteps(kFractionAnswer, {T_sa(3), F_s, T_sa(2), RAB_sa(2), RAB_sa(1), F_sa(11)});
  });
}

}  // namespace solvane

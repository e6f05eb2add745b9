// Chapter 4: two-variable linear equations and their graphs. The chapter's item line, the
// random integer system, and type ①: does a given point lie on the graph of ax+by=c?
#include <cmath>
#include <utility>

#include "programs/solvane/solvane.h"

namespace solvane {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

namespace {

// X$() of type ①: 1 px, 2 py, 3 a, 4 b signed, 5 c, 6 px and 7 py bracketed when negative,
// 8 a·px, 9 b·py signed, 10 the sum, 11 the comparison with the right side, 12 the verdict.
const StepTable kPointSteps = {
    {false, "Q1 ", 0, Ref::XI0, 0, Ref::Abs, 50, Copy::XY},
    {false, "点({1},{2})", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, " は、方程式 ", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "{3}x{4}y={5}", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "のグラフ上の点ですか。", 0, Ref::XI1, 0, Ref::Abs, 100, Copy::XY},
    {false, "<解答>", 7, Ref::XI1, 0, Ref::Abs, 180, Copy::XY},
    {true, "x={1},y={2}を左辺に代入して", 3, Ref::XI1, 0, Ref::Abs, 240, Copy::XY},
    {true, "左辺={3}*{6}{4}*{7}", 0, Ref::Abs, 97, Ref::Abs, 300, Copy::XY},
    {true, "={8}{9}=", 0, Ref::XI1, 0, Ref::Abs, 360, Copy::XY},
    {true, "{10}", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "{11}", 7, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "{12}", 5, Ref::XI1, 0, Ref::Abs, 430, Copy::XY},
};

}  // namespace

void Solvane::LinearEquationGraphChapter() {
  RunItemLine("①グラフ上の点　②傾きと切片　③グラフ　④2点グラフ　⑤y=c,x=c　⑥終了", kit::OnEntry::kNothing, *this,
              {&Solvane::PointOnGraph, &Solvane::SlopeAndIntercept, &Solvane::GraphFromEquation,
               &Solvane::GraphFromIntercepts, &Solvane::LevelLines});
}

void Solvane::MakePointQuestion() {
  MakeIntegerSystem();
  // X and Y serve as the pen from here on: the solution is kept in T().
  T_a(kPtA) = U_a(1), T_a(kPtB) = U_a(2), T_a(kPtC) = V_a(1);
  T_a(kPtX0) = X, T_a(kPtY0) = Y;

  // The point is on the graph when the offset is 0 (five times in nine).
  T_a(kPtOffset) = Int(Rnd() * 9 - 2);
  if (T_a(kPtOffset) > 2) T_a(kPtOffset) = 0;
  Q = Int(Rnd() * 2);
  T_a(kPtPX) = T_a(kPtX0) + (Q == 0 ? T_a(kPtOffset) : 0);
  T_a(kPtPY) = T_a(kPtY0) + (Q == 1 ? T_a(kPtOffset) : 0);
  T_a(kPtAPX) = T_a(kPtA) * T_a(kPtPX);
  T_a(kPtBPY) = T_a(kPtB) * T_a(kPtPY);
  T_a(kPtSum) = T_a(kPtAPX) + T_a(kPtBPY);

  const bool onGraph = T_a(kPtSum) == T_a(kPtC);
  X_sa(1) = NumberTextOf(T_a(kPtPX));
  X_sa(2) = NumberTextOf(T_a(kPtPY));
  X_sa(3) = NumberTextOf(T_a(kPtA));
  X_sa(4) = SignedText(T_a(kPtB));
  X_sa(5) = NumberTextOf(T_a(kPtC));
  X_sa(6) = BracketedText(T_a(kPtPX));
  X_sa(7) = BracketedText(T_a(kPtPY));
  X_sa(8) = NumberTextOf(T_a(kPtAPX));
  X_sa(9) = SignedWithZeroText(T_a(kPtBPY));
  X_sa(10) = NumberTextOf(T_a(kPtSum));
  X_sa(11) = onGraph ? "=右辺" : "≠右辺";
  X_sa(12) = onGraph ? "左辺=右辺 だから グラフ上の点である。" : "左辺≠右辺 だから グラフ上の点ではない。";
}

void Solvane::PointOnGraph() {
  Erase(0, 0, 1760, 1300);
  RunWorkedExamples([&] {
    MakePointQuestion();
    Erase(0, 50, 1320, 2450);
    XI0 = 80, XI1 = 161;
    std::vector<std::string> texts;
    for (int i = 1; i <= 12; ++i) texts.push_back(X_sa(i));
    DrawSteps(kPointSteps, texts);
  });
}

}  // namespace solvane

// Chapter 1: are given values a solution of a linear equation, of a two-variable equation, of a
// system? The values are substituted, each side worked out, and a verdict follows.
#include <string>
#include <vector>

#include "programs/tarrock/tarrock.h"

namespace tarrock {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::Slot;
using kit::StepTable;

namespace {

// A number from 1 to n, negative on a coin of 1 to 20 that comes out at 10 or below.
float CoinSigned(Tarrock& t, float n) {
  float value = Int(t.Rnd() * n + 1);
  t.P = Int(t.Rnd() * 20 + 1);
  return t.P <= 10 ? -value : value;
}

// An offset of -2 to 2 that is 0 more often than not: -2 to 6, above 2 taken as 0.
float Offset(Tarrock& t) {
  const float d = Int(t.Rnd() * 9 - 2);
  return d > 2 ? 0 : d;
}

const char kHolds[] = "左辺=右辺 だから 解である。";
const char kFails[] = "左辺≠右辺 だから 解ではない。";

// ---- type ①: a linear equation in x ----

enum LinearArg { kT = 1, kEquation, kA, kTBracketed, kPSigned, kAT, kLeft, kQ, kESigned, kQT, kRight, kVerdict };

const StepTable kLinearQuestion = {
    {false, "Q1 ", 7, Ref::XI0, 0, Ref::Abs, 50, Copy::XY},
    {false, "x=" + Slot(kT), 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, " は、方程式 ", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, Slot(kEquation), 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, " の解ですか。", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

const StepTable kLinearSteps = {
    {true, "x=" + Slot(kT) + "を左辺に代入して", 3, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {true, "左辺=" + Slot(kA) + "*" + Slot(kTBracketed) + Slot(kPSigned), 0, Ref::XI1, -64, Ref::YI1, 60, Copy::XY},
    {true, "=" + Slot(kAT) + Slot(kPSigned) + "=", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {true, Slot(kLeft), 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "x=" + Slot(kT) + "を右辺に代入して", 3, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {true, "右辺=" + Slot(kQ) + "*" + Slot(kTBracketed) + Slot(kESigned), 0, Ref::XI1, -64, Ref::YI1, 60, Copy::XY},
    {true, "=" + Slot(kQT) + Slot(kESigned) + "=", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {true, Slot(kRight), 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, Slot(kVerdict), 5, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
};

// ---- type ②: one equation in x and y ----

enum TwoVariableArg { kCX = 1, kCY, kA2, kBSigned, kC, kCXBracketed, kCYBracketed, kACX, kBCYSigned, kSum, kMarker, kVerdict2 };

const StepTable kTwoVariableQuestion = {
    {false, "Q2 ", 7, Ref::XI0, 0, Ref::Abs, 50, Copy::XY},
    {false, "x=" + Slot(kCX) + ",y=" + Slot(kCY), 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, " は、次の2元1次方程式の解ですか。", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, Slot(kA2) + "x" + Slot(kBSigned) + "y=" + Slot(kC), 7, Ref::XI1, 0, Ref::Abs, 100, Copy::XY},
};

const StepTable kTwoVariableSteps = {
    {true, "x=" + Slot(kCX) + ",y=" + Slot(kCY) + "を左辺に代入して", 3, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {true, "左辺=" + Slot(kA2) + "*" + Slot(kCXBracketed) + Slot(kBSigned) + "*" + Slot(kCYBracketed), 0, Ref::XI1,
     -64, Ref::YI1, 60, Copy::XY},
    {true, "=" + Slot(kACX) + Slot(kBCYSigned) + "=", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {true, Slot(kSum), 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, Slot(kMarker), 7, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, Slot(kVerdict2), 5, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
};

// ---- type ③: a system ----

enum SystemArg { kX = 1, kY, kXBracketed, kYBracketed, kLabel, kA3, kB3Signed, kS, kAX, kBYSigned, kSum3, kMarker3 };

const StepTable kSystemQuestion = {
    {false, "Q3 ", 7, Ref::XI0, 0, Ref::Abs, 50, Copy::XY},
    {false, "x=" + Slot(kX) + ",y=" + Slot(kY), 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, " は、次の連立方程式の解ですか。", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

// One equation of the system, with its label.
const StepTable kSystemEquation = {
    {false, Slot(kA3) + "x" + Slot(kB3Signed) + "y=" + Slot(kS) + "…" + Slot(kLabel), 0, Ref::XI1, 40, Ref::YI1, 0,
     Copy::XY},
};

// The check of one equation.
const StepTable kSystemSteps = {
    {true, "x=" + Slot(kX) + ",y=" + Slot(kY) + "を" + Slot(kLabel) + "の左辺に代入して", 3, Ref::XI1, 0, Ref::YI1, 60,
     Copy::XY},
    {true,
     Slot(kLabel) + "の左辺=" + Slot(kA3) + "*" + Slot(kXBracketed) + Slot(kB3Signed) + "*" + Slot(kYBracketed), 0,
     Ref::XI1, -128, Ref::YI1, 60, Copy::XY},
    {true, "=" + Slot(kAX) + Slot(kBYSigned) + "=", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {true, Slot(kSum3), 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, Slot(kMarker3), 7, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

std::string Marker(bool holds) { return holds ? "=右辺" : "≠右辺"; }

}  // namespace

void Tarrock::SolutionCheckChapter() {
  const kit::ItemEntry entries[] = {
      [this] { RunSolutionCheck(&Tarrock::LinearEquationQuestion); },
      [this] { RunSolutionCheck(&Tarrock::TwoVariableQuestion); },
      [this] { RunSolutionCheck(&Tarrock::SystemQuestion); },
  };
  RunItemLine("①1次方程式　②2元1次方程式　③連立方程式　④終了", kit::OnEntry::kClearWorkArea, entries);
}

void Tarrock::RunSolutionCheck(void (Tarrock::*question)()) {
  Erase(0, 0, 1760, 1300);
  NO = 0;
  RunWorkedExamples([&] { (this->*question)(); });
}

// a·x + p = q·x + e with root r, q = a - k and p = e - k·r; the candidate t is the root or
// one away from it.
void Tarrock::LinearEquationQuestion() {
  T_a(1) = Int(Rnd() * 10) - 5;  // r
  P = Int(Rnd() * 20 + 1);
  T_a(2) = P <= 10 ? T_a(1) - 1 : T_a(1) + 1;  // w
  T_a(3) = Int(Rnd() * 9 + 2);                 // k
  P = Int(Rnd() * 20 + 1);
  if (P <= 10) T_a(3) = -T_a(3);
  T_a(4) = CoinSigned(*this, 10);  // a
  if (T_a(4) == T_a(3)) T_a(4) += 1;
  T_a(5) = CoinSigned(*this, 10);  // e
  T_a(6) = T_a(4) - T_a(3);        // q
  T_a(7) = T_a(5) - T_a(3) * T_a(1);  // p
  const float h = Int(Rnd() * 2);
  T_a(8) = h == 1 ? T_a(1) : T_a(2);  // t
  T_a(9) = T_a(4) * T_a(8);
  T_a(10) = T_a(9) + T_a(7);   // the left side at t
  T_a(11) = T_a(6) * T_a(8);
  T_a(12) = T_a(11) + T_a(5);  // the right side at t
  F_a(0) = T_a(8) == T_a(1) ? 1 : 0;

  RefreshNumberTexts();
  const std::vector<std::string> args = {
      T_sa(8),
      CoefficientText(T_a(4)) + "x" + SignedWithZeroText(T_a(7)) + "=" + CoefficientText(T_a(6)) + "x" + SignedWithZeroText(T_a(5)),
      T_sa(4),
      BracketedText(T_a(8)),
      SignedWithZeroText(T_a(7)),
      T_sa(9),
      T_sa(10),
      T_sa(6),
      SignedWithZeroText(T_a(5)),
      T_sa(11),
      T_sa(12),
      F_a(0) == 1 ? kHolds : kFails,
  };
  XI0 = 80;
  XI1 = XI0 + 81;
  YI1 = 50;
  Erase(0, YI1, 1320, YI1 + 2400);
  DrawSteps(kLinearQuestion, args);
  DrawSteps(kLinearSteps, args);
}

// The first equation of a random system; one coordinate of its solution moved by an offset.
void Tarrock::TwoVariableQuestion() {
  MakeIntegerSystem();
  F_a(1) = X, F_a(2) = Y;
  T_a(1) = U_a(1), T_a(2) = U_a(2), T_a(3) = V_a(1);
  T_a(4) = Offset(*this);
  Q = Int(Rnd() * 2);
  T_a(5) = Q == 0 ? F_a(1) + T_a(4) : F_a(1);
  T_a(6) = Q == 0 ? F_a(2) : F_a(2) + T_a(4);
  T_a(7) = T_a(1) * T_a(5);
  T_a(8) = T_a(2) * T_a(6);
  T_a(9) = T_a(7) + T_a(8);
  F_a(0) = T_a(4) == 0 ? 1 : 0;

  RefreshNumberTexts();
  const bool holds = F_a(0) == 1;
  const std::vector<std::string> args = {
      T_sa(5),           T_sa(6),         T_sa(1),      SignedWithZeroText(T_a(2)), T_sa(3),
      BracketedText(T_a(5)), BracketedText(T_a(6)), T_sa(7), SignedWithZeroText(T_a(8)), T_sa(9),
      Marker(holds),     holds ? kHolds : kFails,
  };
  XI0 = 80;
  XI1 = XI0 + 81;
  YI1 = 50;
  Erase(0, YI1, 1320, YI1 + 2400);
  DrawSteps(kTwoVariableQuestion, args);
  DrawSteps(kTwoVariableSteps, args);
}

// A random system with its solution as the candidate; each right side may have been moved.
void Tarrock::SystemQuestion() {
  MakeIntegerSystem();
  F_a(1) = X, F_a(2) = Y;
  T_a(1) = U_a(1), T_a(2) = U_a(2), T_a(3) = V_a(1);
  T_a(4) = U_a(3), T_a(5) = U_a(4), T_a(6) = V_a(2);
  T_a(7) = Offset(*this);
  T_a(9) = T_a(3) + T_a(7);  // s1
  T_a(8) = Offset(*this);
  T_a(10) = T_a(6) + T_a(8);  // s2
  T_a(11) = T_a(1) * F_a(1), T_a(12) = T_a(2) * F_a(2), T_a(13) = T_a(11) + T_a(12);
  T_a(14) = T_a(4) * F_a(1), T_a(15) = T_a(5) * F_a(2), T_a(16) = T_a(14) + T_a(15);
  F_a(3) = T_a(7) == 0 ? 1 : 0;
  F_a(4) = T_a(8) == 0 ? 1 : 0;
  F_a(0) = F_a(3) == 1 && F_a(4) == 1 ? 1 : 0;

  RefreshNumberTexts();
  // The texts of one equation: first = 1 for ①, 4 for ②.
  auto equation = [this](const std::string& label, int first) {
    const float a = T_a(first), b = T_a(first + 1);
    const int product = first == 1 ? 11 : 14;
    return std::vector<std::string>{
        F_sa(1),
        F_sa(2),
        BracketedText(F_a(1)),
        BracketedText(F_a(2)),
        label,
        NumberTextOf(a),
        SignedWithZeroText(b),
        T_sa(first == 1 ? 9 : 10),
        T_sa(product),
        SignedWithZeroText(T_a(product + 1)),
        T_sa(product + 2),
        Marker(F_a(first == 1 ? 3 : 4) == 1),
    };
  };
  const std::vector<std::string> first = equation("①", 1), second = equation("②", 4);
  XI0 = 80;
  XI1 = XI0 + 128;
  YI1 = 50;
  Erase(0, YI1, 1320, YI1 + 2400);
  DrawSteps(kSystemQuestion, first);
  X = XI1, Y = 100;
  HABA = 100;
  CCC1 = 0;
  DrawBrace();
  YI1 = 100;
  DrawSteps(kSystemEquation, first);
  YI1 = 150;
  DrawSteps(kSystemEquation, second);
  DrawSteps(kSystemSteps, first);
  DrawSteps(kSystemSteps, second);
  DrawStep({true,
            F_a(0) == 1 ? "どの方程式も成り立つから 解である。" : "どの方程式も成り立つとはいえないから 解ではない。", 5,
            Ref::XI1, 0, Ref::YI1, 70, Copy::XY});
}

}  // namespace tarrock

// Chapter 6, type ⑤: m(ax+by)+n(cx+dy) expanded and collected, then x and y substituted.
#include <string>

#include "programs/quenby/quenby.h"

namespace quenby {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

namespace {

// The question: {Tn} is T$(n), {Fn} F$(n).
const StepTable kQuestionRows = {
    {false, "Q5", 3, Ref::XI0, 0, Ref::YI1, 0, Copy::XY},
    {false, " x={F5},y={F6}のとき、", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "次の式の値を求めなさい。", 0, Ref::XI1, 40, Ref::YI1, 50, Copy::XY},
    {false, "{F1}({T2}x{T3}y){F4}({T5}x{T6}y)", 3, Ref::XI1, 32, Ref::YI1, 60, Copy::XY},
};

// The brackets expanded a product per key, then the like terms side by side.
const StepTable kExpandRows = {
    {true, "=", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {true, "{T7}x", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "{T8}y", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "{T9}x", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "{T10}y", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "={T7}x{T9}x{T8}y{T10}y", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
};

// T$(21) and T$(22) are the x and y terms. Either is empty when its coefficient is 0.
const StepTable kCollectRows = {
    {true, "={T21}{T22}", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {true, "x={F5},y={F6} を代入して", 3, Ref::XI1, 40, Ref::YI1, 50, Copy::XY},
};

const StepTable kSubstituteRows = {
    {true, "=", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {true, "{T21}", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "{T22}", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

const StepTable kProductRows = {
    {true, "=", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {true, "{F7}", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "{F8}", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

const StepTable kValueRows = {
    {true, "={F9}", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

// v, negated when the coin P = INT(RND*sides) shows a value below `below`.
float Coin(Quenby& q, float v, float sides, float below) {
  // P is left in q. For example, sides 3 with below 2 negates v when P is 0 or 1 and keeps it when
  // P is 2.
  q.P = Int(q.Rnd() * sides);
  return q.P < below ? -v : v;
}

// An integer from low to high, negated when the two-sided coin shows 0.
float TwoSided(Quenby& q, float low, float high) {
  return Coin(q, Int(q.Rnd() * (high - low + 1)) + low, 2, 1);
}

// A zero product of a negative number is written as 0, never as -0.
float NoNegativeZero(float v) { return v == 0 ? 0 : v; }

}  // namespace

void Quenby::ValueSimplified() {
  Erase(0, 0, 1760, 1300);
  XI0 = 40, YI1 = 30;
  U_a(31) = XI0, V_a(31) = 30;
  RunWorkedExamples([&] {
    // Drawn again when both collected coefficients come to 0: the value would follow lines
    // holding only "=".
    do SimplifiedDraws();
    while (T_a(11) == 0 && T_a(12) == 0);
    SimplifiedQuestion();
  });
}

void Quenby::SimplifiedDraws() {
  auto& T = T_a;
  auto& F = F_a;
  F(1) = TwoSided(*this, 1, 5);
  // F(1) is never +1; -1 is written as a bare "-" before its bracket.
  if (F(1) == 1) F(1) = -1;
  T(2) = TwoSided(*this, 1, 7);
  T(3) = TwoSided(*this, 2, 6);
  F(4) = Coin(*this, Int(Rnd() * 5) + 1, 3, 2);
  T(5) = TwoSided(*this, 1, 7);
  T(6) = TwoSided(*this, 2, 6);
  // For example, F(1) = -2, T(2) = 3, T(3) = -4, F(4) = -3, T(5) = 1 and T(6) = 2 expand to -6, 8,
  // -3 and -6, and collect to T(11) = -9, T(12) = 2.
  T(7) = F(1) * T(2);
  T(8) = F(1) * T(3);
  T(9) = F(4) * T(5);
  T(10) = F(4) * T(6);
  T(11) = T(7) + T(9);
  T(12) = T(8) + T(10);
  F(5) = TwoSided(*this, 1, 5);
  F(6) = TwoSided(*this, 1, 5);
  // Keeps x and y different.
  if (F(5) == F(6)) F(6) = F(5) + 1;
  F(7) = NoNegativeZero(T(11) * F(5));
  F(8) = NoNegativeZero(T(12) * F(6));
  F(9) = NoNegativeZero(F(7) + F(8));
}

void Quenby::SimplifiedQuestion() {
  auto& T = T_a;
  auto& F = F_a;
  auto& Ts = T_sa;
  auto& Fs = F_sa;
  RefreshNumberTexts();
  if (F(1) == -1) Fs(1) = "-";
  Fs(4) = TermText(F(4));
  // F$(8) follows F$(7) in the product row, so a positive value gets its "+".
  if (F(8) > 0) Fs(8) = "+" + Fs(8);
  for (float k : {2, 3, 5, 6, 7, 8, 9, 10, 11, 12}) Ts(k) = TermText(T(k));

  Erase(U_a(31), V_a(31), U_a(31) + 600, V_a(31) + 1300);
  XI1 = U_a(31), YI1 = V_a(31);
  // T$(2) and T$(5) open the brackets, and T$(7) opens the expanded line.
  DropPlusOf(*this, Ts(2));
  DropPlusOf(*this, Ts(5));
  DrawRows(kQuestionRows);

  DropPlusOf(*this, Ts(7));
  DrawRows(kExpandRows);

  DropPlusOf(*this, Ts(11));
  if (T(11) == 0) DropPlusOf(*this, Ts(12));  // the y term leads the line
  Ts(21) = T(11) == 0 ? "" : Ts(11) + "x";
  Ts(22) = T(12) == 0 ? "" : Ts(12) + "y";
  DrawRows(kCollectRows);

  // Negative values are bracketed before they go into the substitution terms.
  if (F(5) < 0) Shape(*this, Fs(5), &kit::Lesson::BracketNegative);
  if (F(6) < 0) Shape(*this, Fs(6), &kit::Lesson::BracketNegative);
  // A coefficient of 1 or -1 is written out as "1*" or "-1*". The y term needs its own "+" only
  // when an x term comes before it.
  if (T(11) == 0) Ts(21) = "";
  else if (T(11) == 1) Ts(21) = "1*" + Fs(5);
  else if (T(11) == -1) Ts(21) = "-1*" + Fs(5);
  else Ts(21) = Ts(11) + "*" + Fs(5);
  if (T(12) == 0) Ts(22) = "";
  else if (T(12) == 1) Ts(22) = T(11) == 0 ? "1*" + Fs(6) : "+1*" + Fs(6);
  else if (T(12) == -1) Ts(22) = "-1*" + Fs(6);
  else Ts(22) = Ts(12) + "*" + Fs(6);
  DrawRows(kSubstituteRows);

  // With a zero x product the y product leads, so its "+" goes. Zero products print nothing, and
  // the product row is drawn only when both products remain.
  if (F(7) == 0) DropPlusOf(*this, Fs(8));
  if (F(8) == 0) Fs(8) = "";
  if (F(7) == 0) Fs(7) = "";
  if (!Fs(7).empty() && !Fs(8).empty()) DrawRows(kProductRows);
  DrawRows(kValueRows);
}

}  // namespace quenby

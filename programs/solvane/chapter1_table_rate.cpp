// Chapter 1: substituting a value of x into y = ax + b, completing a table of values, telling
// the linear functions among four formulas, and the rate of change.
#include <string>
#include <utility>

#include "programs/solvane/solvane.h"

namespace solvane {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

namespace {

const char kItemLine[] = "①代入　②表完成　③1次関数判定　④変化の割合　⑤終了";

// The line y = ax + b: a = F(1) from 1 to 5 and b = F(2) from 1 to 7, each with its sign coin.
void DrawLine(Solvane& s) {
  s.F_a(1) = s.SignedDrawCoinZero(5);
  s.F_a(2) = s.SignedDrawCoinZero(7);
}

// F$(11) the slope as a coefficient and F$(2) the constant as a signed term.
void LineTexts(Solvane& s) {
  s.F_sa(11) = CoefficientText(s.F_a(1));
  s.F_sa(2) = SignedText(s.F_a(2));
}

// Every question's page: erased, margins at 40 and 121, the first line at 30.
void NewPage(Solvane& s) {
  s.Erase(0, 0, 1320, 1300);
  s.XI0 = 40, s.XI1 = 121, s.YI1 = 30;
}

// {1} F$(11), {2} F$(2), {3} T$(1) the x value, {4} F$(1), {5} T$(11) x bracketed,
// {6} T$(2) = ax, {7} T$(3) = ax + b.
const StepTable kSubstitute = {
    {false, "Q1　関数 ", 0, Ref::XI0, 0, Ref::YI1, 0, Copy::XY},
    {false, "y={1}x{2}", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "で、xの値が", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "{3}", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "のとき、yの値を求めなさい。", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {true, "<解答>", 7, Ref::XI0, 0, Ref::YI1, 60, Copy::XY},
    {false, "x={3}を代入して", 3, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    // "y" advances 27: each "=" below stands under this one.
    {true, "y={4}*{5}{2}", 0, Ref::XI1, -27, Ref::YI1, 60, Copy::XY},
    {true, "={6}{2}", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {true, "={7}", 5, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
};

// {1} F$(11), {2} F$(2).
const StepTable kTableQuestion = {
    {false, "Q2　関数 ", 0, Ref::XI0, 0, Ref::YI1, 0, Copy::XY},
    {false, "y={1}x{2}", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "の表を完成させなさい。", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

// One substitution: {1} T$(k), {2} F$(1), {3} T$(20+k) bracketed, {4} F$(2), {5} T$(30+k) = a
// times x, {6} T$(10+k) = y.
const StepTable kTableSteps = {
    {true, "x={1}を代入して", 3, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {true, "y={2}*{3}{4}", 0, Ref::XI1, -27, Ref::YI1, 50, Copy::XY},
    {true, "={5}{4}", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "={6}", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

// {1} to {4} the formulas at positions 1 to 4, {5} the answer.
const StepTable kTellLinear = {
    {false, "Q3　yがxの関数で、次の式で表されるとき、", 0, Ref::XI0, 0, Ref::YI1, 0, Copy::XY},
    {false, "1次関数の番号をいいなさい。", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {false, "① {1}    ② {2}", 3, Ref::XI1, 0, Ref::YI1, 80, Copy::XY},
    {false, "③ {3}    ④ {4}", 3, Ref::XI1, 0, Ref::YI1, 80, Copy::XY},
    {true, "答　{5}", 5, Ref::XI1, 0, Ref::YI1, 80, Copy::XY},
};

// {1} F$(11), {2} F$(2), {3} T$(2) the increase of x, {4} F$(1), {5} T$(1) the increase of y.
const StepTable kRate = {
    {false, "Q4　1次関数 ", 0, Ref::XI0, 0, Ref::YI1, 0, Copy::XY},
    {false, "y={1}x{2}", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, " について", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "①変化の割合を求めなさい。", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {false, "②xの増加量が ", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {false, "{3}", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "のとき、yの増加量を求めなさい。", 0, Ref::XI1, 36, Ref::YI1, 50, Copy::XY},
    {true, "<解答>", 7, Ref::XI0, 0, Ref::YI1, 60, Copy::XY},
    {false, "①変化の割合 ", 3, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {true, "{4}", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "②yの増加量=", 3, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {true, "{4}*{3}=", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "{5}", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

// One cell of the value table: its text in colour `ink` on the fill, bordered in colour 3.
void TableCell(Solvane& s, float x, float y, const std::string& text, float ink, float fill) {
  s.X = x, s.Y = y;
  s.A_s = text;
  s.CCC1 = ink, s.CCC2 = 3, s.CCC3 = fill;
  s.DrawBoxedFormula();
}

}  // namespace

void Solvane::TableRateChapter() {
  RunItemLine(kItemLine, kit::OnEntry::kClearWorkArea, *this,
              {&Solvane::Substitute, &Solvane::CompleteTable, &Solvane::TellLinear, &Solvane::RateOfChange});
}

void Solvane::Substitute() {
  Erase(0, 0, 1320, 1300);
  RunWorkedExamples([&] {
    T_a(1) = SignedDrawCoinZero(7);
    DrawLine(*this);
    T_a(2) = F_a(1) * T_a(1);
    T_a(3) = T_a(2) + F_a(2);
    RefreshNumberTexts();
    LineTexts(*this);
    T_sa(11) = BracketedText(T_a(1));
    NewPage(*this);
    DrawSteps(kSubstitute, {F_sa(11), F_sa(2), T_sa(1), F_sa(1), T_sa(11), T_sa(2), T_sa(3)});
  });
}

void Solvane::CompleteTable() {
  Erase(0, 0, 1320, 1300);
  RunWorkedExamples([&] {
    T_a(1) = RandomWhole(9, -4);
    for (int i = 2; i <= 4; ++i) T_a(i) = T_a(1) + static_cast<float>(i - 1);
    DrawLine(*this);
    for (int i = 1; i <= 4; ++i) {
      T_a(30 + i) = F_a(1) * T_a(i);
      T_a(10 + i) = T_a(30 + i) + F_a(2);
    }
    RefreshNumberTexts();
    LineTexts(*this);
    for (int i = 1; i <= 4; ++i) T_sa(20 + i) = BracketedText(T_a(i));
    NewPage(*this);
    DrawSteps(kTableQuestion, {F_sa(11), F_sa(2)});

    // The table: the x row with the four x values, the y row left open.
    HABA = 90, TATE = 50;
    for (int j = 1; j <= 7; ++j) X_a(10 + j) = XI1 + 90 * static_cast<float>(j - 1);
    Y_a(11) = YI1 + 60;
    Y_a(12) = Y_a(11) + 50;
    for (int j = 1; j <= 7; ++j) {
      U_sa(j) = j == 1 ? "x" : j == 2 || j == 7 ? "…" : T_sa(j - 2);
      V_sa(j) = j == 1 ? "y" : j == 2 || j == 7 ? "…" : "";
    }
    for (int j = 1; j <= 7; ++j) TableCell(*this, X_a(10 + j), Y_a(11), U_sa(j), 0, 15);
    for (int j = 1; j <= 7; ++j) TableCell(*this, X_a(10 + j), Y_a(12), V_sa(j), 0, 13);
    YI1 = Y_a(12);

    for (int k = 1; k <= 4; ++k) {
      DrawSteps(kTableSteps, {T_sa(k), F_sa(1), T_sa(20 + k), F_sa(2), T_sa(30 + k), T_sa(10 + k)});
      WaitAnyKey();
      TableCell(*this, X_a(12 + k), Y_a(12), T_sa(10 + k), 5, 13);
    }
  });
}

void Solvane::TellLinear() {
  Erase(0, 0, 1320, 1300);
  RunWorkedExamples([&] {
    T_a(1) = RandomWhole(12, 2);
    T_a(2) = -RandomWhole(12, 2);
    T_a(3) = RandomWhole(7, 2);
    T_a(4) = RandomWhole(3, 5);
    if (T_a(4) == 6) T_a(4) = 11;
    T_a(5) = RandomWhole(3, 1);
    T_a(6) = RandomWhole(12, 2);
    T_a(7) = -RandomWhole(12, 2);
    // Which formula is linear: all but the second.
    F_a(1) = 1, F_a(2) = 0, F_a(3) = 1, F_a(4) = 1;
    RefreshNumberTexts();
    T_sa(11) = "y=" + T_sa(1) + "x" + T_sa(2);
    T_sa(12) = "y=ﾀ" + T_sa(3) + "/xﾀ";
    T_sa(13) = "y=ﾀ" + T_sa(5) + "/" + T_sa(4) + "ﾀx";
    T_sa(14) = "y=" + T_sa(6) + T_sa(7) + "x";
    // Three exchanges of a formula at position 1 or 2 with one at 3 or 4, flags with them.
    for (int n = 0; n < 3; ++n) {
      P1 = RandomWhole(2, 11);
      P2 = RandomWhole(2, 13);
      std::swap(T_sa(P1), T_sa(P2));
      std::swap(F_a(P1 - 10), F_a(P2 - 10));
    }
    F_sa(1) = "①", F_sa(2) = "②", F_sa(3) = "③", F_sa(4) = "④";
    std::string answer;
    for (int i = 1; i <= 4; ++i) {
      if (F_a(i) != 1) continue;
      if (!answer.empty()) answer += ",";
      answer += F_sa(i);
    }
    NewPage(*this);
    DrawSteps(kTellLinear, {T_sa(11), T_sa(12), T_sa(13), T_sa(14), answer});
  });
}

void Solvane::RateOfChange() {
  Erase(0, 0, 1760, 1300);
  RunWorkedExamples([&] {
    DrawLine(*this);
    T_a(2) = RandomWhole(7, 2);
    T_a(1) = T_a(2) * F_a(1);
    RefreshNumberTexts();
    LineTexts(*this);
    NewPage(*this);
    DrawSteps(kRate, {F_sa(11), F_sa(2), T_sa(2), F_sa(1), T_sa(1)});
  });
}

}  // namespace solvane

// The elimination solver: it chooses the multipliers, shows the system and the two multiplied
// equations in column form, and then finds the letter left by the column sum and, by
// substitution, the other one. One branch serves both letters.
#include <algorithm>
#include <cmath>

#include "programs/tarrock/tarrock.h"

namespace tarrock {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

void Tarrock::KeyIfStepping() {
  if (SETU == 1) WaitAnyKey();
}

void Tarrock::SolveByElimination() {
  if (M1_s.empty()) M1_s = "①";
  if (M2_s.empty()) M2_s = "②";
  for (int i = 1; i <= 4; ++i) T_a(20 + i) = U_a(i);
  F_a(21) = V_a(1);
  F_a(22) = V_a(2);
  // The least common multiples of each letter's two coefficient magnitudes.
  DS = std::fabs(U_a(1)), DB = std::fabs(U_a(3));
  ReduceFraction();
  LCM1 = X4;
  DS = std::fabs(U_a(2)), DB = std::fabs(U_a(4));
  ReduceFraction();
  LCM2 = X4;
  ChooseMultipliers();
  T_a(25) = U_a(5), T_a(26) = U_a(6);
  T_a(1) = U_a(5) * U_a(1), T_a(2) = U_a(5) * U_a(2), F_a(11) = U_a(5) * V_a(1);
  T_a(3) = U_a(6) * U_a(3), T_a(4) = U_a(6) * U_a(4), F_a(12) = U_a(6) * V_a(2);
  // Add or subtract; y is tested first, so it vanishes when both letters could.
  if (T_a(2) == T_a(4)) F_a(1) = -1;
  else if (T_a(2) == -T_a(4)) F_a(1) = 1;
  else if (T_a(1) == T_a(3)) F_a(1) = -1;
  else F_a(1) = 1;
  T_a(5) = T_a(1) + F_a(1) * T_a(3);
  T_a(6) = T_a(2) + F_a(1) * T_a(4);
  F_a(13) = F_a(11) + F_a(1) * F_a(12);
  // The first value is put into the equation where its letter has the smaller coefficient.
  if (T_a(5) == 0 && T_a(6) == 0) {
    ShowUnsolvable();  // both letters vanished: no single solution
  } else if (T_a(5) == 0) {
    SIKI = std::fabs(U_a(2)) <= std::fabs(U_a(4)) ? 1 : 2;
    SolveAfterXEliminated();
  } else if (T_a(6) == 0) {
    SIKI = std::fabs(U_a(1)) <= std::fabs(U_a(3)) ? 1 : 2;
    SolveAfterYEliminated();
  } else {
    ShowUnsolvable();
  }
  M1_s.clear();
  M2_s.clear();
  SETU = 0;
}

// U(5) and U(6) by the first rule that holds: equal magnitudes in a column; an x coefficient
// that divides the other; likewise for y; else the smaller least common multiple, x on a tie.
void Tarrock::ChooseMultipliers() {
  const float a1 = std::fabs(U_a(1)), a2 = std::fabs(U_a(3));
  const float b1 = std::fabs(U_a(2)), b2 = std::fabs(U_a(4));
  float m1 = 1, m2 = 1;
  if (a1 == a2 || b1 == b2) m1 = 1, m2 = 1;
  else if (Divides(a1, a2)) m1 = Div(a2, a1), m2 = 1;
  else if (Divides(a2, a1)) m1 = 1, m2 = Div(a1, a2);
  else if (Divides(b1, b2)) m1 = Div(b2, b1), m2 = 1;
  else if (Divides(b2, b1)) m1 = 1, m2 = Div(b1, b2);
  else if (LCM1 <= LCM2) m1 = Div(LCM1, a1), m2 = Div(LCM1, a2);
  else m1 = Div(LCM2, b1), m2 = Div(LCM2, b2);
  U_a(5) = m1, U_a(6) = m2;
}

void Tarrock::ShowUnsolvable() {
  CCC1 = 3;
  X = XI1, Y = YI1 + 50;
  AA_s = "解けません";
  DrawFormula();
}

void Tarrock::SolveAfterYEliminated() { SolveAfterElimination(true); }
void Tarrock::SolveAfterXEliminated() { SolveAfterElimination(false); }

void Tarrock::SolveAfterElimination(bool yVanished) {
  // The letter the column sum leaves is found first, the other by substitution into equation
  // SIKI. Their coefficients there are T(27) (x) and T(28) (y).
  const std::string first = yVanished ? "x" : "y", other = yVanished ? "y" : "x";
  const int inSum = yVanished ? 5 : 6;         // the first letter's coefficient in the column sum
  const int firstCoef = yVanished ? 27 : 28;   // ... and in equation SIKI
  const int otherCoef = yVanished ? 28 : 27;   // the other letter's in equation SIKI

  const float row = SIKI == 1 ? 1 : 3;
  T_a(27) = U_a(row), T_a(28) = U_a(row + 1), F_a(23) = V_a(SIKI);
  U_a(1) = Div(F_a(13), T_a(inSum));
  F_a(14) = T_a(firstCoef) * U_a(1);
  F_a(15) = -F_a(14);
  F_a(16) = F_a(23) + F_a(15);
  V_a(1) = Div(F_a(16), T_a(otherCoef));
  RefreshNumberTexts();

  // The values as markup, x before y; the first value also in brackets when negative.
  auto reduced = [this](float numerator, float denominator) {
    DS = numerator, DB = denominator;
    ReduceFraction();
    return A2_s;
  };
  auto bracketed = [this](const std::string& value) { return YAK1 == -1 ? "(" + value + ")" : value; };
  if (yVanished) {
    TX_s = reduced(F_a(13), T_a(5));
    TXX_s = bracketed(TX_s);
    TY_s = reduced(F_a(16), T_a(28));
  } else {
    TX_s = reduced(F_a(16), T_a(27));
    TY_s = reduced(F_a(13), T_a(6));
    TYY_s = bracketed(TY_s);
  }
  SIKI_s = SIKI == 1 ? M1_s : M2_s;
  MakeTermTexts(yVanished);

  // The system, at once.
  DrawSystemRows();
  // The multiplied rows, laid out from the left margin.
  R_sa(1) = T_sa(1) + "x", R_sa(2) = T_sa(2) + "y", R_sa(3) = T_sa(3) + "x", R_sa(4) = T_sa(4) + "y";
  R_sa(5) = "=" + F_sa(11), R_sa(6) = "=" + F_sa(12);
  PrepareRows(XI0 + 40);
  XI1 = XI0;

  const bool key = SETU == 1;
  // The operation line, such as ①×3-②×2.
  DrawStep({key, M1_s + T_sa(25) + F_sa(1) + M2_s + T_sa(26), 3, Ref::XI1, 64, Ref::YI1, 50, Copy::Y});
  KeyIfStepping();
  CCC1 = 0, ENZAN_s = F_sa(1), TAKASA = 50, CCC2 = 0;
  X = XI1, Y = YI1 + 50;
  DrawColumnSum();
  // A subtraction shows the second row's signs changed, over the signs they change.
  const float signY = YI1 - 25;
  if (F_a(1) == -1) {
    DrawSteps({
        {key, "+", 3, Ref::Abs, XI1, Ref::Abs, signY, Copy::None},
        {false, F_sa(2), 3, Ref::Abs, R_a(5), Ref::Abs, signY, Copy::None},
        {false, F_sa(3), 3, Ref::Abs, R_a(6), Ref::Abs, signY, Copy::None},
        {false, F_sa(4), 3, Ref::Abs, R_a(7) + 27, Ref::Abs, signY, Copy::None},
    });
  } else {
    DrawStep({key, "", 3, Ref::Abs, XI1, Ref::Abs, signY, Copy::None});
  }

  // The letter left, its value, the substitution and the other letter's value.
  const std::string& firstValue = yVanished ? TX_s : TY_s;
  const std::string& otherValue = yVanished ? TY_s : TX_s;
  const std::string sumTerm = T_sa(inSum) + first;
  A_s = sumTerm;
  MeasureFormula();
  const float sumTermX = R_a(yVanished ? 6 : 7) - LLT;
  std::string substituted, evaluated;  // equation SIKI with the value put in, then multiplied out
  if (yVanished) {
    substituted = T_sa(27) + "*" + TXX_s + T_sa(28) + "y=" + F_sa(23);
    evaluated = F_sa(14) + T_sa(28) + "y=" + F_sa(23);
  } else {
    substituted = T_sa(27) + "x" + T_sa(28) + "*" + TYY_s + "=" + F_sa(23);
    evaluated = T_sa(27) + "x" + SignedWithZeroText(F_a(14)) + "=" + F_sa(23);
  }
  A_s = T_sa(otherCoef);
  DropPlus();
  const std::string otherTerm = A_s + other;
  const int sumColour = T_a(inSum) == 1 ? 3 : 0;
  const int otherColour = T_a(otherCoef) == 1 ? 3 : 0;
  const StepTable steps = {
      {key, sumTerm, sumColour, Ref::Abs, sumTermX, Ref::YI1, 50, Copy::XY},
      {false, "=" + F_sa(13), sumColour, Ref::Abs, R_a(7), Ref::YI1, 0, Copy::XY},
      {key, T_a(inSum) == 1 ? "" : first + "=" + firstValue, 3, Ref::Abs, XI5, Ref::YI1, 0, Copy::XY},
      {key, "この値を" + SIKI_s + "に代入して", 7, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
      {key, substituted, 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
      {key, evaluated, 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
      {key, otherTerm + "=", otherColour, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
      {key, F_sa(23) + SignedWithZeroText(F_a(15)) + "=", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
      {key, F_sa(16), otherColour, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
      {key, T_a(otherCoef) == 1 ? "" : other + "=" + otherValue, 3, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
      {key, NASI == 1 ? "" : "答 x=" + TX_s + ",y=" + TY_s, 5, Ref::XI2, 30, Ref::YI1, 0,
       NASI == 1 ? Copy::None : Copy::XY},
  };
  DrawSteps(steps);
}

// Term texts of the system and of the multiplied rows: a coefficient of 1 is written as nothing
// and -1 as "-"; the y terms carry their "+"; a multiplier of 1 is not shown. Equation SIKI's
// coefficient of the letter found first is a factor before its value, the other a term.
void Tarrock::MakeTermTexts(bool yVanished) {
  for (int i : {1, 2, 3, 4, 5, 6, 21, 22, 23, 24, 25, 26}) T_sa(i) = CoefficientText(T_a(i));
  T_sa(25) = U_a(5) == 1 ? "" : "*" + NumberTextOf(U_a(5));
  T_sa(26) = U_a(6) == 1 ? "" : "*" + NumberTextOf(U_a(6));
  for (int i : {2, 4, 22, 24})
    if (T_a(i) > 0) T_sa(i) = "+" + T_sa(i);
  if (yVanished) {
    T_sa(28) = CoefficientText(T_a(28));
  } else {
    T_sa(27) = CoefficientText(T_a(27));
  }
  if (T_a(28) > 0) T_sa(28) = "+" + T_sa(28);
  F_sa(1) = F_a(1) == 1 ? "+" : "-";
  F_sa(2) = T_a(3) > 0 ? "-" : "+";
  F_sa(3) = T_a(4) > 0 ? "-" : "+";
  F_sa(4) = F_a(12) > 0 ? "-" : "+";
}

// Widths of R$(1) to R$(4) and the column stops from the left edge: R(5) the left edge, R(6)
// the right edge of the x column, R(7) that of the y column.
void Tarrock::PrepareRows(float left) {
  for (int i = 1; i <= 4; ++i) {
    A_s = R_sa(i);
    MeasureFormula();
    R_a(i) = LLT;
  }
  R_a(5) = left;
  R_a(6) = R_a(5) + std::max(R_a(1), R_a(3));
  R_a(7) = R_a(6) + std::max(R_a(2), R_a(4));
}

// One row on the stops: its x term (R$(first)) ending at R(6), its y term ending at R(7), then
// its "=" and right side (R$(5) or R$(6)) and the tail.
void Tarrock::DrawRow(float y, int first, const std::string& tail) {
  X = R_a(6) - R_a(first), Y = y;
  AA_s = R_sa(first);
  DrawFormula();
  X = R_a(7) - R_a(first + 1);
  AA_s = R_sa(first + 1);
  DrawFormula();
  AA_s = R_sa(first == 1 ? 5 : 6) + tail;
  DrawFormula();
}

void Tarrock::DrawSystemRows() {
  R_sa(1) = T_sa(21) + "x", R_sa(2) = T_sa(22) + "y", R_sa(3) = T_sa(23) + "x", R_sa(4) = T_sa(24) + "y";
  R_sa(5) = "=" + F_sa(21), R_sa(6) = "=" + F_sa(22);
  PrepareRows(XI2 + 40);
  CCC1 = 0;
  Y = YI1;
  HABA = 100;
  DrawBrace();
  DrawRow(YI1, 1, "…" + M1_s);
  DrawRow(YI1 + 50, 3, "…" + M2_s);
  YI1 += 50;
}

void Tarrock::DrawColumnSum() {
  X1 = X, Y1 = Y;
  const float x0 = X, y0 = Y, width = rt.GetDrawWidth();
  DR = width;
  A_s = R_sa(1) + R_sa(2) + R_sa(5);
  MeasureFormula();
  LT1 = LLT;
  A_s = R_sa(3) + R_sa(4) + R_sa(6);
  MeasureFormula();
  LT2 = LLT;
  LT = std::max(LT1, LT2);
  for (int i = 5; i <= 7; ++i) R_a(i) += 14;  // the stops now count from the row's left + 54
  DrawRow(y0, 1, "");
  KeyIfStepping();
  DrawRow(y0 + TAKASA, 3, "");
  KeyIfStepping();
  X = x0, Y = y0 + TAKASA + 6;
  AA_s = ENZAN_s + ")";
  DrawFormula();
  rt.SetDrawWidth(3);
  const float ruleY = y0 + 2 * TAKASA;
  rt.Line(x0 + 27, ruleY, x0 + 27 + LT + 60, ruleY, static_cast<int>(CCC2));
  DR = width;
  rt.SetDrawWidth(DR);
  XI2 = x0 + 27 + LT + 40 + 30;
  XI5 = XI2;
  YI1 = y0 + TAKASA;
}

}  // namespace tarrock

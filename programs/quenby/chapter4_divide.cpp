// Chapter 4, types ③ and ④: a binomial divided by a number, worked as a multiplication by
// the divisor's reciprocal - type ③ by a signed integer, with arcs from the reciprocal to
// the terms, type ④ by a fraction - each product then cancelled as in type ②.
#include "programs/quenby/chapter4_page.h"

namespace quenby {

using namespace plat;
using namespace ch4;

namespace {

// ---- type ③: (ax+by)÷c ----

void ShiftArcEnds(Quenby& q);
void StrikeFirstByInteger(Quenby& q);
void StrikeSecondByInteger(Quenby& q);

// {1} T$(1) the divisor, {2} T$(2) k1·c, {3} T$(3) k2·c with its sign, {4} RAB$(1) the
// reciprocal, {5} T$(4) and {6} T$(5) the terms of the result.
const Page kByInteger = {
    Erase{U31(-80), V31(), 1320, 1500},
    Text{false, "①", 3, Abs(40), Abs(140)},
    Text{false, "({2}x{3}y)/{1}", 0, Abs(80), Abs(140)},
    Text{true, "=(", 0, Abs(40), Abs(240)},
    Text{false, "{2}x", 0, kOnX, kOnY, ArcPoint(2)},
    Text{false, "{3}y)*", 0, kOnX, kOnY, ArcPoint(3)},
    Text{false, "{4}", 0, kOnX, kOnY, ArcPoint(1)},
    Work{true, ShiftArcEnds},
    Arc{false, 9, {1, 0, -20}, {2, 0, 0}, 1, 2},
    Arc{true, 7, {1, 0, -20}, {3, 27, 0}, 1, 1},
    Text{true, "=", 0, Abs(40), Abs(330)},
    Text{false, "{2}x*", 0, kOnX, kOnY, StartAt(1)},
    Text{false, "{4}", 0, kOnX, kOnY, DenominatorAt(2)},
    Text{false, "{3}y*", 0, kOnX, kOnY, StartAt(3)},
    Text{false, "{4}", 0, kOnX, kOnY, DenominatorAt(4)},
    Work{true, StrikeFirstByInteger},
    Text{true, "={5}x", 5, Abs(40), Abs(430)},
    Work{true, StrikeSecondByInteger},
    Text{true, "{6}y", 5, kOnX, kOnY},
};

// The arcs start past "(-" of a negative reciprocal and end past the minus of a negative
// x-term.
void ShiftArcEnds(Quenby& q) {
  MeasureBracketMinus(q);
  if (q.T_a(1) < 0) q.X_a(1) = q.X_a(1) + q.LLT;
  if (q.T_a(2) < 0) q.X_a(2) = q.X_a(2) + 27;
}

void StrikeFirstByInteger(Quenby& q) {
  for (int k : {12, 13, 2, 3}) Shape(q, q.T_sa(k), &kit::Lesson::DropSign);
  if (q.T_a(2) < 0) q.U_a(1) = q.U_a(1) + 27;
  q.LE = static_cast<float>(KLen(q.T_sa(2)));
  StrikeProduct(q, {q.U_a(1), q.V_a(1), q.LE, q.T_sa(12), q.U_a(2), q.V_a(2),
                    static_cast<float>(KLen(q.F_sa(1)))});
}

// The y-term always begins with its sign.
void StrikeSecondByInteger(Quenby& q) {
  q.U_a(3) = q.U_a(3) + 27;
  q.LE = static_cast<float>(KLen(q.T_sa(3)));
  StrikeProduct(q, {q.U_a(3), q.V_a(3), q.LE, q.T_sa(13), q.U_a(4), q.V_a(4),
                    static_cast<float>(KLen(q.F_sa(1)))});
}

// c = F(1) is 2, 3 or 5, the divisor T(1) = ±c; the coefficients k1·c and k2·c.
std::vector<std::string> MakeByInteger(Quenby& q) {
  q.X_a(1) = 2, q.X_a(2) = 3, q.X_a(3) = 5, q.X_a(4) = 1;
  q.P = Int(q.Rnd() * 3 + 1);
  q.F_a(1) = q.X_a(q.P);
  q.T_a(1) = q.F_a(1) * Coin(q);
  q.T_a(12) = Int(q.Rnd() * 5 + 1);
  q.T_a(12) = q.T_a(12) * Coin(q);
  q.T_a(13) = Int(q.Rnd() * 5 + 1);
  q.T_a(13) = q.T_a(13) * Coin(q);
  q.T_a(2) = q.T_a(12) * q.F_a(1);
  q.T_a(3) = q.T_a(13) * q.F_a(1);
  q.T_a(4) = Div(q.T_a(2), q.T_a(1));
  q.T_a(5) = Div(q.T_a(3), q.T_a(1));
  q.DS = 1;
  q.DB = q.T_a(1);
  q.ReduceFraction();
  q.RAB_sa(1) = q.A2_s;

  q.RefreshNumberTexts();
  if (q.T_a(3) > 0) q.T_sa(3) = "+" + q.T_sa(3);
  q.T_sa(4) = SignedTerm(q.T_a(4), q.T_sa(4));
  q.T_sa(5) = SignedTerm(q.T_a(5), q.T_sa(5));
  if (q.T_a(1) < 0) {
    Shape(q, q.T_sa(1), &kit::Lesson::BracketNegative);
    Shape(q, q.RAB_sa(1), &kit::Lesson::BracketNegative);
  }
  std::string result = q.T_sa(4);
  Shape(q, result, &kit::Lesson::DropPlus);
  return {q.T_sa(1), q.T_sa(2), q.T_sa(3), q.RAB_sa(1), result, q.T_sa(5)};
}

// ---- type ④: (ka+lb)÷(d/c) ----

void StrikeFirstByFraction(Quenby& q);
void StrikeSecondByFraction(Quenby& q);

// {1} T$(2) k1·|d|, {2} T$(3) k2·|d| with its sign, {3} X$(1) the divisor, {4} X$(2) its
// reciprocal, {5} T$(4) and {6} T$(5) the terms of the result.
const Page kByFraction = {
    Erase{U31(), V31(-10), 1320, 1500},
    Text{false, "②", 3, Abs(80), Abs(130)},
    Text{false, "({1}a{2}b)/{3}", 0, Abs(120), Abs(130)},
    Text{true, "=({1}a{2}b)*{4}", 0, Abs(80), Abs(200)},
    Text{true, "=", 0, Abs(80), Abs(290)},
    Text{false, "{1}a*{4}", 0, kOnX, kOnY, StartAt(1), DenominatorAt(2)},
    Text{false, "{2}b*{4}", 0, kOnX, kOnY, StartAt(3), DenominatorAt(4)},
    Work{true, StrikeFirstByFraction},
    Text{true, "={5}a", 5, Abs(80), Abs(390)},
    Work{true, StrikeSecondByFraction},
    Text{true, "{6}b", 5, kOnX, kOnY},
};

const Page kByFractionSummary = {
    Text{false, "<多項式と数の除法>", 3, Xi1(), Abs(220)},
    Text{false, "逆数にして、分配法則を使う", 5, Xi1(), Abs(270)},
    Text{false, "①(a+b)/c=(a+b)*ﾀ1/cﾀ", 0, Xi1(), Abs(340)},
    Text{false, "②(a+b)/ﾀd/cﾀ=(a+b)*ﾀc/dﾀ", 0, Xi1(), Abs(410)},
};

// The strokes take 32 units a digit and the coefficient's rises 46; they cover digits only.
Strike ByFraction(Quenby& q, int at, const std::string& quotient) {
  q.LES = static_cast<float>(KLen(q.F_sa(1)) - (q.F_a(1) < 0 ? 1 : 0));
  return {q.U_a(at), q.V_a(at), q.LEU, quotient, q.U_a(at + 1), q.V_a(at + 1), q.LES, 32, 46};
}

void StrikeFirstByFraction(Quenby& q) {
  Shape(q, q.T_sa(12), &kit::Lesson::DropSign);
  Shape(q, q.T_sa(13), &kit::Lesson::DropSign);
  q.LEU = static_cast<float>(KLen(q.T_sa(2)));
  if (q.T_a(2) < 0) {
    q.U_a(1) = q.U_a(1) + 27;
    q.LEU = q.LEU - 1;
  }
  StrikeProduct(q, ByFraction(q, 1, q.T_sa(12)));
}

// The b-term always begins with its sign; its "1" comes out in the compact form.
void StrikeSecondByFraction(Quenby& q) {
  q.U_a(3) = q.U_a(3) + 27;
  q.LEU = static_cast<float>(KLen(q.T_sa(3)) - 1);
  Strike s = ByFraction(q, 3, q.T_sa(13));
  s.compactOne = true;
  StrikeProduct(q, s);
}

// |d| = F(1) and c = T(1) are two different numbers of the pool 2, 3, 5, 7 (|d| not 7); the
// sign of the divisor sits in d; the coefficients k1·|d| and k2·|d|.
std::vector<std::string> MakeByFraction(Quenby& q) {
  q.X_a(1) = 2, q.X_a(2) = 3, q.X_a(3) = 5, q.X_a(4) = 7;
  q.P = Int(q.Rnd() * 3 + 1);
  q.F_a(1) = q.X_a(q.P);
  for (float i = q.P; i <= 3; ++i) q.X_a(i) = q.X_a(i + 1);
  q.P = Int(q.Rnd() * 3 + 1);
  q.T_a(1) = q.X_a(q.P);
  q.F_a(1) = q.F_a(1) * Coin(q);
  q.T_a(12) = Int(q.Rnd() * 5 + 1);
  q.T_a(12) = q.T_a(12) * Coin(q);
  q.T_a(13) = Int(q.Rnd() * 5 + 1);
  q.T_a(13) = q.T_a(13) * Coin(q);
  const float e = q.F_a(1) < 0 ? -q.F_a(1) : q.F_a(1);
  q.T_a(2) = q.T_a(12) * e;
  q.T_a(3) = q.T_a(13) * e;
  q.T_a(4) = Div(q.T_a(1) * q.T_a(2), q.F_a(1));
  q.T_a(5) = Div(q.T_a(1) * q.T_a(3), q.F_a(1));
  q.DS = q.F_a(1);
  q.DB = q.T_a(1);
  q.ReduceFraction();
  q.RAB_sa(1) = q.A2_s;

  q.RefreshNumberTexts();
  if (q.T_a(3) > 0) q.T_sa(3) = "+" + q.T_sa(3);
  q.T_sa(4) = SignedTerm(q.T_a(4), q.T_sa(4));
  q.T_sa(5) = SignedTerm(q.T_a(5), q.T_sa(5));
  q.X_sa(1) = q.RAB_sa(1);
  if (q.F_a(1) < 0) Shape(q, q.X_sa(1), &kit::Lesson::BracketNegative);
  q.F_sa(11) = q.F_sa(1);
  Shape(q, q.F_sa(11), &kit::Lesson::DropSign);
  q.X_sa(2) = "ﾀ" + q.T_sa(1) + "/" + q.F_sa(11) + "ﾀ";
  if (q.F_a(1) < 0) q.X_sa(2) = "(-" + q.X_sa(2) + ")";
  std::string result = q.T_sa(4);
  Shape(q, result, &kit::Lesson::DropPlus);
  return {q.T_sa(2), q.T_sa(3), q.X_sa(1), q.X_sa(2), result, q.T_sa(5)};
}

}  // namespace

void Quenby::DivideByInteger() {
  Erase(0, 0, 1320, 1300);
  XI1 = 40, YI1 = 30;
  rt.SetDrawWidth(5);
  DrawPage(*this, {Text{false, "Q3 次の計算をしなさい。", 0, Xi1(), Yi1()}});
  U_a(31) = 40, V_a(31) = YI1 + 50;
  RunWorkedExamples([&] {
    const std::vector<std::string> texts = MakeByInteger(*this);
    DrawPage(*this, kByInteger, texts);
  });
  DrawPage(*this, {Text{false, "※　わる数の逆数をかける", 3, Xi1(), Yi1(70)}});
}

void Quenby::DivideByFraction() {
  Erase(0, 0, 1320, 1300);
  XI1 = 40, YI1 = 30;
  rt.SetDrawWidth(5);
  DrawPage(*this, {Text{false, "Q4 次の計算をしなさい。", 0, Xi1(), Yi1()}});
  U_a(31) = 80, V_a(31) = YI1 + 100;
  RunWorkedExamples([&] {
    const std::vector<std::string> texts = MakeByFraction(*this);
    DrawPage(*this, kByFraction, texts);
  });
  XI1 = 600, YI1 = 150;
  DrawPage(*this, kByFractionSummary);
}

}  // namespace quenby

// Chapter 4, type ②: a binomial ax+by multiplied by a fraction n/d in front of it, a and b
// multiples of d. Each product is pointed out by an arc, written out, then cancelled: the
// coefficient struck with its quotient by d above, d struck with 1 below.
#include "programs/quenby/chapter4_page.h"

namespace quenby {

using namespace plat;
using namespace ch4;

namespace {

void StrikeFirst(Quenby& q);
void StrikeSecond(Quenby& q);

// {1} RAB$(1) the fraction n/d, {2} T$(2) a, {3} T$(3) b with its sign, {4} T$(22) and {6}
// T$(23) the second factors of the two products, {5} the fraction as the second product
// begins, {7} T$(4) and {8} T$(5) the terms of the result.
const Page kExample = {
    Erase{U31(-80), V31(), 1320, 1500},
    Text{false, "③", 3, Abs(80), Abs(150)},
    Text{false, "{1}(", 0, Abs(120), Abs(150), ArcPoint(1)},
    Text{false, "{2}x", 0, kOnX, kOnY, ArcPoint(2)},
    Text{false, "{3}y)", 0, kOnX, kOnY, ArcPoint(3)},
    Arc{true, 9, {1, 0, -20}, {2, 0, 0}, -1, 1},
    Text{true, "=", 0, Abs(80), Abs(240)},
    Text{false, "{1}*", 0, kOnX, kOnY, DenominatorAt(2)},
    Text{false, "{4}", 0, kOnX, kOnY, StartAt(1)},
    Arc{true, 7, {1, 0, -20}, {3, 0, 0}, -1, 2},
    Text{true, "{5}*", 0, kOnX, kOnY, DenominatorAt(4)},
    Text{false, "{6}", 0, kOnX, kOnY, StartAt(3)},
    Work{true, StrikeFirst},
    Text{true, "={7}x", 5, Abs(80), Abs(340)},
    Work{true, StrikeSecond},
    Text{true, "{8}y", 5, kOnX, kOnY},
};

const Page kSummary = {
    Text{false, "<多項式と数の乗法>", 3, U31(), V31()},
    Text{false, "分配法則を使って計算する", 0, U31(), V31(50)},
    Text{false, "(a+b)*c=ac+bc", 7, U31(), V31(100)},
    Text{false, "c(a+b)=ac+bc", 7, U31(), V31(150)},
    Text{false, "※cが分数の場合でも同じ", 5, U31(), V31(200)},
};

// The struck coefficients begin past "(-" when they are negative.
void StrikeFirst(Quenby& q) {
  for (int k : {12, 13, 2, 3}) Shape(q, q.T_sa(k), &kit::Lesson::DropSign);
  MeasureBracketMinus(q);
  if (q.T_a(2) < 0) q.U_a(1) = q.U_a(1) + q.LLT;
  q.LE = static_cast<float>(KLen(q.T_sa(2)));
  StrikeProduct(q, {q.U_a(1), q.V_a(1), q.LE, q.T_sa(12), q.U_a(2), q.V_a(2),
                    static_cast<float>(KLen(q.F_sa(1)))});
}

void StrikeSecond(Quenby& q) {
  if (q.T_a(3) < 0) q.U_a(3) = q.U_a(3) + q.LLT;
  q.LE = static_cast<float>(KLen(q.T_sa(3)));
  StrikeProduct(q, {q.U_a(3), q.V_a(3), q.LE, q.T_sa(13), q.U_a(4), q.V_a(4),
                    static_cast<float>(KLen(q.F_sa(1)))});
}

// d = F(1) and |n| are two different numbers of the pool 2, 3, 5, 1 (d not 1); a = k1·d,
// b = k2·d.
void MakeNumbers(Quenby& q) {
  q.X_a(1) = 2, q.X_a(2) = 3, q.X_a(3) = 5, q.X_a(4) = 1;
  q.P = Int(q.Rnd() * 3 + 1);
  q.F_a(1) = q.X_a(q.P);
  for (float i = q.P; i <= 3; ++i) q.X_a(i) = q.X_a(i + 1);
  q.P = Int(q.Rnd() * 3 + 1);
  q.T_a(1) = q.X_a(q.P);
  q.T_a(1) = q.T_a(1) * Coin(q);
  q.T_a(12) = Int(q.Rnd() * 5 + 1);
  q.T_a(12) = q.T_a(12) * Coin(q);
  q.T_a(13) = Int(q.Rnd() * 5 + 1);
  q.T_a(13) = q.T_a(13) * Coin(q);
  q.T_a(2) = q.T_a(12) * q.F_a(1);
  q.T_a(3) = q.T_a(13) * q.F_a(1);
  q.T_a(4) = q.T_a(1) * q.T_a(12);
  q.T_a(5) = q.T_a(1) * q.T_a(13);
  q.DS = q.T_a(1);
  q.DB = q.F_a(1);
  q.ReduceFraction();
  q.RAB_sa(1) = q.A2_s;
}

std::vector<std::string> MakeTexts(Quenby& q) {
  q.RefreshNumberTexts();
  if (q.T_a(3) > 0) q.T_sa(3) = "+" + q.T_sa(3);
  q.T_sa(4) = SignedTerm(q.T_a(4), q.T_sa(4));
  q.T_sa(5) = SignedTerm(q.T_a(5), q.T_sa(5));
  q.T_sa(22) = q.T_sa(2) + "x";
  Shape(q, q.T_sa(22), &kit::Lesson::BracketNegative);
  q.T_sa(23) = q.T_sa(3) + "y";
  Shape(q, q.T_sa(23), q.T_a(3) > 0 ? &kit::Lesson::DropPlus : &kit::Lesson::BracketNegative);
  std::string result = q.T_sa(4);
  Shape(q, result, &kit::Lesson::DropPlus);
  const std::string secondFactor = (q.T_a(1) > 0 ? "+" : "") + q.RAB_sa(1);
  return {q.RAB_sa(1), q.T_sa(2), q.T_sa(3), q.T_sa(22), secondFactor, q.T_sa(23), result, q.T_sa(5)};
}

}  // namespace

void Quenby::FractionTimesBinomial() {
  Erase(0, 0, 1320, 1300);
  XI1 = 80, YI1 = 30;
  rt.SetDrawWidth(5);
  DrawPage(*this, {Text{false, "Q2　分配法則を使って、次の計算をしなさい。", 0, Xi1(), Yi1()}});
  U_a(31) = 80, V_a(31) = 90;
  RunWorkedExamples([&] {
    MakeNumbers(*this);
    DrawPage(*this, kExample, MakeTexts(*this));
  });
  // The summary goes under the last example.
  U_a(31) = XI1, V_a(31) = YI1 + 80;
  XI1 = U_a(31), YI1 = V_a(31);
  rt.SetDrawWidth(5);
  DrawPage(*this, kSummary);
}

}  // namespace quenby

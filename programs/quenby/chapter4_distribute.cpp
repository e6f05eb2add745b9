// Chapter 4: multiplying and dividing polynomials by numbers. Its question types, and type ①:
// a trinomial multiplied by an integer with the distributive law, first as m(ax+by+c), then as
// (ax+by+c)×m, a dotted arc from the factor to each term before its product.
#include "programs/quenby/chapter4_page.h"

namespace quenby {

using namespace plat;
using namespace ch4;

std::vector<Quenby::QuestionType> Quenby::Chapter4Types() {
  return {&Quenby::Distribute,       &Quenby::FractionTimesBinomial, &Quenby::DivideByInteger,
          &Quenby::DivideByFraction, &Quenby::SumOfTwoBrackets,      &Quenby::CommonDenominator,
          &Quenby::FractionForm};
}

namespace {

// Texts of both forms: {1} A1$ the factor, {2} A2$ the x-term, {3} A3$ the y-term, {4} the
// constant T$(4), {5} {6} {7} the products T$(5), T$(6), T$(7).
const Page kFirstForm = {
    Erase{Abs(0), V31(), 1320, 1300},
    Text{false, "①", 3, Abs(40), V31(60)},
    Text{false, "{1}(", 0, Abs(80), V31(60), ArcPoint(1)},
    Text{false, "{2}", 0, kOnX, kOnY, ArcPoint(2)},
    Text{false, "{3}", 0, kOnX, kOnY, ArcPoint(3)},
    Text{false, "{4})", 0, kOnX, kOnY, ArcPoint(4)},
    Arc{true, 9, {1, 0, 0}, {2, 0, 0}, -1, 1},
    Text{true, "={5}x", 5, Abs(40), V31(130), kResult},
    Arc{true, 7, {1, 0, 0}, {3, 0, 0}, -1, 2},
    Text{true, "{6}y", 5, Xi3(), Yi3(), kResult},
    Arc{true, 11, {1, 0, 0}, {4, 0, 0}, -1, 2.5},
    Text{true, "{7}", 5, Xi3(), Yi3(), kResult},
};

const Page kSecondForm = {
    Erase{Abs(0), V31(), 1320, 1300},
    Text{false, "②", 3, Abs(40), V31(60)},
    Text{false, "(", 0, Abs(80), V31(60)},
    Text{false, "{2}", 0, kOnX, kOnY, ArcPoint(2)},
    Text{false, "{3}", 0, kOnX, kOnY, ArcPoint(3)},
    Text{false, "{4})*", 0, kOnX, kOnY, ArcPoint(4)},
    Text{false, "{1}", 0, kOnX, kOnY, ArcPoint(1)},
    Arc{true, 9, {1, 0, 0}, {2, 0, 0}, 1, 2.5},
    Text{true, "={5}x", 5, Abs(40), V31(140), kResult},
    Arc{true, 7, {1, 0, 0}, {3, 0, 0}, 1, 2},
    Text{true, "{6}y", 5, Xi3(), Yi3(), kResult},
    Arc{true, 11, {1, 0, 0}, {4, 0, 0}, 1, 1},
    Text{true, "{7}", 5, Xi3(), Yi3(), kResult},
};

// m = T(1), never the value kept in FMAESU; a, b, c = T(2), T(3), T(4); their products with m.
void MakeNumbers(Quenby& q) {
  do {
    q.T_a(1) = Int(q.Rnd() * 5 + 2);
    q.T_a(1) = q.T_a(1) * Coin(q);
  } while (q.T_a(1) == q.FMAESU);
  q.FMAESU = q.T_a(1);
  q.T_a(2) = Int(q.Rnd() * 7 + 1);
  q.T_a(2) = q.T_a(2) * Coin(q);
  q.T_a(3) = Int(q.Rnd() * 5 + 2);
  q.T_a(3) = q.T_a(3) * Coin(q);
  q.T_a(4) = Int(q.Rnd() * 8 + 1);
  q.T_a(4) = q.T_a(4) * Coin(q);
  for (int k = 5; k <= 7; ++k) q.T_a(k) = q.T_a(1) * q.T_a(k - 3);
  q.T_a(14) = q.T_a(4);

  q.RefreshNumberTexts();
  for (int k = 1; k <= 7; ++k) q.T_sa(k) = SignedTerm(q.T_a(k), q.T_sa(k));
  // The constant keeps its digit 1.
  q.T_sa(4) = q.T_a(4) > 0 ? "+" + q.T_sa(14) : q.T_sa(14);
}

std::vector<std::string> FormTexts(Quenby& q) {
  q.A2_s = q.T_sa(2) + "x";
  q.A3_s = q.T_sa(3) + "y";
  return {q.A1_s, q.A2_s, q.A3_s, q.T_sa(4), q.T_sa(5), q.T_sa(6), q.T_sa(7)};
}

// m(ax+by+c)
std::vector<std::string> FirstFormTexts(Quenby& q) {
  Shape(q, q.T_sa(1), &kit::Lesson::DropPlus);
  Shape(q, q.T_sa(2), &kit::Lesson::DropPlus);
  Shape(q, q.T_sa(5), &kit::Lesson::DropPlus);
  q.A1_s = q.T_sa(1);
  return FormTexts(q);
}

// (ax+by+c)×m, a negative m in parentheses.
std::vector<std::string> SecondFormTexts(Quenby& q) {
  Shape(q, q.T_sa(2), &kit::Lesson::DropPlus);
  Shape(q, q.T_sa(5), &kit::Lesson::DropPlus);
  q.A1_s = q.T_sa(1);
  Shape(q, q.A1_s, q.T_a(1) < 0 ? &kit::Lesson::BracketNegative : &kit::Lesson::DropPlus);
  return FormTexts(q);
}

}  // namespace

void Quenby::Distribute() {
  Erase(0, 0, 1320, 1300);
  XI1 = 40, YI1 = 30;
  rt.SetDrawWidth(5);
  DrawPage(*this, {Text{false, "Q1　分配法則を使って、次の計算をしなさい。", 0, Xi1(), Yi1()}});
  U_a(31) = 40, V_a(31) = YI1 + 50;
  RunWorkedExamples([&] {
    MakeNumbers(*this);
    DrawPage(*this, kFirstForm, FirstFormTexts(*this));
  });
  // The second form goes on under the last example of the first.
  U_a(31) = XI1, V_a(31) = YI3 + 80;
  RunWorkedExamples([&] {
    MakeNumbers(*this);
    DrawPage(*this, kSecondForm, SecondFormTexts(*this));
  });
}

}  // namespace quenby

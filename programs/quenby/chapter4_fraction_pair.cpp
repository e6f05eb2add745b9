// Chapter 4, types ⑥ and ⑦: the difference of two fractions (ax-by)/p - (cx-dy)/q. Type ⑥
// brings it to the common denominator; type ⑦ goes on to multiply out, rearrange, collect and
// reduce. Every fraction of the working is revealed part by part.
#include <utility>

#include "programs/quenby/chapter4_page.h"

namespace quenby {

using namespace plat;
using namespace ch4;

namespace {

// Placeholders of both types: {1}..{32} stand for T$(1)..T$(32), {41}..{52} for F$(1)..F$(12).
std::vector<std::string> PairTexts(Quenby& q) {
  std::vector<std::string> texts(52);
  for (int i = 1; i <= 32; ++i) texts[static_cast<size_t>(i - 1)] = q.T_sa(i);
  for (int i = 1; i <= 12; ++i) texts[static_cast<size_t>(40 + i - 1)] = q.F_sa(i);
  return texts;
}

const char kQuestion[] = "ﾀ{1}x{22}y/{42}ﾀ-ﾀ{3}x{24}y/{41}ﾀ";

// The common-denominator line: F(11)(ax-by)-F(12)(cx-dy) over F(3).
Reveal CommonDenominatorLine(At y) {
  return {true, y, {"{51}({1}x{22}y)", "-{52}({3}x{24}y)"}, "{43}", 0, 3};
}

const Page kCommonDenominator = {
    Erase{Abs(0), Abs(0), 1320, 2000},
    Text{false, "Q6　通分しなさい。", 3, Xi1(), Yi1()},
    Text{false, kQuestion, 0, Xi1(27), Yi1(80)},
    CommonDenominatorLine(Yi1(80)),
    Text{true, "①通分する。", 3, Xi1(), Yi1(100)},
    Text{false, " 分子は、a( )の形にする。", 5, Xi1(40), Yi1(50)},
    Text{false, "②1つの分数にまとめる", 3, Xi1(), Yi1(50)},
};

// Type ⑦'s page. The collected line is the answer, in colour 5, when nothing reduces; a
// reduced denominator of 1 ends with the polynomial, one of 2 or more with the reduced fraction.
Page FractionFormPage(Quenby& q) {
  const bool reduces = q.T_a(9) != q.T_a(11);
  const int collectedInk = reduces ? 0 : 5;
  Page page = {
      Erase{Abs(0), Abs(0), 1320, 2000},
      Text{false, "Q7　次の計算をしなさい。", 3, Xi1(), Yi1()},
      Text{false, kQuestion, 0, Xi1(27), Yi1(80)},
      CommonDenominatorLine(Yi1(80)),
      Reveal{true, Yi1(100), {"{5}x", "{26}y", "{27}x", "{28}y"}, "{43}", 0, 0},
      Text{true, "=ﾀ{5}x{27}x{26}y{28}y/{43}ﾀ", 0, Xi1(), Yi1(100)},
      Reveal{true, Yi1(80), {"{9}x", "{30}y"}, "{43}", collectedInk, collectedInk},
  };
  if (q.F_a(4) == 1) page.push_back(Text{true, "={11}x{32}y", 5, Xi1(), Yi1(80)});
  else if (reduces) page.push_back(Reveal{true, Yi1(100), {"{11}x", "{32}y"}, "{44}", 5, 5});
  return page;
}

const Page kFractionFormSummary = {
    Text{true, "<分数の形の式の計算>", 5, Xi1(), Yi1()},
    Text{false, "①通分する、", 3, Xi1(), Yi1(50)},
    Text{false, " 分子は、a( )の形にする。", 5, Xi1(40), Yi1(50)},
    Text{false, "②1つの分数にまとめる", 3, Xi1(), Yi1(50)},
    Text{false, "③かっこをはずす", 3, Xi1(), Yi1(50)},
    Text{false, "④同類項をまとめる", 3, Xi1(), Yi1(50)},
    Text{false, "⑤約分できるときは、約分する", 3, Xi1(), Yi1(50)},
};

// A factor of 1 before the second bracket is written as the minus sign alone.
void DropUnitFactor(Quenby& q) {
  if (q.F_a(12) == 1) q.F_sa(12).clear();
}

void EnterPairType(Quenby& q) {
  q.Erase(0, 0, 1760, 1800);
  q.rt.SetDrawWidth(5);
}

}  // namespace

void Quenby::FractionPairProblem() {
  for (;;) {
    X_a(1) = 2, X_a(2) = 3, X_a(3) = 6, X_a(4) = 5, X_a(5) = 4;
    P = Int(Rnd() * 3 + 1);
    F_a(1) = X_a(P);
    for (float i = P; i <= 4; ++i) X_a(i) = X_a(i + 1);
    P = Int(Rnd() * 4 + 1);
    F_a(2) = X_a(P);
    for (int k = 1; k <= 4; ++k) T_a(k) = Int(Rnd() * 5 + 1);
    if (T_a(1) == FMAESU) continue;
    FMAESU = T_a(1);
    if (F_a(1) < F_a(2)) std::swap(F_a(1), F_a(2));
    DS = F_a(2);
    DB = F_a(1);
    ReduceFraction();
    F_a(3) = X4;
    F_a(11) = Div(F_a(1), X3);
    F_a(12) = Div(F_a(2), X3);
    T_a(2) = -T_a(2);
    T_a(4) = -T_a(4);
    T_a(5) = F_a(11) * T_a(1);
    T_a(6) = F_a(11) * T_a(2);
    T_a(7) = -T_a(3) * F_a(12);
    T_a(8) = -T_a(4) * F_a(12);
    T_a(9) = T_a(5) + T_a(7);
    T_a(10) = T_a(6) + T_a(8);
    if (T_a(9) != 0 && T_a(10) != 0) break;
  }
  // X3: the common factor of both collected coefficients and the common denominator.
  if (T_a(9) == 1 || T_a(9) == -1 || T_a(10) == 1 || T_a(10) == -1) {
    X3 = 1;
  } else {
    DS = T_a(9) < 0 ? -T_a(9) : T_a(9);
    DB = T_a(10) < 0 ? -T_a(10) : T_a(10);
    ReduceFraction();
  }
  DS = X3;
  DB = F_a(3) < 0 ? -F_a(3) : F_a(3);
  ReduceFraction();
  T_a(11) = Div(T_a(9), X3);
  T_a(12) = Div(T_a(10), X3);
  F_a(4) = Div(F_a(3), X3);

  // T$(i) leads a line, T$(20 + i) follows another term; a coefficient 1 or -1 is a sign alone.
  RefreshNumberTexts();
  for (int i = 1; i <= 12; ++i) T_sa(20 + i) = T_a(i) > 0 ? "+" + T_sa(i) : T_sa(i);
  for (int i = 1; i <= 12; ++i) {
    if (T_a(i) == 1) {
      T_sa(i).clear();
      T_sa(20 + i) = "+";
    } else if (T_a(i) == -1) {
      T_sa(i) = "-";
      T_sa(20 + i) = "-";
    }
  }
}

void Quenby::CommonDenominator() {
  EnterPairType(*this);
  RunWorkedExamples([&] {
    FractionPairProblem();
    XI1 = 80, YI1 = 30;
    DropUnitFactor(*this);
    DrawPage(*this, kCommonDenominator, PairTexts(*this));
  });
}

void Quenby::FractionForm() {
  EnterPairType(*this);
  RunWorkedExamples([&] {
    FractionPairProblem();
    XI1 = 40, YI1 = 18;
    DropUnitFactor(*this);
    DrawPage(*this, FractionFormPage(*this), PairTexts(*this));
  });
  XI1 = 680, YI1 = 30;
  DrawPage(*this, kFractionFormSummary);
}

}  // namespace quenby

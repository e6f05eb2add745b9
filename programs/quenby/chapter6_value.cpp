// Chapter 6: the value of an expression. Types ① to ④ draw the values, show the question and
// reveal the substitution, the arithmetic and the value a row per key.
#include <string>

#include "programs/quenby/quenby.h"

namespace quenby {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

std::vector<Quenby::QuestionType> Quenby::Chapter6Types() {
  return {&Quenby::ValueProduct, &Quenby::ValueFraction, &Quenby::ValuePower, &Quenby::ValueTwoLetters,
          &Quenby::ValueSimplified};
}

// A question type of the frame below: its draws and texts, and its rows ({Tn} is T$(n)); the
// row `optionalRow` (0-based, -1 for none) is drawn only when `showsOptional` says so.
struct Quenby::ValueType {
  void (*make)(Quenby&);
  const StepTable& rows;
  int optionalRow;
  bool (*showsOptional)(Quenby&);
};

namespace {

// v, negated when the twenty-sided coin shows 10 or less.
float TwentySidedCoin(Quenby& q, float v) {
  q.P = Int(q.Rnd() * 20) + 1;
  return q.P <= 10 ? -v : v;
}

// An integer from low to high with its coin.
float SignedDraw(Quenby& q, float low, float high) {
  const float v = Int(q.Rnd() * (high - low + 1)) + low;
  return TwentySidedCoin(q, v);
}

std::string Bracketed(float v, const std::string& text) { return v < 0 ? "(" + text + ")" : text; }
std::string Plus(float v, const std::string& text) { return v > 0 ? "+" + text : text; }

// ---- ① 乗法: a + bx ----

void MakeProduct(Quenby& q) {
  auto& T = q.T_a;
  auto& Ts = q.T_sa;
  T(1) = SignedDraw(q, 1, 10);
  T(8) = SignedDraw(q, 6, 15);
  T(9) = SignedDraw(q, 1, 6);
  T(2) = T(9) * T(1);
  T(3) = T(8) + T(2);
  T(10) = T(9);
  q.RefreshNumberTexts();
  Ts(5) = Bracketed(T(1), Ts(1));
  Ts(2) = Plus(T(2), Ts(2));
  Ts(9) = Plus(T(9), Ts(9));
  Ts(10) = T(10) == 1 ? "+" : T(10) == -1 ? "-" : Plus(T(10), Ts(10));
}

const StepTable kProductRows = {
    {false, "Q1 ", 7, Ref::XI0, 0, Ref::YI1, 0, Copy::XY},
    {false, "x={T1}のとき、", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "{T8}{T10}x の値を求めなさい。", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {true, "x={T1}を代入して", 3, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {true, "{T8}{T10}x", 0, Ref::XI1, 27, Ref::YI1, 70, Copy::XY},
    {true, "={T8}{T9}*{T5}", 0, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {true, "={T8}{T2}", 0, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {true, "={T3}", 5, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
};

// ---- ② 分数: ±k/x, built back from its value ----

void MakeFraction(Quenby& q) {
  auto& T = q.T_a;
  T(1) = SignedDraw(q, 1, 5);
  T(2) = SignedDraw(q, 1, 10);
  T(3) = T(1) * T(2);
  T(4) = T(3) < 0 ? -T(3) : T(3);
  T(5) = T(3) > 0 ? 1 : -1;
  q.RefreshNumberTexts();
  q.T_sa(5) = T(5) < 0 ? "-" : "";
}

const StepTable kFractionRows = {
    {false, "Q2 ", 7, Ref::XI0, 0, Ref::YI1, 0, Copy::XY},
    {false, "x={T1}のとき、", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "{T5}ﾀ{T4}/xﾀ の値を求めなさい。", 0, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {true, "x={T1}を代入して", 3, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {true, "{T5}ﾀ{T4}/xﾀ", 0, Ref::XI1, 27, Ref::YI1, 80, Copy::XY},
    {true, "={T5}ﾀ{T4}/{T1}ﾀ", 0, Ref::XI1, 0, Ref::YI1, 80, Copy::XY},
    {true, "={T2}", 5, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
};

// ---- ③ 累乗: b ± a^n ----

void MakePower(Quenby& q) {
  auto& T = q.T_a;
  auto& Ts = q.T_sa;
  T(1) = SignedDraw(q, 1, 5);
  T(8) = SignedDraw(q, 6, 15);
  T(9) = TwentySidedCoin(q, 1);
  T(10) = Int(q.Rnd() * 2 + 2);
  // The power by repeated products: exact for a negative base too.
  T(2) = 1;
  for (int k = 1; k <= T(10); ++k) T(2) = T(2) * T(1);
  T(3) = T(9) * T(2);
  T(4) = T(8) + T(3);
  q.RefreshNumberTexts();
  Ts(5) = Bracketed(T(1), Ts(1));
  Ts(2) = Bracketed(T(2), Ts(2));
  Ts(3) = Plus(T(3), Ts(3));
  Ts(9) = T(9) > 0 ? "+" : "-";
}

// The subtraction of a negative power is shown before it becomes an addition.
bool SubtractsNegativePower(Quenby& q) { return q.T_a(9) == -1 && q.T_a(2) < 0; }

const StepTable kPowerRows = {
    {false, "Q3 ", 7, Ref::XI0, 0, Ref::YI1, 0, Copy::XY},
    {false, "a={T1}のとき、", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "{T8}{T9}a^{T10} の値を求めなさい。", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {true, "a={T1}を代入して", 3, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {true, "{T8}{T9}a^{T10}", 0, Ref::XI1, 27, Ref::YI1, 70, Copy::XY},
    {true, "={T8}{T9}{T5}^{T10}", 0, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {true, "={T8}{T9}{T2}", 0, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {true, "={T8}{T3}", 0, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {true, "={T4}", 5, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
};

// ---- ④ 2種類: ax + by ----

void MakeTwoLetters(Quenby& q) {
  auto& T = q.T_a;
  auto& Ts = q.T_sa;
  T(1) = SignedDraw(q, 1, 10);
  T(2) = SignedDraw(q, 1, 10);
  T(8) = SignedDraw(q, 1, 8);
  T(10) = SignedDraw(q, 2, 7);
  T(3) = T(8) * T(1);
  T(4) = T(10) * T(2);
  T(5) = T(3) + T(4);
  T(9) = T(8);
  q.RefreshNumberTexts();
  Ts(6) = Bracketed(T(1), Ts(1));
  Ts(7) = Bracketed(T(2), Ts(2));
  Ts(4) = Plus(T(4), Ts(4));
  Ts(10) = Plus(T(10), Ts(10));
  if (T(9) == 1) Ts(9) = "";
  if (T(9) == -1) Ts(9) = "-";
}

const StepTable kTwoLetterRows = {
    {false, "Q4 ", 7, Ref::XI0, 0, Ref::YI1, 0, Copy::XY},
    {false, "x={T1},y={T2}のとき、", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "{T9}x{T10}y の値を求めなさい。", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {true, "x={T1},y={T2}を代入して", 3, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {true, "{T9}x{T10}y", 0, Ref::XI1, 27, Ref::YI1, 70, Copy::XY},
    {true, "={T8}*{T6}{T10}*{T7}", 0, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {true, "={T3}{T4}", 0, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {true, "={T5}", 5, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
};

}  // namespace

void Quenby::RunValueType(const ValueType& type) {
  Erase(0, 0, 1760, 1300);
  RunWorkedExamples([&] {
    Erase(680, 0, 680 + 1320, 1300);
    type.make(*this);
    XI0 = 80, XI1 = XI0 + 81, YI1 = 50;
    Erase(0, YI1, 1320, YI1 + 2400);
    for (size_t row = 0; row < type.rows.size(); ++row) {
      if (static_cast<int>(row) == type.optionalRow && !type.showsOptional(*this)) continue;
      DrawRows({type.rows[row]});
    }
  });
}

void Quenby::ValueProduct() { RunValueType({MakeProduct, kProductRows, -1, nullptr}); }
void Quenby::ValueFraction() { RunValueType({MakeFraction, kFractionRows, -1, nullptr}); }
void Quenby::ValuePower() { RunValueType({MakePower, kPowerRows, 6, SubtractsNegativePower}); }
void Quenby::ValueTwoLetters() { RunValueType({MakeTwoLetters, kTwoLetterRows, -1, nullptr}); }

}  // namespace quenby

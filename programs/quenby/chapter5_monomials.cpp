// Chapter 5: multiplying and dividing monomials. Items ①, ② and ④ walk fixed banks; items ③
// and ⑤ divide random monomials in a and b and strike what cancels.
#include <string>

#include "programs/quenby/quenby.h"

namespace quenby {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

// The seven chapter-5 items in the order ① to ⑦: the five defined in this file, then the two that
// run the mixed-item engine.
std::vector<Quenby::QuestionType> Quenby::Chapter5Types() {
  return {&Quenby::MonomialProduct,    &Quenby::MonomialPower,      &Quenby::MonomialDivision,
          &Quenby::MonomialReciprocal, &Quenby::MonomialByFraction, &Quenby::MonomialMixed,
          &Quenby::MonomialDivideTwice};
}

namespace {

// ---- ① product of two monomials: {1} the problem, {2} the answer ----

const QuestionBank kProductBank = {
    {"4x*(-2y)", "-8xy", nullptr},
    {"(-4x)*5y", "-20xy", nullptr},
    {"(-7y)*(-3x)", "21xy", nullptr},
    {"ﾀ5/9ﾀa*(-3b)", "-ﾀ5/3ﾀab", nullptr},
    {"8a*3a", "24a^2", nullptr},
    {"(-8a)*5a", "-40a^2", nullptr},
    {"ﾀ1/2ﾀx*ﾀ3/4ﾀx", "ﾀ3/8ﾀx^2", nullptr},
    {"3ab*b", "3ab^2", nullptr},
    {"(-x)*(-8xy)", "8x^2y", nullptr},
    {"ﾀ2/3ﾀxy*ﾀ1/4ﾀx", "ﾀ1/6ﾀx^2y", nullptr},
};

// The heading sits at XI1, the problem 40 to the right and 70 below it, then "=" 80 lower, and the
// answer in colour 5 at XI2 on that same line.
const StepTable kProductSteps = {
    {false, "Q1　次の計算をしなさい。", 3, Ref::XI1, 0, Ref::YI1, 0, Copy::XY},
    {false, "{1}", 0, Ref::XI1, 40, Ref::YI1, 70, Copy::XY},
    {true, "=", 0, Ref::XI1, 0, Ref::YI1, 80, Copy::XY},
    {false, "{2}", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::None},
};

// Drawn once, after the worked examples end. Its x values are absolute (88 and 44), and its y
// values are measured from YI1.
const StepTable kProductSummary = {
    {false, "<単項式の乗法>", 3, Ref::Abs, 88, Ref::YI1, 75, Copy::XY},
    {false, "係数の積に文字の積をかける", 0, Ref::Abs, 44, Ref::YI1, 60, Copy::XY},
};

// ---- ② powers: {1} the problem, {2} written out, {3} the answer ----

const QuestionBank kPowerBank = {
    {"(5x)^2", "5x*5x", "25x^2"},
    {"(-5y)^2", "(-5y)*(-5y)", "25y^2"},
    {"(-7a)^2", "(-7a)*(-7a)", "49a^2"},
    {"-(4x)^2", "-(4x)*(4x)", "-16x^2"},
    {"-(-8a)^2", "-(-8a)*(-8a)", "-64a^2"},
    {"ﾀ1/3ﾀx*(3x)^2", "ﾀ1/3ﾀx*3x*3x", "3x^3"},
    {"(-a)^2*3a", "(-a)*(-a)*3a", "3a^3"},
    {"(-3a)^2*4b", "(-3a)*(-3a)*4b", "36a^2b"},
};

// The problem, its written-out product and the answer, each 100 below the last. Only the heading
// is placed from XI0; every other row is placed from XI1 or XI2.
const StepTable kPowerSteps = {
    {false, "Q2　次の計算をしなさい。", 3, Ref::XI0, 0, Ref::YI1, 0, Copy::XY},
    {false, "{1}", 0, Ref::XI1, 40, Ref::YI1, 60, Copy::XY},
    {true, "=", 0, Ref::XI1, 0, Ref::YI1, 100, Copy::XY},
    {false, "{2}", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::None},
    {true, "=", 0, Ref::XI1, 0, Ref::YI1, 100, Copy::XY},
    {false, "{3}", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::None},
};

// MonomialPower draws this after a key press with XI1 = 600, so it sits beside the examples'
// column rather than under it.
const StepTable kPowerSummary = {
    {false, "<単項式の乗法>", 3, Ref::XI1, 0, Ref::YI1, 75, Copy::XY},
    {false, "① 係数の積に文字の積をかける", 0, Ref::XI1, 0, Ref::YI1, 75, Copy::XY},
    {false, "② 同じ文字の積は、指数を使って表す", 0, Ref::XI1, 0, Ref::YI1, 75, Copy::XY},
    {false, "③ 指数部分から計算する", 0, Ref::XI1, 0, Ref::YI1, 75, Copy::XY},
};

// ---- ③ division ----

const StepTable kDivisionQuestion = {
    {false, "Q3　次の計算をしなさい。", 0, Ref::Abs, 88, Ref::YI1, 0, Copy::XY},
    {false, "{T11}{T1}{F1}{F2}/{T2}{F11}{F12}", 0, Ref::XI1, 176, Ref::YI1, 80, Copy::XY},
    {true, "={T11}ﾀ{T1}{F1}{F2}/{T2}{F11}{F12}ﾀ", 0, Ref::XI1, 132, Ref::YI1, 120, Copy::XY},
    {true, "={T11}", 0, Ref::XI1, 132, Ref::YI1, 120, Copy::XY},
};
// Starts at the XI2 the question rows leave. MonomialDivision stores that start in X(0) before
// drawing this, because every stroke position is measured from it.
const StepTable kDivisionWrittenOut = {
    {false, "ﾀ{T1}{F5}{F6}/{T2}{F15}{F16}ﾀ", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};
// The reduced quotient in colour 5, drawn after the strikes. T$(3)/T$(4) are the primes left of
// the coefficients, and F$(3), F$(4), F$(13) and F$(14) are the letters left above and below.
const StepTable kDivisionResult = {
    {true, "={T11}ﾀ{T3}{F3}{F4}/{T4}{F13}{F14}ﾀ", 5, Ref::XI1, 132, Ref::YI1, 120, Copy::XY},
};

const StepTable kDivisionSummary = {
    {false, "<単項式の除法>", 5, Ref::XI1, 40, Ref::YI1, 0, Copy::XY},
    {false, "①　符号を決める。", 3, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {false, "② 分数の形にする。", 3, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {false, "③ 約分する。", 3, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {false, "(文字も約分できる）", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

// ---- ④ reciprocals: {1} the problem, {2} rewritten, {3} the reciprocal ----

const QuestionBank kReciprocalBank = {
    {"2x", "", "ﾀ1/2xﾀ"},
    {"-3a", "", "-ﾀ1/3aﾀ"},
    {"ﾀ3/2ﾀx", "=ﾀ3x/2ﾀ", "ﾀ2/3xﾀ"},
    {"-ﾀ3/5ﾀy", "=-ﾀ3y/5ﾀ", "-ﾀ5/3yﾀ"},
    {"ﾀ2/3ﾀa^2", "=ﾀ2a^2/3ﾀ", "ﾀ3/2a^2ﾀ"},
    {"-ﾀ2/3ﾀb^2", "=-ﾀ2b^2/3ﾀ", "-ﾀ3/2b^2ﾀ"},
    {"ﾀ2/3ﾀab", "=ﾀ2ab/3ﾀ", "ﾀ3/2abﾀ"},
    {"-ﾀ5/3ﾀabc", "=-ﾀ5abc/3ﾀ", "-ﾀ3/5abcﾀ"},
    {"ﾀ2/3ﾀx^3y^2", "=ﾀ2x^3y^2/3ﾀ", "ﾀ3/2x^3y^2ﾀ"},
};

// For the two whole-number items {2} is empty, so that row shows nothing. For a fractional
// coefficient the row first moves the letter into the numerator.
const StepTable kReciprocalSteps = {
    {false, "Q4　逆数をいいなさい。", 0, Ref::XI1, 0, Ref::YI1, 0, Copy::XY},
    {false, "{1}", 0, Ref::XI1, 88, Ref::YI1, 140, Copy::XY},
    {true, "{2}", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "逆数は、", 0, Ref::XI1, 44, Ref::YI1, 120, Copy::XY},
    {false, "{3}", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

const StepTable kReciprocalClosing = {
    {false, "※　分数を係数とする文字は、", 5, Ref::XI1, 44, Ref::YI1, 120, Copy::XY},
    {false, " 　分子につける。", 5, Ref::XI1, 44, Ref::YI1, 60, Copy::XY},
};

// ---- ⑤ dividing by a fractional coefficient ----

const StepTable kByFractionQuestion = {
    {false, "Q5　次の計算をしなさい。", 0, Ref::XI0, 0, Ref::YI1, 0, Copy::XY},
    {false, "{X1}{F1}{F2}/{X3}{F11}{F12}", 0, Ref::XI1, 40, Ref::YI1, 80, Copy::XY},
    {true, "={X1}{F1}{F2}*ﾀ{T4}/{T3}{F11}{F12}ﾀ", 0, Ref::XI1, 0, Ref::YI1, 110, Copy::XY},
    {true, "={T11}ﾀ{T2}{F1}{F2}*{T4}/{T1}*{T3}{F11}{F12}ﾀ", 0, Ref::XI1, 0, Ref::YI1, 110, Copy::XY},
    {true, "={T11}", 0, Ref::XI1, 0, Ref::YI1, 120, Copy::XY},
};
// The last question row again, with the letters written out. The strike positions in
// MonomialByFraction depend on this order of pieces.
const StepTable kByFractionWrittenOut = {
    {false, "ﾀ{T2}{F5}{F6}*{T4}/{T1}*{T3}{F15}{F16}ﾀ", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};
// T$(6)/T$(5) is the quotient's coefficient, because T(7) and T(8) cancel out of it.
const StepTable kByFractionResult = {
    {true, "={T11}ﾀ{T6}{F3}{F4}/{T5}{F13}{F14}ﾀ", 5, Ref::XI1, 0, Ref::YI1, 120, Copy::XY},
};

const StepTable kByFractionSummary = {
    {false, "<分数をふくむ式の除法>", 5, Ref::XI1, 40, Ref::YI1, 0, Copy::XY},
    {false, "① 分数を係数とする文字は、", 3, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {false, "分子につける。", 3, Ref::XI1, 64, Ref::YI1, 50, Copy::XY},
    {false, "② 符号をきめて、逆数をかける。", 3, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {false, "③ 約分する。", 3, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {false, "(文字も約分する）", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

// A letter with exponent e: nothing for 0 or less, the letter for 1, squared for 2.
std::string ExponentForm(const std::string& letter, float e) {
  // Negative exponents come from DrawExponents' differences. With F(1) = 2 and F(11) = 1, F(3) = 1
  // prints "a" while F(13) = -1 prints nothing, so each letter stays on one line only. Any
  // exponent above 1 prints as a square, which holds because every shown caller draws exponents of
  // at most 2.
  if (e <= 0) return "";
  return e == 1 ? letter : letter + "^2";
}

// The same written out: "*" before each copy of the letter.
std::string WrittenOut(const std::string& letter, float e) {
  // An exponent of 2 gives "*a*a". The "*" before each copy is what the strike routines count on:
  // 38 for the "*" and 32 for the letter, 70 a copy.
  if (e <= 0) return "";
  return e == 1 ? "*" + letter : "*" + letter + "*" + letter;
}

}  // namespace

// Copies the markup, putting element n of T$ in place of {Tn}, of F$ in place of {Fn}, and of X$
// in place of a brace with any other kind letter. For example, "{T11}ﾀ" becomes T$(11) followed by
// "ﾀ". A '{' with no later '}' is copied as it stands.
std::string Quenby::WithArrayTexts(const std::string& markup) {
  std::string out;
  for (size_t i = 0; i < markup.size(); ++i) {
    const size_t close = markup[i] == '{' ? markup.find('}', i) : std::string::npos;
    // At least one character must lie between the kind letter and the '}', so "{}" and "{T}" are
    // copied literally. The characters there go through std::stoi, which throws when no number can
    // be read from them.
    if (close != std::string::npos && close > i + 2) {
      const char kind = markup[i + 1];
      const float n = static_cast<float>(std::stoi(markup.substr(i + 2, close - i - 2)));
      if (kind == 'T') out += T_sa(n);
      else if (kind == 'F') out += F_sa(n);
      else out += X_sa(n);
      // Jumps to the '}', so the loop's increment resumes just past it.
      i = close;
      continue;
    }
    out += markup[i];
  }
  return out;
}

// Each row is taken by value, so the table keeps its markup and is filled afresh with the next
// example's texts.
void Quenby::DrawRows(const StepTable& rows) {
  for (kit::Step row : rows) {
    row.text = WithArrayTexts(row.text);
    DrawStep(row);
  }
}

// A stroke from (x, y) that falls 28 over a width of w, in colour 3.
void Quenby::StrokeThrough(float x, float y, float w) { rt.Line(x, y, x + w, y + 28, 3); }

// Each exponent is Int(Rnd() * count + low) over its range: F(f+1) and F(f+2) for the numerator's
// two letters, F(f+11) and F(f+12) for the denominator's. A line whose two exponents are both 0
// gets 1 for its first letter, so each line holds a letter. F(f+3), F(f+4) and F(f+13), F(f+14)
// are what stays above and below after cancelling. For example, F(f+1) = 2 and F(f+11) = 1 leave 1
// above and -1 below.
void Quenby::DrawExponents(int f, float leadLow, float leadHigh, float divisorLow, float divisorHigh) {
  const float lead = leadHigh - leadLow + 1, divisor = divisorHigh - divisorLow + 1;
  F_a(f + 1) = Int(Rnd() * lead + leadLow);
  F_a(f + 2) = Int(Rnd() * lead + leadLow);
  if (F_a(f + 1) == 0 && F_a(f + 2) == 0) F_a(f + 1) = 1;
  F_a(f + 11) = Int(Rnd() * divisor + divisorLow);
  F_a(f + 12) = Int(Rnd() * divisor + divisorLow);
  if (F_a(f + 11) == 0 && F_a(f + 12) == 0) F_a(f + 11) = 1;
  F_a(f + 3) = F_a(f + 1) - F_a(f + 11);
  F_a(f + 4) = F_a(f + 2) - F_a(f + 12);
  F_a(f + 13) = F_a(f + 11) - F_a(f + 1);
  F_a(f + 14) = F_a(f + 12) - F_a(f + 2);
}

// Must follow DrawExponents. Slots 1–4 and 11–14 take ExponentForm, odd slots for the first letter
// and even for the second. Slots 5, 6, 15 and 16 take the written-out forms of the four drawn
// exponents.
void Quenby::LetterTexts(int f, const std::string& first, const std::string& second) {
  for (int k : {1, 3, 11, 13}) {
    F_sa(f + k) = ExponentForm(first, F_a(f + k));
    F_sa(f + k + 1) = ExponentForm(second, F_a(f + k + 1));
  }
  F_sa(f + 5) = WrittenOut(first, F_a(f + 1));
  F_sa(f + 6) = WrittenOut(second, F_a(f + 2));
  F_sa(f + 15) = WrittenOut(first, F_a(f + 11));
  F_sa(f + 16) = WrittenOut(second, F_a(f + 12));
}

// Strikes the same number of letters in both lines: the smaller of the two exponents. Runs 0 and 2
// use F(1) and F(11), the first letter; runs 1 and 3 use F(2) and F(12), the second. Each argument
// indexes X and Y where a run begins. Stroke i lands 38 past that start plus 70 per earlier copy.
// For example, F(1) = 2 and F(11) = 1 give one stroke in each line's first-letter run. Only offset
// 0 of F is read.
void Quenby::StrikeLetterRuns(int aAbove, int bAbove, int aBelow, int bBelow) {
  const int starts[4] = {aAbove, bAbove, aBelow, bBelow};
  for (int run = 0; run < 4; ++run) {
    const float above = F_a(run % 2 == 0 ? 1 : 2), below = F_a(run % 2 == 0 ? 11 : 12);
    // A letter missing from either line has nothing to cancel.
    if (above <= 0 || below <= 0) continue;
    KESU = above < below ? above : below;
    const float x = X_a(static_cast<float>(starts[run])), y = Y_a(static_cast<float>(starts[run]));
    for (int i = 1; i <= KESU; ++i) StrokeThrough(x + 38 + 70 * static_cast<float>(i - 1), y, 32);
  }
}

// ---- ① 乗法 ----

void Quenby::MonomialProduct() {
  Erase(0, 0, 1760, 1300);
  NO = 0;
  // U(1), V(1) is the fixed top-left corner; XI1 and YI1 are reset from it before each example.
  U_a(1) = 40, V_a(1) = 30;
  RunWorkedExamples([&] {
    StoreBank(kProductBank);
    NextInTurn(kProductBank);
    XI1 = U_a(1), YI1 = V_a(1);
    Erase(U_a(1), V_a(1), U_a(1) + 1320, V_a(1) + 1300);
    // The rows' {1} and {2} are T$(NO) and T$(10 + NO), the problem and answer of the question in
    // turn.
    DrawSteps(kProductSteps, {T_sa(NO), T_sa(10 + NO)});
  });
  DrawSteps(kProductSummary);
}

// ---- ② 累乗 ----

void Quenby::MonomialPower() {
  Erase(0, 0, 1760, 1300);
  NO = 0;
  RunWorkedExamples([&] {
    StoreBank(kPowerBank);
    NextInTurn(kPowerBank);
    XI0 = 40, XI1 = XI0 + 40, YI1 = 30;
    Erase(0, 0, 1320, 1300);
    // The problem, the written-out form and the answer come from T$(NO), T$(10 + NO) and T$(20 +
    // NO).
    DrawSteps(kPowerSteps, {T_sa(NO), T_sa(10 + NO), T_sa(20 + NO)});
  });
  WaitAnyKey();
  XI1 = 600, YI1 = 30;
  DrawSteps(kPowerSummary);
}

// ---- ③ 除法 ----

void Quenby::MonomialDivision() {
  Erase(0, 0, 1760, 1300);
  RunWorkedExamples([&] {
    // Two different primes are what stays of the coefficients; 7 is never the divisor's.
    X_a(1) = 2, X_a(2) = 3, X_a(3) = 5, X_a(4) = 7;
    // T(4), the prime left in the divisor, is taken from 2, 3 and 5. Shifting the list down
    // removes it, so T(3) is a different prime and may be 7. For example, T(4) = 3 leaves 2, 5, 7,
    // 7.
    P = Int(Rnd() * 3 + 1);
    T_a(4) = X_a(P);
    for (float i = P; i <= 3; ++i) X_a(i) = X_a(i + 1);
    P = Int(Rnd() * 3 + 1);
    T_a(3) = X_a(P);
    // T(5), from 2 to 5, is the factor both coefficients share. With T(3) = 5, T(4) = 3 and T(5) =
    // 4, the problem divides 20 by 12, which reduces to 5/3.
    T_a(5) = Int(Rnd() * 4 + 2);
    T_a(1) = T_a(5) * T_a(3);
    T_a(2) = T_a(5) * T_a(4);
    P = Int(Rnd() * 2 + 1);
    T_a(11) = P == 2 ? -1 : 1;
    // A sign equal to the one stored in FMAESU is flipped. Once FMAESU holds a sign, each
    // example's sign is the opposite of the previous example's.
    if (T_a(11) == FMAESU) T_a(11) = -T_a(11);
    FMAESU = T_a(11);
    DrawExponents(0, 0, 2, 0, 2);
    RefreshNumberTexts();
    // Set after RefreshNumberTexts, so the sign prints as "-" or as nothing rather than as a
    // number.
    T_sa(11) = T_a(11) == 1 ? "" : "-";
    B1_s = "a", B2_s = "b";
    LetterTexts(0, B1_s, B2_s);

    XI1 = 44, YI1 = 18;
    rt.SetDrawWidth(5);
    Erase(0, 0, 1320, 1300);
    DrawRows(kDivisionQuestion);
    // X(0) keeps the start of the written-out fraction as the base of every stroke position below.
    X_a(0) = XI2;
    DrawRows(kDivisionWrittenOut);

    B1 = static_cast<float>(KLen(T_sa(1)));
    B2 = static_cast<float>(KLen(T_sa(2)));
    // Numerator pieces sit 36 above BSEN and denominator pieces 4 below it. Each coefficient
    // character is 32 wide and each "*a" is 70, so X(2), X(3) start the letter runs above and
    // X(12), X(13) those below. For example, T$(1) = "20" puts X(2) 64 past X(1), and F(1) = 2
    // puts X(3) 140 past X(2).
    Y_a(1) = Y_a(2) = Y_a(3) = BSEN - 36;
    X_a(1) = X_a(0) + TBSI1;
    X_a(2) = X_a(1) + 32 * B1;
    X_a(3) = X_a(2) + 70 * F_a(1);
    Y_a(11) = Y_a(12) = Y_a(13) = BSEN + 4;
    X_a(11) = X_a(0) + TBBO1;
    X_a(12) = X_a(11) + 32 * B2;
    X_a(13) = X_a(12) + 70 * F_a(11);

    WaitAnyKey();
    // Both coefficients are struck and replaced by what stays of them: the prime T$(3) 38 above
    // the numerator and T$(4) 32 below the denominator.
    StrokeThrough(X_a(1), Y_a(1), 32 * B1);
    StrokeThrough(X_a(11), Y_a(11), 32 * B2);
    DrawStep({false, T_sa(3), 3, Ref::Abs, X_a(1), Ref::Abs, Y_a(1) - 38, Copy::None});
    DrawStep({false, T_sa(4), 3, Ref::Abs, X_a(11), Ref::Abs, Y_a(11) + 32, Copy::None});

    WaitAnyKey();
    StrikeLetterRuns(2, 3, 12, 13);

    DrawRows(kDivisionResult);
  });
  XI1 = 600, YI1 = 30;
  DrawSteps(kDivisionSummary);
}

// ---- ④ 逆数 ----

void Quenby::MonomialReciprocal() {
  Erase(0, 0, 1760, 1300);
  NO = 0;
  RunWorkedExamples([&] {
    StoreBank(kReciprocalBank);
    NextInTurn(kReciprocalBank);
    Erase(0, 0, 1320, 1300);
    XI1 = 44, YI1 = 30;
    DrawSteps(kReciprocalSteps, {T_sa(NO), T_sa(10 + NO), T_sa(20 + NO)});
  });
  WaitAnyKey();
  DrawSteps(kReciprocalClosing);
}

// ---- ⑤ ÷分数 ----

void Quenby::MonomialByFraction() {
  Erase(0, 0, 1760, 1300);
  RunWorkedExamples([&] {
    // Four different primes: the quotient's coefficient is T(6)/T(5), both from 2, 3 and 5;
    // T(7) is both numerators and T(8) divides both denominators.
    X_a(1) = 2, X_a(2) = 3, X_a(3) = 5, X_a(4) = 7;
    // T(6) comes from 2, 3 and 5, T(5) from the first two primes left, and T(7), T(8) are the next
    // two in an order the coin picks. Removing each pick keeps all four different. For example,
    // T(6) = 5, T(5) = 2, T(7) = 3 and T(8) = 7 give 3/14 ÷ 3/35 = 5/2.
    P = Int(Rnd() * 3 + 1);
    T_a(6) = X_a(P);
    for (float i = P; i <= 3; ++i) X_a(i) = X_a(i + 1);
    P = Int(Rnd() * 2 + 1);
    T_a(5) = X_a(P);
    for (float i = P; i <= 2; ++i) X_a(i) = X_a(i + 1);
    P = Int(Rnd() * 2 + 1);
    T_a(7) = X_a(P == 1 ? 1 : 2);
    T_a(8) = X_a(P == 1 ? 2 : 1);
    T_a(1) = T_a(5) * T_a(8);
    T_a(2) = T_a(7);
    T_a(4) = T_a(6) * T_a(8);
    T_a(3) = T_a(7);
    P = Int(Rnd() * 2 + 1);
    T_a(11) = P == 2 ? -1 : 1;
    if (T_a(11) == FMAESU) T_a(11) = -T_a(11);
    FMAESU = T_a(11);
    // The sign rides on the dividend's numerator. The text ReduceFraction leaves in A2$ becomes
    // X$(1) and X$(3), the coefficients the question shows.
    DB = T_a(1), DS = T_a(11) * T_a(2);
    ReduceFraction();
    X_sa(1) = A2_s;
    DB = T_a(4), DS = T_a(3);
    ReduceFraction();
    X_sa(3) = A2_s;
    DrawExponents(0, 0, 2, 0, 2);
    RefreshNumberTexts();
    T_sa(11) = T_a(11) == 1 ? "" : "-";
    B1_s = "a", B2_s = "b";
    LetterTexts(0, B1_s, B2_s);

    XI0 = 40, XI1 = XI0 + 40, YI1 = 30;
    rt.SetDrawWidth(5);
    Erase(0, 0, 1320, 1300);
    DrawRows(kByFractionQuestion);
    X_a(0) = XI2;
    DrawRows(kByFractionWrittenOut);

    // Above: T$(2), the a's, the b's, "*", T$(4); below: T$(1), "*", T$(3), the a's, the b's.
    B1 = static_cast<float>(KLen(T_sa(2)));
    B2 = static_cast<float>(KLen(T_sa(1)));
    B3 = static_cast<float>(KLen(T_sa(3)));
    B4 = static_cast<float>(KLen(T_sa(4)));
    // Above, X(1) to X(4) start T$(2), the a run, the b run and T$(4), which comes 38 later for
    // its "*". Below, X(11) starts T$(1), X(12) starts T$(3) after the "*", and X(13), X(14) start
    // the letter runs.
    Y_a(1) = Y_a(2) = Y_a(3) = Y_a(4) = BSEN - 36;
    X_a(1) = X_a(0) + TBSI1;
    X_a(2) = X_a(1) + 32 * B1;
    X_a(3) = X_a(2) + 70 * F_a(1);
    X_a(4) = X_a(3) + 38 + 70 * F_a(2);
    Y_a(11) = Y_a(12) = Y_a(13) = Y_a(14) = BSEN + 4;
    X_a(11) = X_a(0) + TBBO1;
    X_a(12) = X_a(11) + 38 + 32 * B2;
    X_a(13) = X_a(12) + 32 * B3;
    X_a(14) = X_a(13) + 70 * F_a(11);

    WaitAnyKey();
    // T(2) and T(3) are both T(7), so both become 1.
    StrokeThrough(X_a(1), Y_a(1), 32 * B1);
    StrokeThrough(X_a(12), Y_a(12), 32 * B3);
    DrawStep({false, "1", 3, Ref::Abs, X_a(1), Ref::Abs, Y_a(1) - 38, Copy::None});
    DrawStep({false, "1", 3, Ref::Abs, X_a(12), Ref::Abs, Y_a(12) + 32, Copy::None});

    WaitAnyKey();
    // T(4) and T(1) share T(8). In the example, 35 and 14 become 5 above and 2 below.
    StrokeThrough(X_a(4), Y_a(4), 32 * B4);
    StrokeThrough(X_a(11), Y_a(11), 32 * B2);
    DrawStep({false, T_sa(6), 3, Ref::Abs, X_a(4), Ref::Abs, Y_a(4) - 38, Copy::None});
    DrawStep({false, T_sa(5), 3, Ref::Abs, X_a(11), Ref::Abs, Y_a(11) + 32, Copy::None});

    WaitAnyKey();
    // Here the letter runs below start at X(13) and X(14), past T$(1), "*" and T$(3).
    StrikeLetterRuns(2, 3, 13, 14);

    DrawRows(kByFractionResult);
  });
  WaitAnyKey();
  XI1 = 600, YI1 = 30;
  DrawSteps(kByFractionSummary);
}

}  // namespace quenby

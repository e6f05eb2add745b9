// Chapter 5, items ⑥ and ⑦: three monomials multiplied and divided, made one fraction that is
// built up piece by piece, written out, and cancelled with the strike routines. The two items
// run one engine; what differs between them is data.
#include <string>

#include "programs/quenby/quenby.h"

namespace quenby {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::Step;

namespace {

// A pair of coefficients to reduce: each operand a T() slot, or 0 for the value the previous
// reduction left (U(11) for the numerator, V(11) for the denominator); the pieces struck when
// the pair reduces.
struct Reduction {
  int ds, db;
  int above, below;
};

}  // namespace

struct Quenby::MixedItem {
  const char* heading;
  // The primes: the T() slots of the three picks in order; the prime in every product (the
  // first pick, else the second) is also copied into keptCopy. The product of two primes goes
  // to `product` and the prime left out of it to `other`.
  int firstPick, secondPick, thirdPick;
  bool keptIsFirst;
  int keptCopy, product, other;
  int leadSign, resultSign;  // T() slots of the signs
  int f;                     // F() offset of the exponents and letter texts
  float leadLow, leadHigh, divisorLow, divisorHigh;
  std::string Quenby::*firstLetter;
  std::string Quenby::*secondLetter;
  const char* letters[2];
  // Texts, with {Tn} and {Fn} for T$(n) and F$(n).
  const char* problem;
  const char* fraction;
  const char* denominator;
  const char* numerator;
  const char* writtenOut;
  const char* result;
  const char* pieces[6];  // Y$(1)..Y$(6) of the written-out fraction
  float iti;              // the line with two coefficients: 0 the numerator, 1 the denominator
  Reduction reductions[2];
  int walked, searched;  // pieces of the first letter walk; the second walks Y$(6)
};

namespace {

const Quenby::MixedItem kMixed = {
    .heading = "Q6　次の計算をしなさい。",
    .firstPick = 4,
    .secondPick = 3,
    .thirdPick = 5,
    .keptIsFirst = true,
    .keptCopy = 15,
    .product = 2,
    .other = 16,
    .leadSign = 12,
    .resultSign = 11,
    .f = 0,
    .leadLow = 1,
    .leadHigh = 2,
    .divisorLow = 0,
    .divisorHigh = 1,
    .firstLetter = &Quenby::B1_s,
    .secondLetter = &Quenby::B2_s,
    .letters = {"a", "b"},
    .problem = "{T12}{T5}{F1}*{T3}{F2}/(-{T2}{F11}{F12})",
    .fraction = "={T11}ﾀ{T5}{F1}*{T3}{F2}/{T2}{F11}{F12}ﾀ",
    .denominator = "{T2}{F11}{F12}",
    .numerator = "{T5}{F1}*{T3}{F2}",
    .writtenOut = "={T11}ﾀ{T5}{F5}*{T3}{F6}/{T2}{F15}{F16}ﾀ",
    .result = "={T11}ﾀ{T16}{F3}{F4}/{T15}{F13}{F14}ﾀ",
    .pieces = {"{T5}", "{F5}", "{T2}", "{F15}{F16}", "{T3}", "{F6}"},
    .iti = 0,
    .reductions = {{.ds = 5, .db = 2, .above = 1, .below = 3}, {.ds = 3, .db = 0, .above = 5, .below = 3}},
    .walked = 2,
    .searched = 4,
};

const Quenby::MixedItem kDivideTwice = {
    .heading = "Q7　次の計算をしなさい。",
    .firstPick = 24,
    .secondPick = 23,
    .thirdPick = 25,
    .keptIsFirst = false,
    .keptCopy = 6,
    .product = 21,
    .other = 5,
    .leadSign = 32,
    .resultSign = 31,
    .f = 20,
    .leadLow = 1,
    .leadHigh = 2,
    .divisorLow = 1,
    .divisorHigh = 2,
    .firstLetter = &Quenby::A1_s,
    .secondLetter = &Quenby::A2_s,
    .letters = {"x", "y"},
    .problem = "{T32}{T21}{F21}{F22}/(-{T25}{F31})/{T24}{F32}",
    .fraction = "={T31}ﾀ{T21}{F21}{F22}/{T25}{F31}*{T24}{F32}ﾀ",
    .denominator = "{T25}{F31}*{T24}{F32}",
    .numerator = "{T21}{F21}{F22}",
    .writtenOut = "={T31}ﾀ{T21}{F25}{F26}/{T25}{F35}*{T24}{F36}ﾀ",
    .result = "={T31}ﾀ{T6}{F23}{F24}/{T5}{F33}{F34}ﾀ",
    .pieces = {"{T21}", "{F25}{F26}", "{T25}", "{F35}", "{T24}", "{F36}"},
    .iti = 1,
    .reductions = {{.ds = 21, .db = 25, .above = 1, .below = 3}, {.ds = 0, .db = 24, .above = 1, .below = 5}},
    .walked = 4,
    .searched = 2,
};

}  // namespace

void Quenby::MonomialMixed() { RunMixedItem(kMixed); }
void Quenby::MonomialDivideTwice() { RunMixedItem(kDivideTwice); }

void Quenby::RunMixedItem(const MixedItem& item) {
  auto t = [this](int slot) -> float& { return T_a(static_cast<float>(slot)); };
  auto piece = [this](int n) -> std::string& { return Y_sa(static_cast<float>(n)); };
  auto at = [](float x, float y, int colour, const std::string& text) {
    return Step{false, text, colour, Ref::Abs, x, Ref::Abs, y, Copy::XY};
  };

  Erase(0, 0, 1760, 1300);
  NO = 0;
  rt.SetDrawWidth(5);
  RunWorkedExamples([&] {
    // Three different primes and the product of two of them: exactly one prime cancels.
    X_a(1) = 2, X_a(2) = 3, X_a(3) = 5, X_a(4) = 7;
    P = Int(Rnd() * 3 + 1);
    t(item.firstPick) = X_a(P);
    for (float i = P; i <= 3; ++i) X_a(i) = X_a(i + 1);
    P = Int(Rnd() * 2 + 1);
    t(item.secondPick) = X_a(P);
    for (float i = P; i <= 2; ++i) X_a(i) = X_a(i + 1);
    P = Int(Rnd() * 2 + 1);
    t(item.thirdPick) = X_a(P);
    const int kept = item.keptIsFirst ? item.firstPick : item.secondPick;
    const int alternative = item.keptIsFirst ? item.secondPick : item.firstPick;
    t(item.keptCopy) = t(kept);
    P = Int(Rnd() * 2 + 1);
    if (P == 1) {
      t(item.product) = t(item.thirdPick) * t(kept);
      t(item.other) = t(alternative);
    } else {
      t(item.product) = t(kept) * t(alternative);
      t(item.other) = t(item.thirdPick);
    }
    P = Int(Rnd() * 2 + 1);
    t(item.leadSign) = P == 2 ? -1 : 1;
    t(item.resultSign) = -t(item.leadSign);
    DrawExponents(item.f, item.leadLow, item.leadHigh, item.divisorLow, item.divisorHigh);
    RefreshNumberTexts();
    T_sa(static_cast<float>(item.leadSign)) = t(item.leadSign) == 1 ? "" : "-";
    T_sa(static_cast<float>(item.resultSign)) = t(item.resultSign) == 1 ? "" : "-";
    this->*item.firstLetter = item.letters[0];
    this->*item.secondLetter = item.letters[1];
    LetterTexts(item.f, this->*item.firstLetter, this->*item.secondLetter);

    XI0 = 40, XI1 = XI0 + 40, YI1 = 30;
    Erase(0, 0, 1760, 1300);
    DrawStep({false, item.heading, 0, Ref::XI0, 0, Ref::YI1, 0, Copy::XY});
    DrawStep({false, "", 0, Ref::XI0, 0, Ref::YI1, 80, Copy::XY});
    const int problemColour = static_cast<int>(NO) % 2 == 0 ? 3 : 7;
    DrawStep({false, WithArrayTexts(item.problem), problemColour, Ref::XI1, 32, Ref::YI1, 0, Copy::XY});

    // The fraction line typeset in the background colour: where its parts and bar will go.
    WaitAnyKey();
    Erase(0, YI1 + 60, 1760, YI1 + 60 + 1300);
    DrawStep({false, WithArrayTexts(item.fraction), 15, Ref::XI1, 0, Ref::YI1, 120, Copy::XY});
    U_a(1) = TBSIYAKX, V_a(1) = TBSIYAKY;
    U_a(2) = TBBOYAKX, V_a(2) = TBBOYAKY;
    DrawStep({false, "=", 0, Ref::XI1, 0, Ref::YI1, 0, Copy::XY});

    WaitAnyKey();
    DrawStep({false, T_sa(static_cast<float>(item.resultSign)), 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY});
    rt.SetDrawWidth(4);
    rt.Line(XI2, YI1 + 25, XI2 + NAGA, YI1 + 25, 0);
    rt.SetDrawWidth(DR);

    WaitAnyKey();
    BUN = 1;
    DrawStep(at(U_a(2), V_a(2), 0, WithArrayTexts(item.denominator)));
    WaitAnyKey();
    DrawStep(at(U_a(1), V_a(1), 0, WithArrayTexts(item.numerator)));
    BUN = 0;

    WaitAnyKey();
    DrawStep({false, WithArrayTexts(item.writtenOut), 0, Ref::XI1, 0, Ref::YI1, 120, Copy::XY});

    // Cancelling, on the written-out fraction just drawn.
    WaitAnyKey();
    U_a(1) = TBSIYAKX, V_a(1) = TBSIYAKY;
    U_a(3) = TBBOYAKX, V_a(3) = TBBOYAKY;
    for (int n = 1; n <= 6; ++n) piece(n) = WithArrayTexts(item.pieces[n - 1]);
    ITI = item.iti;
    PiecePositions();
    for (const Reduction& r : item.reductions) {
      DS = r.ds ? t(r.ds) : U_a(11);
      DB = r.db ? t(r.db) : V_a(11);
      ReduceFraction();
      U_a(11) = DS, V_a(11) = DB;
      if (YAK != 1 && YAK != 2) continue;
      X_sa(1) = piece(r.above), X1 = U_a(static_cast<float>(r.above)), Y1 = V_a(static_cast<float>(r.above));
      X_sa(2) = piece(r.below), X2 = U_a(static_cast<float>(r.below)), Y2 = V_a(static_cast<float>(r.below));
      StrikeNumberPair();
      WaitAnyKey();
    }
    const float searchedX = U_a(static_cast<float>(item.searched));
    const float searchedY = V_a(static_cast<float>(item.searched));
    X_sa(1) = piece(item.walked), X1 = U_a(static_cast<float>(item.walked)), Y1 = V_a(static_cast<float>(item.walked));
    X_sa(2) = piece(item.searched), X2 = searchedX, Y2 = searchedY;
    StrikeCommonLetters();
    X_sa(5) = X_sa(2);
    X_sa(1) = piece(6), X1 = U_a(6), Y1 = V_a(6);
    X_sa(2) = X_sa(5), X2 = searchedX, Y2 = searchedY;
    StrikeCommonLetters();

    WaitAnyKey();
    DrawStep({false, WithArrayTexts(item.result), 5, Ref::XI1, 0, Ref::YI1, 120, Copy::XY});
    NO = NO + 1;
  });
}

}  // namespace quenby

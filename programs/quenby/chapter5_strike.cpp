// Cancelling inside a written-out monomial fraction typeset at fraction-part size: where its
// pieces start, strokes through a pair of coefficients with their reduced values beside them,
// and strokes through the letters that both lines hold.
#include "programs/quenby/quenby.h"

namespace quenby {

using namespace plat;

void Quenby::PiecePositions() {
  auto width = [this](float n) {
    A_s = Y_sa(n);
    MeasureFormula();
    return LLT;
  };
  BUN = 1;
  U_a(2) = U_a(1) + width(1), V_a(2) = V_a(1);
  U_a(4) = U_a(3) + width(3), V_a(4) = V_a(3);
  if (ITI == 0) {
    U_a(5) = U_a(2) + width(2) + 38, V_a(5) = V_a(1);
    U_a(6) = U_a(5) + width(5), V_a(6) = V_a(1);
  } else {
    U_a(5) = U_a(4) + width(4) + 38, V_a(5) = V_a(3);
    U_a(6) = U_a(5) + width(5), V_a(6) = V_a(3);
  }
  BUN = 0;
}

void Quenby::StrikeNumberPair() {
  A_s = Str(U_a(11));
  StripBlanks();
  U_sa(11) = A_s;
  A_s = Str(V_a(11));
  StripBlanks();
  V_sa(11) = A_s;
  BUN = 1;
  A_s = X_sa(1);
  MeasureFormula();
  U_a(12) = LLT;
  A_s = X_sa(2);
  MeasureFormula();
  U_a(13) = LLT;
  BUN = 0;
  StrokeThrough(X1, Y1, U_a(12));
  StrokeThrough(X2, Y2, U_a(13));
  CCC1 = 3;
  X = X1, Y = Y1 - 38;
  AA_s = U_sa(11);
  DrawFormula();
  CCC1 = 3;
  X = X2, Y = Y2 + 32;
  AA_s = V_sa(11);
  DrawFormula();
}

void Quenby::StrikeCommonLetters() {
  for (;;) {
    LEM = static_cast<float>(KLen(X_sa(1)));
    LEM2 = static_cast<float>(KLen(X_sa(2)));
    if (LEM == 0 || LEM2 == 0) return;
    TakeFirstChar();
    if (A1_s == "*") {
      X1 = X1 + 38;
      continue;
    }
    K = static_cast<float>(KInstr(X_sa(2), A1_s));
    if (K == 0) continue;
    StrokeThrough(X1, Y1, 32);
    // The K-th character is the (K/2)-th letter, each letter after its "*".
    StrokeThrough(X2 + 38 * K / 2 + 32 * (K / 2 - 1), Y2, 32);
    // Marked used with a "0": no later search finds it, and every position stays.
    const int k = static_cast<int>(K);
    A2_s = KLeft(X_sa(2), k - 1);
    A3_s = KRight(X_sa(2), static_cast<int>(LEM2) - k);
    X_sa(2) = A2_s + "0" + A3_s;
    X1 = X1 + 32;
  }
}

void Quenby::TakeFirstChar() {
  LEM1 = static_cast<float>(KLen(X_sa(1)));
  if (LEM1 == 0) return;
  A1_s = KLeft(X_sa(1), 1);
  X_sa(1) = KRight(X_sa(1), static_cast<int>(LEM1) - 1);
}

}  // namespace quenby

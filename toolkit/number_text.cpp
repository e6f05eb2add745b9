// Number texts, term texts, sign handling of term texts, and the Euclid loop.
#include "toolkit/lesson.h"

#include <utility>

#include "toolkit/fraction.h"
#include "toolkit/term_text.h"

namespace kit {

using namespace plat;

void Lesson::RefreshNumberTexts() {
  // T_a is read up to entry 80 and F_a up to its bound, and each text is Str's text with its
  // blanks stripped through A_s.
  for (I = 1; I <= 80; ++I) {
    A_s = Str(T_a(I));
    StripBlanks();
    T_sa(I) = A_s;
  }
  for (I = 1; I <= static_cast<float>(F_a.Bound()); ++I) {
    A_s = Str(F_a(I));
    StripBlanks();
    F_sa(I) = A_s;
  }
}

void Lesson::FlipSign() {
  // "-3" gives "+3", "+3" gives "-3" and "3" gives "-3"; an empty text stays empty.
  if (A_s.empty()) return;
  if (A_s[0] == '-') A_s[0] = '+';
  else if (A_s[0] == '+') A_s[0] = '-';
  else A_s = "-" + A_s;
}

void Lesson::DropPlus() {
  if (!A_s.empty() && A_s[0] == '+') A_s.erase(0, 1);
}

void Lesson::DropSign() {
  if (!A_s.empty() && (A_s[0] == '+' || A_s[0] == '-')) A_s.erase(0, 1);
}

void Lesson::BracketNegative() {
  // A minus anywhere, not only in front, brackets the whole text: "2-3" gives "(2-3)".
  if (A_s.find('-') != std::string::npos) A_s = "(" + A_s + ")";
}

std::string NumberTextOf(float v) {
  std::string text;
  for (char c : Str(v))
    if (c != ' ') text += c;
  return text;
}

std::string CoefficientText(float v) { return v == 1 ? "" : v == -1 ? "-" : NumberTextOf(v); }

std::string SignedText(float v) { return v > 0 ? "+" + NumberTextOf(v) : NumberTextOf(v); }

std::string SignedWithZeroText(float v) { return v >= 0 ? "+" + NumberTextOf(v) : NumberTextOf(v); }

std::string BracketedText(float v) { return v < 0 ? "(" + NumberTextOf(v) + ")" : NumberTextOf(v); }

std::string SignedCoefficientText(float v) { return v > 0 ? "+" + CoefficientText(v) : CoefficientText(v); }

std::string PadLeft(const std::string& text, int width) {
  const int n = KLen(text);
  // KLen counts characters, so "ab" padded to 5 gets three blanks in front.
  return n >= width ? text : std::string(static_cast<size_t>(width - n), ' ') + text;
}

float Lesson::FloorMod(float a, float b) { return a - b * Int(Div(a, b)); }

void Lesson::GcdLcmLoop() {
  // The product is taken before the loop overwrites X1 and X2. With 12 and 18 the loop ends at X1
  // = 6, so X3 = 6 and X4 = 216 / 6 = 36.
  LB8 = X1 * X2;
  while (X2 != 0) {
    X1 = FloorMod(X1, X2);
    std::swap(X1, X2);
  }
  X3 = X1;
  X4 = Div(LB8, X3);
}

ReducedFraction Lesson::ReduceByEuclid(float ds, float db) {
  // Magnitudes go into the loop so that the gcd comes out positive, while the signed values go on
  // to ReduceByGcd.
  X1 = ds < 0 ? -ds : ds;
  X2 = db < 0 ? -db : db;
  GcdLcmLoop();
  return ReduceByGcd(ds, db, X3);
}

}  // namespace kit

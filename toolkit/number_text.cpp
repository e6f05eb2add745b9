// Number texts, sign handling of term texts, and the Euclid loop.
#include "toolkit/lesson.h"

#include <utility>

namespace kit {

using namespace plat;

void Lesson::RefreshNumberTexts() {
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
  if (A_s.find('-') != std::string::npos) A_s = "(" + A_s + ")";
}

float Lesson::FloorMod(float a, float b) { return a - b * Int(Div(a, b)); }

void Lesson::GcdLcmLoop() {
  LB8 = X1 * X2;
  while (X2 != 0) {
    X1 = FloorMod(X1, X2);
    std::swap(X1, X2);
  }
  X3 = X1;
  X4 = Div(LB8, X3);
}

}  // namespace kit

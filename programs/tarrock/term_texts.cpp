// Number texts and the forms in which the pages write a number as a term.
#include "programs/tarrock/tarrock.h"

namespace tarrock {

std::string Tarrock::NumberTextOf(float n) {
  A_s = plat::Str(n);
  StripBlanks();
  return A_s;
}

std::string Tarrock::SignedText(float n) { return n >= 0 ? "+" + NumberTextOf(n) : NumberTextOf(n); }

std::string Tarrock::BracketedText(float n) { return n < 0 ? "(" + NumberTextOf(n) + ")" : NumberTextOf(n); }

std::string Tarrock::CoefficientText(float n) {
  if (n == 1) return "";
  if (n == -1) return "-";
  return NumberTextOf(n);
}

std::string Tarrock::SignedCoefficientText(float n) { return n > 0 ? "+" + CoefficientText(n) : CoefficientText(n); }

}  // namespace tarrock

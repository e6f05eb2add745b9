// The step that every fraction reducer shares: a fraction of whole numbers brought to lowest
// terms by a given common divisor, its kind, and its value as markup.
#pragma once

#include <string>

namespace kit {

struct ReducedFraction {
  float sign;         // -1 when numerator and denominator have opposite signs, else 1
  float numerator;    // reduced, with the fraction's sign
  float denominator;  // reduced, positive
  float kind;         // FractionKind: 1 a whole number, 3 as given and positive, 2 any other
};

// ds over db (db not 0) divided through by gcd, the greatest common divisor of their magnitudes.
ReducedFraction ReduceByGcd(float ds, float db, float gcd);

// FormulaMarkup of a value given with a positive denominator: the whole number when the
// denominator is 1 or the numerator 0, else "ﾀ" |numerator| "/" denominator "ﾀ" with "-" in
// front when negative.
std::string ValueMarkup(float numerator, float denominator);

}  // namespace kit

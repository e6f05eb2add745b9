// The fraction reducers' common step and the markup of a reduced value.
#include "toolkit/fraction.h"

#include "platform/basic.h"
#include "toolkit/term_text.h"

namespace kit {

// For example, ds -4, db 6 and gcd 2 give sign -1, numerator -2, denominator 3 and kind 2. Kind 3
// requires the denominator to be unchanged and the sign positive, so a negative db never yields
// kind 3.
ReducedFraction ReduceByGcd(float ds, float db, float gcd) {
  ReducedFraction r;
  r.sign = ds * db < 0 ? -1.0f : 1.0f;
  r.numerator = r.sign * plat::Div(ds < 0 ? -ds : ds, gcd);
  r.denominator = plat::Div(db < 0 ? -db : db, gcd);
  if (r.denominator == 1) r.kind = 1;
  else if (r.denominator == db && r.sign > 0) r.kind = 3;
  else r.kind = 2;
  return r;
}

std::string ValueMarkup(float numerator, float denominator) {
  // For example, (5, 1) gives "5", and (-3, 4) gives "-ﾀ3/4ﾀ" with the sign outside the markers.
  if (numerator == 0 || denominator == 1) return NumberTextOf(numerator);
  const std::string sign = numerator < 0 ? "-" : "";
  return sign + "ﾀ" + NumberTextOf(numerator < 0 ? -numerator : numerator) + "/" + NumberTextOf(denominator) + "ﾀ";
}

}  // namespace kit

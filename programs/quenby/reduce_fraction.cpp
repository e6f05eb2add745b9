// The fraction reducer: classifies a fraction, reduces it and writes its markup.
#include "programs/quenby/quenby.h"

namespace quenby {

void Quenby::ReduceFraction() {
  if (DB == 0) {
    YAK = 0;
    return;
  }
  // A denominator of 1 and a zero numerator are settled before reducing and leave DS, DB, X3
  // and X4 as they were: quenby reads the gcd and lcm only of fractions it reduces.
  if (DB == 1) {
    YAK = 4;
  } else if (DS == 0) {
    YAK = 5;
  } else {
    const kit::ReducedFraction r = ReduceByEuclid(DS, DB);
    DS = r.numerator, DB = r.denominator, YAK = r.kind;
  }
  A2_s = kit::ValueMarkup(DS, DB);
}

}  // namespace quenby

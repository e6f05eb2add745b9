// The fraction reducer: lowest terms with a positive denominator, its kind and its markup.
#include "programs/solvane/solvane.h"

namespace solvane {

void Solvane::ReduceFraction() {
  DB1 = DB, DS1 = DS;
  YAK1 = DS * DB < 0 ? -1 : 1;
  if (DB == 0) {
    E1 = DS, E2 = 0, YAK = 0;
  } else {
    X1 = DS < 0 ? -DS : DS, X2 = DB < 0 ? -DB : DB;
    // A magnitude of 1 takes a shortcut to the loop's gcd and lcm (X1, X2 keep the magnitudes,
    // LB8 what it held); with no kinds 4 and 5 here, a zero numerator reduces to the whole 0.
    if (X1 == 1) {
      X3 = 1, X4 = X2;
    } else if (X2 == 1) {
      X3 = 1, X4 = X1;
    } else {
      GcdLcmLoop();
    }
    const kit::ReducedFraction r = kit::ReduceByGcd(DS, DB, X3);
    E1 = r.numerator, E2 = r.denominator, YAK = r.kind;
  }
  DS = E1 == 0 ? 0 : E1;  // a zero numerator carries no sign
  DB = E2;
  DS1_s = kit::NumberTextOf(DS1);
  DA1_s = kit::NumberTextOf(DB1);
  A2_s = kit::ValueMarkup(DS, DB);
  // The given fraction keeps each sign where it stood.
  A3_s = YAK == 3 ? A2_s : "ﾀ" + DS1_s + "/" + DA1_s + "ﾀ=" + A2_s;
}

}  // namespace solvane

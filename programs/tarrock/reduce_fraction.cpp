// The fraction reducer: lowest terms with the sign on the numerator, its kind, the gcd and lcm
// of the magnitudes, and the value as markup.
#include <cmath>

#include "programs/tarrock/tarrock.h"

namespace tarrock {

void Tarrock::ReduceFraction() {
  DB1 = DB, DS1 = DS;
  YAK1 = DB * DS < 0 ? -1 : 1;
  const float magS = std::fabs(DS), magB = std::fabs(DB);
  // Zero and unit denominators and a zero numerator are settled before reducing, each with its
  // own gcd and lcm: the elimination solver takes X4 as a least common multiple also when a
  // coefficient is 1.
  if (DB == 0) {
    YAK = 0;
    X3 = magS, X4 = 0;
    E1 = DS, E2 = 0;
  } else if (magB == 1) {
    YAK = 4;
    X3 = 1, X4 = magS;
    E1 = YAK1 * magS, E2 = 1;
  } else if (DS == 0) {
    YAK = 5;
    X3 = magB, X4 = 0;
    E1 = 0, E2 = magB;
  } else {
    const kit::ReducedFraction r = ReduceByEuclid(DS, DB);
    E1 = r.numerator, E2 = r.denominator, YAK = r.kind;
    if (YAK == 3) L = E1 * E2;
  }
  if (YAK != 0) A2_s = kit::ValueMarkup(E1, E2);
  DS = E1;  // with the fraction's sign; the given numerator for kind 0
  DB = E2;
}

}  // namespace tarrock

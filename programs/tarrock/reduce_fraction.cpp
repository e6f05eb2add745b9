// The fraction reducer: lowest terms with the sign on the numerator, its kind, the gcd and lcm
// of the magnitudes, and the value as markup.
#include <cmath>

#include "programs/tarrock/tarrock.h"

namespace tarrock {

using namespace plat;

void Tarrock::GcdLcm() {
  X1 = DS;
  X2 = DB;
  GcdLcmLoop();
}

void Tarrock::ReduceFraction() {
  DB1 = DB, DS1 = DS;
  YAK1 = DB * DS < 0 ? -1 : 1;
  const float magS = std::fabs(DS), magB = std::fabs(DB);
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
    DS = magS, DB = magB;
    GcdLcm();
    E1 = YAK1 * Div(DS, X3);
    E2 = Div(DB, X3);
    if (E2 == 1) {
      YAK = 1;
    } else if (E2 == DB1 && YAK1 == 1) {
      YAK = 3;
      L = E1 * E2;
    } else {
      YAK = 2;
    }
  }
  DS_s = NumberTextOf(std::fabs(E1));
  DB_s = NumberTextOf(E2);
  const std::string sign = YAK1 < 0 ? "-" : "";
  if (YAK == 1 || YAK == 4) A2_s = sign + DS_s;
  else if (YAK == 5) A2_s = std::string(1, '0');  // not a literal assign: g++ 12 warns falsely on it
  else if (YAK == 2 || YAK == 3) A2_s = sign + "ﾀ" + DS_s + "/" + DB_s + "ﾀ";
  DS = E1;  // with the fraction's sign; the given numerator for kind 0
  DB = E2;
}

}  // namespace tarrock

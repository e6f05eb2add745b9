// The fraction reducer: lowest terms with a positive denominator, its kind and its markup.
#include "programs/solvane/solvane.h"

namespace solvane {

using namespace plat;

namespace {
std::string NumberTextOf(Solvane& s, float v) {
  s.A_s = Str(v);
  s.StripBlanks();
  return s.A_s;
}
}  // namespace

void Solvane::ReduceFraction() {
  DB1 = DB, DS1 = DS;
  YAK1 = DS * DB < 0 ? -1 : 1;
  if (DB == 0) {
    E1 = DS, E2 = 0, YAK = 0;
  } else {
    DS = DS < 0 ? -DS : DS;
    DB = DB < 0 ? -DB : DB;
    X1 = DS, X2 = DB;
    if (X1 == 1) {
      X3 = 1, X4 = X2;
    } else if (X2 == 1) {
      X3 = 1, X4 = X1;
    } else {
      GcdLcmLoop();
    }
    E1 = YAK1 * Div(DS, X3);
    E2 = Div(DB, X3);
    if (E1 == 0 || E2 == 1) YAK = 1;
    else if (E2 == DB1 && YAK1 == 1) YAK = 3;
    else YAK = 2;
  }
  DS = E1 == 0 ? 0 : E1;  // a zero numerator carries no sign
  DB = E2;
  DS1_s = NumberTextOf(*this, DS1);
  DA1_s = NumberTextOf(*this, DB1);
  DB_s = NumberTextOf(*this, DB);
  DS_s = NumberTextOf(*this, DS);
  if (!DS_s.empty() && DS_s[0] == '-') DS_s.erase(0, 1);
  const std::string sign = YAK1 < 0 ? "-" : "";
  if (YAK == 1) A2_s = sign + DS_s;
  else if (YAK == 3) A2_s = "ﾀ" + DS1_s + "/" + DA1_s + "ﾀ";
  else A2_s = sign + "ﾀ" + DS_s + "/" + DB_s + "ﾀ";
  A3_s = YAK == 3 ? A2_s : "ﾀ" + DS1_s + "/" + DA1_s + "ﾀ=" + A2_s;
}

}  // namespace solvane

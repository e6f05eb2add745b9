// The fraction reducer: classifies a fraction, reduces it and writes its markup.
#include "programs/quenby/quenby.h"

namespace quenby {

using namespace plat;

void Quenby::GcdLcm() {
  X1 = DS;
  X2 = DB;
  GcdLcmLoop();
}

void Quenby::ReduceFraction() {
  const float sign = DS * DB < 0 ? -1.0f : 1.0f;
  const float givenDB = DB;
  if (DB == 0) {
    YAK = 0;
    return;
  }
  if (DB == 1) {
    YAK = 4;
  } else if (DS == 0) {
    YAK = 5;
  } else {
    DS = DS < 0 ? -DS : DS;
    DB = DB < 0 ? -DB : DB;
    GcdLcm();
    DS = sign * Div(DS, X3);
    DB = Div(DB, X3);
    if (DB == 1) YAK = 1;
    else if (DB == givenDB && sign > 0) YAK = 3;
    else YAK = 2;
  }
  A_s = Str(DS);
  StripBlanks();
  std::string num = A_s;
  A_s = Str(DB);
  StripBlanks();
  std::string den = A_s;
  if (YAK == 4 || YAK == 1) {
    A2_s = num;
  } else if (YAK == 5) {
    A2_s = std::string(1, '0');  // not a literal assign: g++ 12 warns falsely on it
  } else {
    if (!num.empty() && num[0] == '-') num.erase(0, 1);
    A2_s = std::string(sign < 0 ? "-" : "") + "ﾀ" + num + "/" + den + "ﾀ";
  }
}

}  // namespace quenby

// Two fractions brought to their least common denominator.
#include <cmath>

#include "programs/tarrock/tarrock.h"

namespace tarrock {

using namespace plat;

namespace {

// The sign goes on the numerator and the denominator becomes positive. A fraction with both
// signs negative, or a zero numerator over a negative denominator, has both signs changed.
void PositiveDenominator(float& numerator, float& denominator) {
  if (numerator * denominator < 0) {
    numerator = -std::fabs(numerator);
    denominator = std::fabs(denominator);
  } else if (denominator < 0) {
    numerator = -numerator + 0.0f;  // + 0 so a zero numerator is no negative zero
    denominator = -denominator;
  }
}

}  // namespace

void Tarrock::AddFractions() {
  PositiveDenominator(DSM1, DBM1);
  PositiveDenominator(DSM2, DBM2);
  if (DBM1 == 1 && DBM2 == 1) {
    DB = 1, DS1 = DSM1, DS2 = DSM2;
  } else if (DBM1 == 1) {
    DB = DBM2, DS1 = DSM1 * DBM2, DS2 = DSM2;
  } else if (DBM2 == 1) {
    DB = DBM1, DS1 = DSM1, DS2 = DSM2 * DBM1;
  } else {
    DS = std::fabs(DBM1), DB = std::fabs(DBM2);
    ReduceFraction();
    DB = X4;
    DS1 = Div(DSM1 * DBM2, X3);
    DS2 = Div(DSM2 * DBM1, X3);
  }
}

}  // namespace tarrock

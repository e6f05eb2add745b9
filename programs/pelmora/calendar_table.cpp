// The month calendar: a weekday row and five week rows of 70 by 50 cells from (X(31), Y(31)),
// the names from T$(1) to T$(7), the day cells from F$(1) to F$(35) in reading order. With
// border and fill both 13 the cells join into one plain area carrying the texts.
#include "programs/pelmora/pelmora.h"

namespace pelmora {

void Pelmora::DrawCalendarTable() {
  HABA = 70, TATE = 50;
  CCC1 = 0, CCC2 = 13, CCC3 = 13;
  for (II = 1; II <= 7; ++II) {
    X = X_a(31) + 70 * (II - 1), Y = Y_a(31);
    A_s = T_sa(II);
    DrawBoxedFormula();
  }
  for (JJ = 1; JJ <= 5; ++JJ) {
    for (II = 1; II <= 7; ++II) {
      X = X_a(31) + 70 * (II - 1), Y = Y_a(31) + 50 * JJ;
      A_s = F_sa(7 * (JJ - 1) + II);
      DrawBoxedFormula();
    }
  }
}

}  // namespace pelmora

// Chapter 3: adding and subtracting polynomials in columns.
#include "programs/quenby/quenby.h"

namespace quenby {

void Quenby::Chapter3AddColumns() {}
void Quenby::Chapter3SubtractColumns() {}

}  // namespace quenby

// Chapters not offered yet: choosing one shows the main menu again.
#include "programs/solvane/solvane.h"

namespace solvane {

void Solvane::TableRateChapter() {}
void Solvane::SlopeInterceptChapter() {}
void Solvane::FindEquationChapter() {}

}  // namespace solvane

// Chapters not offered yet: choosing one shows the main menu again.
#include "programs/solvane/solvane.h"

namespace solvane {

void Solvane::LinearEquationGraphChapter() {}
void Solvane::SystemGraphChapter() {}
void Solvane::ApplicationChapter() {}

}  // namespace solvane

// Chapters not offered yet: choosing one shows the main menu again.
#include "programs/tarrock/tarrock.h"

namespace tarrock {

void Tarrock::SolvingMethodsChapter() {}
void Tarrock::VariousSystemsChapter() {}
void Tarrock::WordProblemsChapter() {}

}  // namespace tarrock

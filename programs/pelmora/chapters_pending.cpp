// Chapters not offered yet: choosing one shows the main menu again.
#include "programs/pelmora/pelmora.h"

namespace pelmora {

void Pelmora::RepresentingNumbersChapter() {}
void Pelmora::ExplainingWithExpressionsChapter() {}
void Pelmora::TransformingEquationsChapter() {}

}  // namespace pelmora

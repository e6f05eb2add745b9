// The item-line loop that the chapters share.
#include "programs/solvane/solvane.h"

namespace solvane {

using namespace plat;

void Solvane::RunLineItems(const char* itemLine, std::initializer_list<LineType> types) {
  const int last = static_cast<int>(types.size()) + 1;
  for (;;) {
    const int item = AskItem(itemLine, last);
    if (item == 0) continue;  // no item: the line again
    if (item == last) return;
    (this->*types.begin()[item - 1])();
  }
}

}  // namespace solvane

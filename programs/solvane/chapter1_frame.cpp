// The item-line loop and the term texts that chapters 1 to 3 share.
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

std::string Solvane::Plain(float v) {
  std::string s;
  for (char c : Str(v))
    if (c != ' ') s += c;
  return s;
}

std::string Solvane::Coefficient(float v) { return v == 1 ? "" : v == -1 ? "-" : Plain(v); }

std::string Solvane::Signed(float v) { return v > 0 ? "+" + Plain(v) : Plain(v); }

std::string Solvane::Bracketed(float v) { return v < 0 ? "(" + Plain(v) + ")" : Plain(v); }

}  // namespace solvane

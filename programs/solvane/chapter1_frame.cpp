// The term texts that chapters 1 to 3 share.
#include "programs/solvane/solvane.h"

namespace solvane {

using namespace plat;

// Str's text of v with every space removed.
std::string Solvane::Plain(float v) {
  std::string s;
  for (char c : Str(v))
    if (c != ' ') s += c;
  return s;
}

// For example, 1 gives "", -1 gives "-" and 3 gives "3".
std::string Solvane::Coefficient(float v) { return v == 1 ? "" : v == -1 ? "-" : Plain(v); }

// Zero takes no sign: 3 gives "+3" and 0 gives "0".
std::string Solvane::Signed(float v) { return v > 0 ? "+" + Plain(v) : Plain(v); }

std::string Solvane::Bracketed(float v) { return v < 0 ? "(" + Plain(v) + ")" : Plain(v); }

}  // namespace solvane

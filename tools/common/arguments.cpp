/*
 * Reads a command-line value as an unsigned decimal, rejecting a leading minus and any trailing
 * text.
 */
#include "tools/common/arguments.h"

#include <cstdlib>

namespace tools {

bool Whole(const std::string& v, unsigned long long& out) {
  if (v.empty() || v[0] == '-') return false;
  char* end = nullptr;
  out = std::strtoull(v.c_str(), &end, 10);
  return *end == '\0';
}

}  // namespace tools

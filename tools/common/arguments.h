// Reading the tools' command-line values.
#pragma once

#include <string>

namespace tools {

// v read as a whole number; false when it is empty, starts with "-" or has more after the number.
bool Whole(const std::string& v, unsigned long long& out);

}  // namespace tools

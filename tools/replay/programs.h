// The drill programs the replay tool can run, by name.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime.h"

namespace replay {

using Program = std::function<void(plat::Runtime&)>;

// Empty when the name is no program that is built.
Program FindProgram(const std::string& name);
bool IsKnownName(const std::string& name);

}  // namespace replay

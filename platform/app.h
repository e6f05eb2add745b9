// Entry points that put a program on a real window or on a headless page.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime.h"

namespace plat {

using ProgramBody = std::function<void(Runtime&)>;

// Opens the program's window (captioned with its file name), runs the program in it and
// returns the process exit code: 0 when the program ended or the window was closed.
int RunInWindow(int argc, char** argv, const ProgramBody& body);

}  // namespace plat

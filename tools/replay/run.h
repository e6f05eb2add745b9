// The replay tool's headless run of a program.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime.h"
#include "platform/script_keys.h"

namespace replay {

using Program = std::function<void(plat::Runtime&)>;

// Runs program with the scripted keys and a fixed clock and seed until it ends or asks for a
// key when none is left; writes the trace (JSON Lines) and the page (PNG) where a path is given.
// Returns the exit code: 0 done, 1 a fault outside the error trap, 2 a file could not be
// written, 3 the error trap was entered.
int Run(const Program& program, plat::ScriptKeys& keys, long long seed, const std::string& trace,
        const std::string& png);

}  // namespace replay

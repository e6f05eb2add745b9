/*
 * FindProgram gives a start only for quenby and vantile, which both run Quenby; IsKnownName also
 * accepts solvane, tarrock and pelmora.
 */
#include "tools/replay/programs.h"

#include "programs/quenby/quenby.h"

namespace replay {

Program FindProgram(const std::string& name) {
  if (name == "quenby" || name == "vantile")
    return [](plat::Runtime& rt) {
      quenby::Quenby program(rt);
      program.MainStartup();
    };
  return {};
}

bool IsKnownName(const std::string& name) {
  return name == "quenby" || name == "vantile" || name == "solvane" || name == "tarrock" || name == "pelmora";
}

}  // namespace replay

/*
 * Lists each drill program with its menu shape and its start function, and looks programs up by
 * name.
 */
#include "tools/common/programs.h"

#include "programs/pelmora/pelmora.h"
#include "programs/quenby/quenby.h"
#include "programs/solvane/solvane.h"
#include "programs/tarrock/tarrock.h"

namespace tools {

namespace {

template <typename P>
Start Starts() {
  // The program lives only for this call: it is built on the given runtime, given the observer
  // (which may be null), then run from MainStartup.
  return [](plat::Runtime& rt, kit::LessonObserver* observer) {
    P program(rt);
    program.observer = observer;
    program.MainStartup();
  };
}

}  // namespace

const std::vector<ProgramShape>& Programs() {
  static const std::vector<ProgramShape> programs = {
      {"quenby", 7, 7, {7, 5, 5, 8, 8, 6}, Starts<quenby::Quenby>()},
      {"solvane", 7, 7, {5, 8, 7, 6, 3, 7}, Starts<solvane::Solvane>()},
      {"tarrock", 6, 6, {4, 5, 4, 4, 0}, Starts<tarrock::Tarrock>()},  // item 5 is blank
      {"pelmora", 4, 4, {3, 8, 4}, Starts<pelmora::Pelmora>()},
  };
  return programs;
}

const ProgramShape* FindProgram(const std::string& name) {
  // vantile is a renamed copy of the first entry, made once. Both tables are static, so the
  // returned pointers stay valid for the whole run.
  static const ProgramShape vantile = [] {
    ProgramShape s = Programs()[0];
    s.name = "vantile";
    return s;
  }();
  if (name == "vantile") return &vantile;
  for (const ProgramShape& p : Programs())
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace tools

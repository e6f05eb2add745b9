// replay PROGRAM --seed N --keys "TOKENS" [--trace FILE] [--png FILE]
// Runs a drill program headless with scripted keys until it ends or asks for a key when none
// is left, then writes the trace of its calls (JSON Lines) and the page as a PNG.
// Trace lines, one JSON object per call in order (numbers as the shortest exact decimal; JSON
// has no NaN or infinity, so such a number is the string "nan", "inf" or "-inf"):
//   {"op":"text","x","y","s","c","face","size","bold","italic","mx","my"}
//   {"op":"line","x1","y1","x2","y2","c","w"}    {"op":"box","x1","y1","x2","y2","c","fill","w"}
//   {"op":"disc","x","y","r","c"}    {"op":"poly","pts":[[x,y],...],"c","fill","w"}
//   {"op":"cls"}    {"op":"key","k"}  (k: the character, or ENTER, BS, SPACE, ESC, CLR)
// fill is a colour or null (an outline). Keys: one character each, or ENTER, BS, SPACE, ESC, CLR.
// Exit: 0 done, 1 a fault outside the error trap, 2 bad use, no such program or a file not
// written, 3 the error trap was entered.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/script_keys.h"
#include "tools/common/programs.h"
#include "tools/replay/run.h"

namespace {
int Usage(const char* msg) {
  std::fprintf(stderr, "replay: %s\nusage: replay PROGRAM --seed N --keys \"TOKENS\" [--trace FILE] [--png FILE]\n",
               msg);
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage("no program named");
  std::string name = argv[1], keys, trace, png;
  long long seed = 0;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return Usage(("missing value for " + a).c_str());
    std::string v = argv[++i];
    if (a == "--seed") {
      char* end = nullptr;
      seed = std::strtoll(v.c_str(), &end, 10);
      if (v.empty() || *end) return Usage("--seed takes a whole number");
    } else if (a == "--keys") {
      keys = v;
    } else if (a == "--trace") {
      trace = v;
    } else if (a == "--png") {
      png = v;
    } else {
      return Usage(("unknown option " + a).c_str());
    }
  }
  const tools::ProgramShape* program = tools::FindProgram(name);
  if (!program) return Usage(("no program called " + name).c_str());
  plat::ScriptKeys script;
  if (!script.Add(keys)) return Usage("a key token is not a key");

  return replay::Run([program](plat::Runtime& rt) { program->start(rt, nullptr); }, script, seed, trace, png);
}

// replay PROGRAM --seed N --keys "TOKENS" [--trace FILE] [--png FILE]
// Runs a drill program headless with scripted keys until it ends or asks for a key when none
// is left, then writes the trace of its calls (JSON Lines) and the page as a PNG.
// Exit: 0 done, 2 bad use or program not built, 3 the error trap was entered.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/basic.h"
#include "platform/canvas.h"
#include "platform/recorder.h"
#include "platform/script_keys.h"
#include "tools/replay/programs.h"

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
  if (!replay::IsKnownName(name)) return Usage(("no program called " + name).c_str());
  replay::Program program = replay::FindProgram(name);
  if (!program) {
    std::fprintf(stderr, "replay: %s is not built yet\n", name.c_str());
    return 2;
  }
  plat::ScriptKeys script;
  if (!script.Add(keys)) return Usage("a key token is not a key");

  plat::Runtime rt;
  plat::Recorder recorder;
  plat::Canvas canvas(1.0);
  rt.AddSink(&recorder);
  rt.AddSink(&canvas);
  rt.SetKeys(&script);
  rt.SetClock("12:00:00");
  rt.ForceSeed(seed);
  int code = 0;
  try {
    program(rt);
  } catch (const plat::Stop&) {
  } catch (const plat::Fault& f) {
    std::fprintf(stderr, "replay: fault %d at %s:%d outside the error trap\n", f.code, f.file.c_str(), f.line);
    code = 1;
  }
  if (rt.trapped) code = 3;
  if (!trace.empty()) {
    std::ofstream out(trace);
    recorder.WriteJsonLines(out);
    if (!out) return Usage(("cannot write " + trace).c_str());
  }
  if (!png.empty() && !canvas.WritePng(png)) return Usage(("cannot write " + png).c_str());
  return code;
}

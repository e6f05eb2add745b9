/*
 * Runs one program headless with a fixed clock, a forced seed and scripted keys, while a recorder
 * and a canvas both receive its drawing; then it writes whichever files were asked for.
 */
#include "tools/replay/run.h"

#include <cstdio>
#include <fstream>

#include "platform/basic.h"
#include "platform/canvas.h"
#include "platform/recorder.h"

namespace replay {

int Run(const Program& program, plat::ScriptKeys& keys, long long seed, const std::string& trace,
        const std::string& png) {
  plat::Runtime rt;
  plat::Recorder recorder;
  plat::Canvas canvas(1.0);
  rt.AddSink(&recorder);
  rt.AddSink(&canvas);
  rt.SetKeys(&keys);
  rt.SetClock("12:00:00");
  rt.ForceSeed(seed);
  int code = 0;
  try {
    // A Stop thrown from the run ends it as done, with code 0.
    program(rt);
  } catch (const plat::Stop&) {
  } catch (const plat::Fault& f) {
    std::fprintf(stderr, "replay: fault %d at %s:%d outside the error trap\n", f.code, f.file.c_str(), f.line);
    code = 1;
  }
  // An entered error trap gives 3 even after a fault, and a file that fails to write gives 2 over
  // both.
  if (rt.trapped) code = 3;
  if (!trace.empty()) {
    std::ofstream out(trace);
    recorder.WriteJsonLines(out);
    if (!out) {
      std::fprintf(stderr, "replay: cannot write %s\n", trace.c_str());
      return 2;
    }
  }
  if (!png.empty() && !canvas.WritePng(png)) {
    std::fprintf(stderr, "replay: cannot write %s\n", png.c_str());
    return 2;
  }
  return code;
}

}  // namespace replay

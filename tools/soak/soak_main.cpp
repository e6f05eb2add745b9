// soak PROGRAM --seed N --keys COUNT [--raster] [--report FILE] [--keys-file FILE]
//           [--hang-seconds S] [--draw-limit D]
// Drives a drill program headless with COUNT random keys from seed N, shaped to walk its menus,
// starting it again whenever it ends; checks every drawing call and prints a report: keys
// handled, questions shown per type, error-trap entries, the slowest key (from reading a key to
// asking for the next). --raster also rasterises every call at 4/3 (a 1920 x 1080 window).
// --keys-file writes the keys of the start with the first problem (or of the last start) for
// the replay tool. A key still running after --hang-seconds (default 30) ends the soak.
// Exit: 0 clean, 1 a fault outside the error trap, an exception, endless random draws or
// drawing, or a hang, 2 bad use, 3 the error trap was entered, 4 a drawing check failed (a
// coordinate not finite, visible drawing off the page, "-0") or the menu table does not match
// the program, 5 a question type was never chosen.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tools/common/arguments.h"
#include "tools/common/programs.h"
#include "tools/soak/soak.h"

namespace {

int Usage(const std::string& msg) {
  std::fprintf(stderr,
               "soak: %s\nusage: soak PROGRAM --seed N --keys COUNT [--raster] [--report FILE] [--keys-file FILE] "
               "[--hang-seconds S] [--draw-limit D]\n",
               msg.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage("no program named");
  const tools::ProgramShape* shape = tools::FindProgram(argv[1]);
  if (!shape) return Usage(std::string("no program called ") + argv[1]);
  soak::SoakOptions options;
  options.hangSeconds = 30;
  std::string report;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--raster") {
      options.raster = true;
      continue;
    }
    if (i + 1 >= argc) return Usage("missing value for " + a);
    const std::string v = argv[++i];
    unsigned long long n = 0;
    if (a == "--report" || a == "--keys-file") {
      (a == "--report" ? report : options.keysFile) = v;
    } else if (!tools::Whole(v, n)) {
      return Usage(a + " takes a whole number");
    } else if (a == "--seed") {
      options.seed = n;
    } else if (a == "--keys") {
      options.keys = n;
    } else if (a == "--hang-seconds") {
      options.hangSeconds = static_cast<double>(n);
    } else if (a == "--draw-limit") {
      options.drawLimit = n;
    } else {
      return Usage("unknown option " + a);
    }
  }
  const soak::SoakResult result = soak::RunSoak(*shape, options);
  const std::string text = result.Report();
  std::fputs(text.c_str(), stdout);
  if (!report.empty()) {
    std::ofstream out(report);
    out << text;
    if (!out) {
      std::fprintf(stderr, "soak: cannot write %s\n", report.c_str());
      return 2;
    }
  }
  return result.ExitCode();
}

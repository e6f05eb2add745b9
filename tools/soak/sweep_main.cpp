// sweep PROGRAM|all [--seeds N] [--from S] [--questions Q] [--raster] [--digest] [--report FILE]
// Runs every question type of a program (or of every program) once per seed S .. S+N-1
// (default 1 .. 1000): into the type from the main menu, Q questions (default 3), out again.
// Checks every drawing call (coordinates finite, nothing visible off the page, no "-0"), caps
// the random draws of a question and reports, per type, the fewest and most draws a question
// took. Every problem comes with the replay command that shows it. --digest prints instead one
// line per type with a digest of the full replay trace of all its runs (the walk then also
// types numbers that name no item and leaves through the menus): the same digests before and
// after a change show that no page, key or draw changed.
// Exit: 0 clean, 1 a fault outside the error trap, an exception, endless draws, drawing or
// keys, 2 bad use, 3 the error trap was entered, 4 a drawing check failed or the menu table
// does not match the program.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tools/soak/catalog.h"
#include "tools/soak/sweep.h"

namespace {

int Usage(const std::string& msg) {
  std::fprintf(stderr,
               "sweep: %s\nusage: sweep PROGRAM|all [--seeds N] [--from S] [--questions Q] [--raster] "
               "[--digest] [--report FILE]\n",
               msg.c_str());
  return 2;
}

// The more serious of two exit codes: 1 before 3 before 4 before 0.
int Worse(int a, int b) {
  auto rank = [](int c) { return c == 1 ? 3 : c == 3 ? 2 : c == 4 ? 1 : 0; };
  return rank(b) > rank(a) ? b : a;
}

bool Whole(const std::string& v, unsigned long long& out) {
  if (v.empty() || v[0] == '-') return false;
  char* end = nullptr;
  out = std::strtoull(v.c_str(), &end, 10);
  return *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage("no program named");
  std::vector<const soak::ProgramShape*> shapes;
  if (std::string(argv[1]) == "all") {
    for (const soak::ProgramShape& p : soak::Programs()) shapes.push_back(&p);
  } else if (const soak::ProgramShape* p = soak::FindProgram(argv[1])) {
    shapes.push_back(p);
  } else {
    return Usage(std::string("no program called ") + argv[1]);
  }
  soak::SweepOptions options;
  std::string report;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--raster" || a == "--digest") {
      (a == "--raster" ? options.raster : options.digest) = true;
      continue;
    }
    if (i + 1 >= argc) return Usage("missing value for " + a);
    const std::string v = argv[++i];
    unsigned long long n = 0;
    if (a == "--report") {
      report = v;
    } else if (!Whole(v, n)) {
      return Usage(a + " takes a whole number");
    } else if (a == "--seeds") {
      options.seeds = n;
    } else if (a == "--from") {
      options.firstSeed = n;
    } else if (a == "--questions" && n >= 1 && n <= 1000) {
      options.questions = static_cast<int>(n);
    } else {
      return Usage("unknown option or value " + a + " " + v);
    }
  }
  int code = 0;
  std::string text;
  for (const soak::ProgramShape* shape : shapes) {
    const soak::SweepResult result = soak::RunSweep(*shape, options);
    const std::string part = options.digest ? result.DigestReport() : result.Report();
    std::fputs(part.c_str(), stdout);
    std::fflush(stdout);
    text += part;
    code = Worse(code, result.ExitCode());
  }
  if (!report.empty()) {
    std::ofstream out(report);
    out << text;
    if (!out) {
      std::fprintf(stderr, "sweep: cannot write %s\n", report.c_str());
      return 2;
    }
  }
  return code;
}

// The seed sweep: every question type of a program, one start per seed, a few questions each,
// with every drawing call checked and the random draws of each question counted and capped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/soak/catalog.h"
#include "tools/soak/tracker.h"

namespace soak {

struct SweepOptions {
  uint64_t firstSeed = 1;
  uint64_t seeds = 1000;
  int questions = 3;                // per seed: the first and two fresh ones, then 1 leaves
  bool raster = false;              // also rasterise every call at 4/3
  uint64_t drawLimit = 100'000;     // random draws one question may take
  uint64_t keysPerQuestion = 2000;  // keys a question may take before it counts as never ending
  // Digest the full replay trace of each type (every drawing call and key read, as the replay
  // tool writes them); the walk then also types numbers that name no item on the main menu and
  // the item line, and leaves through the item line's last item and the menu's end item.
  bool digest = false;
};

struct SweepTypeResult {
  TypeId id;
  std::string label;
  uint64_t seeds = 0, questions = 0;
  uint64_t fewestDraws = 0, mostDraws = 0;
  std::string mostDrawsAt;
  bool notOffered = false;  // returned at once: not built yet
  std::string digest;       // of the trace of every seed's run, in order (with options.digest)
};

struct SweepResult {
  std::string program;
  SweepOptions options;
  std::vector<SweepTypeResult> types;
  std::vector<int> chaptersWithoutLine;
  std::set<std::string> mismatches;
  uint64_t runs = 0, questions = 0, calls = 0;
  uint64_t trapEntries = 0, faults = 0, exceptions = 0, drawLimits = 0, callLimits = 0, endless = 0;
  uint64_t notFinite = 0, offPage = 0, minusZero = 0;
  double seconds = 0;
  std::vector<std::string> problems;  // the first few, each with a replay command

  // 0 clean; 1 a fault outside the trap, an exception, endless draws, drawing or keys; 3 the
  // error trap was entered; 4 a drawing check failed or the table does not match the program.
  int ExitCode() const;
  std::string Report() const;
  // One line per type: "PROGRAM CHAPTER.ITEM DIGEST LABEL".
  std::string DigestReport() const;
};

SweepResult RunSweep(const ProgramShape& shape, const SweepOptions& options);

}  // namespace soak

// The soak: a long stream of random keys from a seed through one program, started again each
// time it ends, with every drawing call checked and nothing of the trace kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/soak/catalog.h"
#include "tools/soak/tracker.h"

namespace soak {

struct SoakOptions {
  uint64_t seed = 1;
  uint64_t keys = 100'000;
  bool raster = false;             // also rasterise every call at 4/3 (a 1920 x 1080 window)
  uint64_t drawLimit = 100'000;    // random draws one question may take
  double hangSeconds = 0;          // a key still running after this long ends the soak (0: never)
  std::string keysFile;            // where the keys of the run with the first problem go
};

struct SoakResult {
  std::string program;
  SoakOptions options;
  uint64_t keys = 0, starts = 0, ends = 0;  // ends: by the main menu's last item
  uint64_t trapEntries = 0, faults = 0, exceptions = 0, drawLimits = 0, callLimits = 0;
  uint64_t calls = 0;
  uint64_t notFinite = 0, offPage = 0, minusZero = 0;
  double seconds = 0;
  double slowestKeyUs = 0;
  std::string slowestKeyAt;
  // Key times in buckets of 2 % from 1 us (a fixed table, whatever the number of keys).
  std::vector<uint64_t> keyBuckets;
  double KeyPercentileUs(double fraction) const;
  std::vector<std::string> problems;  // the first few, each with its place
  std::map<TypeId, TypeStats> types;
  std::set<std::string> mismatches;
  std::vector<int> chaptersWithoutLine;  // chosen, but showed no item line
  std::vector<TypeId> neverChosen;

  // 0 clean; 1 a fault outside the trap, an exception, endless draws or drawing; 3 the error
  // trap was entered; 4 a drawing check failed or the table does not match the program;
  // 5 a question type was never chosen.
  int ExitCode() const;
  std::string Report() const;
};

SoakResult RunSoak(const tools::ProgramShape& shape, const SoakOptions& options);

// A program seed for start number `start` of a soak with seed `seed`.
int64_t StartSeed(uint64_t seed, uint64_t start);

}  // namespace soak

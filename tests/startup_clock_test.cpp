// Every program's start-up seeds the generator from one reading of the clock, even when the
// clock ticks while it is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/script_keys.h"
#include "tools/common/programs.h"

namespace {

struct TickCase {
  std::vector<std::string> reads;  // the clock's text at each read; the last one stays
  int seed;                        // hours + minutes + seconds of the first read
};

// The first draws after start-up under a clock that moves on at every read.
std::vector<float> DrawsAfterStartup(const std::string& name, const std::vector<std::string>& reads) {
  plat::Runtime rt;
  plat::ScriptKeys keys;
  rt.SetKeys(&keys);
  size_t next = 0;
  rt.SetClockSource([&] { return reads[std::min(next++, reads.size() - 1)]; });
  const tools::ProgramShape* program = tools::FindProgram(name);
  if (!program) {
    ADD_FAILURE() << "no program " << name;
    return {};
  }
  try {
    program->start(rt, nullptr);
    ADD_FAILURE() << "no wait at the main menu";
  } catch (const plat::Stop&) {
  }
  std::vector<float> draws;
  for (int i = 0; i < 20; ++i) draws.push_back(rt.Rnd());
  return draws;
}

std::vector<float> DrawsOfSeed(int seed) {
  plat::Runtime rt;
  rt.Randomize(seed);
  std::vector<float> draws;
  for (int i = 0; i < 20; ++i) draws.push_back(rt.Rnd());
  return draws;
}

TEST(StartupClock, OneReadingSeedsEveryProgram) {
  const TickCase cases[] = {
      {{"09:59:59", "10:00:00", "10:00:01"}, 9 + 59 + 59},  // the hour turns between reads
      {{"10:20:30", "10:20:31", "10:20:32"}, 10 + 20 + 30},
      {{"23:59:59", "00:00:00"}, 23 + 59 + 59},
  };
  for (const char* name : {"quenby", "vantile", "solvane", "tarrock", "pelmora"})
    for (const TickCase& c : cases) {
      SCOPED_TRACE(std::string(name) + " from " + c.reads[0]);
      EXPECT_EQ(DrawsAfterStartup(name, c.reads), DrawsOfSeed(c.seed));
    }
}

}  // namespace

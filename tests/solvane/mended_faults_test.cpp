// Faults a pupil could see on solvane's pages: marks the rectangle demonstration left under BC,
// and a question asking for the line parallel to itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/solvane/page_check.h"

namespace {

using namespace solvane_test;

// ---- the rectangle demonstration ----

// The figure's rows: from the top of its box (the two sentences above it, drawn once, are
// not the steps' business) down to the prompt band.
constexpr int kFigureTop = 130;

// Those rows of the page, as drawn once solvane has taken `keys` and waits for another.
std::vector<uint32_t> FigureRowsAfter(const std::string& keys) {
  Rig rig(keys, 1, true);
  solvane::Solvane s{rig.rt};
  EXPECT_FALSE(rig.Run([&] { s.MainStartup(); })) << keys;
  plat::Canvas& c = *rig.canvas;
  const size_t width = static_cast<size_t>(c.PixelWidth());
  std::vector<uint32_t> rows;
  for (int y = kFigureTop; y < static_cast<int>(kPageBottom); ++y) {
    const size_t at = rows.size();
    rows.resize(at + width);
    std::memcpy(&rows[at], c.Pixels() + y * c.Stride(), width * 4);
  }
  return rows;
}

// The still frame after P has walked along the sides is the still frame the demonstration
// opened with, pixel for pixel: each step's picture was erased, P's letter below BC included.
TEST(RectangleDemoMended, TheStillFrameAfterAWalkIsTheFirstOne) {
  const std::vector<uint32_t> first = FigureRowsAfter(MenuKeys(6, 2));
  for (int walked : {9, 21}) {  // P on BC; P back at A after every place
    SCOPED_TRACE(std::to_string(walked) + " steps");
    const std::vector<uint32_t> last = FigureRowsAfter(MenuKeys(6, 2) + " x" + Keys(walked) + " 1");
    ASSERT_EQ(first.size(), last.size());
    int differ = 0, top = 1 << 20, bottom = -1;
    for (size_t i = 0; i < first.size(); ++i)
      if (first[i] != last[i]) {
        ++differ;
        const int y = kFigureTop + static_cast<int>(i / static_cast<size_t>(plat::kPageWidth));
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    EXPECT_EQ(differ, 0) << "pixels left in rows " << top << " to " << bottom;
  }
}

// ---- equation from two conditions ----

// The glyphs drawn on line y of the calls, left to right, as one text.
std::string LineAt(const std::vector<DrawOp>& ops, float y) {
  std::vector<testing_harness::Glyph> glyphs = testing_harness::Decode(ops, 0, ops.size());
  std::string s;
  for (const auto& g : glyphs)
    if (g.y == y) s += g.ch;
  return s;
}

// What follows `from` in s up to `to` (to the end when `to` is empty); "" when `from` is absent.
std::string Between(const std::string& s, const std::string& from, const std::string& to) {
  const size_t a = s.find(from);
  if (a == std::string::npos) return "";
  const size_t b = to.empty() ? s.size() : s.find(to, a + from.size());
  if (b == std::string::npos) return "";
  return s.substr(a + from.size(), b - a - from.size());
}

// A line "parallel" to y = ax + c is another line: the answer is never the line the parallel
// condition names.
TEST(EquationFromConditionsMended, NoQuestionNamesTheAnswerAsTheParallelLine) {
  constexpr int kQuestions = 6;
  std::string steps = "x";
  for (int q = 1; q < kQuestions; ++q) steps += " 2 ENTER x";
  int parallels = 0;
  for (long long seed = 1; seed <= 150; ++seed) {
    SolvaneRun run(MenuKeys(2, 5), steps, seed);
    ASSERT_FALSE(run.ended);
    // Each question starts by erasing its box (120, 30)-(720, 330).
    const std::vector<DrawOp> all = run.Question();
    std::vector<size_t> starts;
    for (size_t i = 0; i < all.size(); ++i)
      if (testing_harness::IsErase(all[i], 120, 30, 720, 330)) starts.push_back(i);
    ASSERT_EQ(starts.size(), static_cast<size_t>(kQuestions)) << "seed " << seed;
    starts.push_back(all.size());
    for (int q = 0; q < kQuestions; ++q) {
      const std::vector<DrawOp> page(all.begin() + static_cast<long>(starts[q]),
                                     all.begin() + static_cast<long>(starts[q + 1]));
      const std::string answer = Between(LineAt(page, 210), "答…", "");
      ASSERT_EQ(answer.rfind("y=", 0), 0u) << "seed " << seed << " question " << q + 1;
      for (float y : {80.f, 130.f}) {
        const std::string named = Between(LineAt(page, y), "直線", "に平行");
        if (named.empty()) continue;
        ++parallels;
        EXPECT_NE(named, answer) << "seed " << seed << " question " << q + 1;
      }
    }
  }
  EXPECT_GT(parallels, 200);  // about one question in three names a parallel line
}

}  // namespace

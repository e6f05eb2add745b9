// pelmora run with scripted keys and a fixed seed, and the pieces it must draw, typeset call for
// call by a bare lesson at the places the program has to use.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recorder.h"
#include "programs/pelmora/pelmora.h"
#include "tests/harness.h"

namespace pelmora_test {

using plat::DrawOp;
using testing_harness::Rig;

struct PelmoraRun {
  Rig rig;
  pelmora::Pelmora p{rig.rt};
  bool ended = false;
  explicit PelmoraRun(const std::string& keys, long long seed = 1) : rig(keys, seed) {
    ended = rig.Run([&] { p.MainStartup(); });
  }
};

// One drawing call as text, with the number of keys read before it.
struct Call {
  std::string json;
  int keysBefore;
  DrawOp op;
};

inline std::vector<Call> Calls(const Rig& rig) {
  std::vector<Call> out;
  int keys = 0;
  for (const auto& e : rig.rec.entries) {
    if (e.isKey) {
      ++keys;
      continue;
    }
    out.push_back({plat::Recorder::Json(e), keys, e.op});
  }
  return out;
}

constexpr size_t kNotFound = static_cast<size_t>(-1);

// Where `want` occurs call for call among `calls`, from index `from` on.
inline size_t Find(const std::vector<Call>& calls, const std::vector<std::string>& want, size_t from = 0) {
  if (want.empty()) return kNotFound;
  for (size_t i = from; i + want.size() <= calls.size(); ++i) {
    size_t k = 0;
    while (k < want.size() && calls[i + k].json == want[k]) ++k;
    if (k == want.size()) return i;
  }
  return kNotFound;
}

// `want` is drawn, first after exactly `keysBefore` keys; gives its index.
inline size_t ExpectDrawn(const std::vector<Call>& calls, const std::vector<std::string>& want, int keysBefore,
                          const std::string& what, size_t from = 0) {
  size_t at = Find(calls, want, from);
  EXPECT_NE(at, kNotFound) << what << " is not drawn" << (want.empty() ? "" : ": first call " + want.front());
  if (at != kNotFound) {
    EXPECT_EQ(calls[at].keysBefore, keysBefore) << what;
  }
  return at;
}

// A filled or outlined box among the calls.
inline bool IsBox(const DrawOp& op, float x1, float y1, float x2, float y2) {
  return op.kind == DrawOp::kBox && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2;
}

inline std::vector<size_t> BoxesAt(const std::vector<Call>& calls, float x1, float y1, float x2, float y2) {
  std::vector<size_t> out;
  for (size_t i = 0; i < calls.size(); ++i)
    if (IsBox(calls[i].op, x1, y1, x2, y2)) out.push_back(i);
  return out;
}

// Pieces drawn by a bare lesson with start-up's font and the given pen width.
class Expected {
 public:
  explicit Expected(float penWidth = 3) : k_(rig_.rt) {
    rig_.rt.SetFontName("ｺﾞｼｯｸ");
    rig_.rt.SetFontSize(16);
    rig_.rt.SetDrawWidth(penWidth);
  }
  // A formula with the pen at (x, y).
  Expected& Text(float x, float y, const std::string& markup, int colour) {
    k_.X = x, k_.Y = y;
    return Put(markup, colour);
  }
  // A formula `gap` to the right of where the previous piece ended.
  Expected& Then(const std::string& markup, int colour, float gap = 0) {
    k_.X += gap;
    return Put(markup, colour);
  }
  // A box around a formula on the line at (x, y), 50 high, fill 13.
  Expected& Box(float x, float y, float width, const std::string& markup, int colour, int border) {
    k_.X = x, k_.Y = y;
    k_.A_s = markup;
    k_.HABA = width, k_.TATE = 50;
    k_.CCC1 = static_cast<float>(colour), k_.CCC2 = static_cast<float>(border), k_.CCC3 = 13;
    k_.DrawBoxAroundFormula();
    return *this;
  }
  // A 70 by 50 cell from (x, y) with its text centred in ink 0.
  Expected& Cell(float x, float y, const std::string& text, int border, int fill) {
    k_.X = x, k_.Y = y;
    k_.A_s = text;
    k_.HABA = 70, k_.TATE = 50;
    k_.CCC1 = 0, k_.CCC2 = static_cast<float>(border), k_.CCC3 = static_cast<float>(fill);
    k_.DrawBoxedFormula();
    return *this;
  }
  float X() const { return k_.X; }
  // The calls since the last Take.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    for (size_t i = taken_; i < rig_.rec.entries.size(); ++i) out.push_back(plat::Recorder::Json(rig_.rec.entries[i]));
    taken_ = rig_.rec.entries.size();
    return out;
  }

 private:
  Expected& Put(const std::string& markup, int colour) {
    k_.CCC1 = static_cast<float>(colour);
    k_.AA_s = markup;
    k_.DrawFormula();
    return *this;
  }
  Rig rig_;
  kit::Lesson k_;
  size_t taken_ = 0;
};

// Keys: `n` presses of "x", each after a blank.
inline std::string Presses(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += " x";
  return s;
}

// Times an item line was shown: its first glyph at (16, 666).
inline int ItemLines(const Rig& rig) {
  int n = 0;
  for (auto& t : rig.VisibleTexts()) n += t.x1 == 16 && t.y1 == 666;
  return n;
}

// The glyphs of the last item line shown.
inline std::string LastItemLine(const Rig& rig) {
  std::string s;
  for (auto& t : rig.VisibleTexts()) {
    if (t.y1 != 666 || t.x1 >= 1008 || t.colour != 0) continue;
    if (t.x1 == 16) s.clear();
    s += t.text;
  }
  return s;
}

using testing_harness::MenuPanels;

// The next-step banner is up: the run waits for a number after the last worked step.
inline int NextStepBanners(const Rig& rig) {
  int n = 0;
  for (auto& b : rig.Ops(DrawOp::kBox)) n += b.x1 == 96 && b.y1 == 639 && b.x2 == 400 && b.y2 == 675 && b.fill == 12;
  return n;
}

}  // namespace pelmora_test

// A run of solvane with scripted keys and a fixed seed, read back key by key, and the calls a
// piece of FormulaMarkup makes when typeset at a place in a colour.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "programs/solvane/solvane.h"
#include "tests/harness.h"
#include "toolkit/lesson.h"

namespace solvane_pages {

using plat::DrawOp;
using testing_harness::Rig;

inline bool SameOp(const DrawOp& a, const DrawOp& b) {
  return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.r == b.r &&
         a.mx == b.mx && a.my == b.my && a.colour == b.colour && a.fill == b.fill && a.width == b.width &&
         a.text == b.text && a.font.face == b.font.face && a.font.size == b.font.size &&
         a.font.bold == b.font.bold && a.font.italic == b.font.italic && a.pts == b.pts;
}

// What one DrawFormula call draws, and where its pen ends.
struct Piece {
  std::string text;
  float x, y;
  int colour;
  std::vector<DrawOp> ops;
  float endX;
};

// Typesets pieces on a runtime of its own, so a page can be told piece by piece: at a place,
// continuing where the last piece ended, or some units to the right of that.
class Typesetter {
 public:
  Typesetter() { rt_.AddSink(&rec_); }
  Piece At(const std::string& text, float x, float y, int colour) {
    rec_.Clear();
    k_.X = x, k_.Y = y, k_.CCC1 = static_cast<float>(colour);
    k_.AA_s = text;
    k_.DrawFormula();
    Piece p{text, x, y, colour, {}, k_.X};
    for (auto& e : rec_.entries) p.ops.push_back(e.op);
    lastEnd_ = k_.X, lastY_ = y;
    return p;
  }
  Piece Then(const std::string& text, int colour) { return At(text, lastEnd_, lastY_, colour); }
  Piece After(float dx, const std::string& text, int colour) { return At(text, lastEnd_ + dx, lastY_, colour); }
  float LastEnd() const { return lastEnd_; }

 private:
  plat::Runtime rt_;
  plat::Recorder rec_;
  kit::Lesson k_{rt_};
  float lastEnd_ = 0, lastY_ = 0;
};

// solvane run from its start-up with the keys given; `menuKeys` keys lead to the question.
struct SolvaneRun {
  Rig rig;
  solvane::Solvane s{rig.rt};
  bool ended = false;
  int menuKeys;

  SolvaneRun(const std::string& keys, long long seed, int menuKeys_ = 4) : rig(keys, seed), menuKeys(menuKeys_) {
    ended = rig.Run([&] { s.MainStartup(); });
  }

  // The calls made after the question's k-th key (0: after the last menu key) up to the next key.
  std::vector<DrawOp> Step(int k) const {
    std::vector<DrawOp> out;
    int keys = 0;
    for (auto& e : rig.rec.entries) {
      if (e.isKey) {
        ++keys;
        continue;
      }
      if (keys == menuKeys + k) out.push_back(e.op);
    }
    return out;
  }
  // Every call after the menu keys.
  std::vector<DrawOp> Question() const {
    std::vector<DrawOp> out;
    int keys = 0;
    for (auto& e : rig.rec.entries) {
      if (e.isKey) ++keys;
      else if (keys >= menuKeys) out.push_back(e.op);
    }
    return out;
  }
};

inline bool Contains(const std::vector<DrawOp>& ops, const std::vector<DrawOp>& run) {
  if (run.empty()) return true;
  for (size_t i = 0; i + run.size() <= ops.size(); ++i) {
    size_t j = 0;
    while (j < run.size() && SameOp(ops[i + j], run[j])) ++j;
    if (j == run.size()) return true;
  }
  return false;
}

// A piece drawn in this step, in this place and colour.
inline ::testing::AssertionResult Shows(const std::vector<DrawOp>& ops, const Piece& p) {
  if (Contains(ops, p.ops)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << p.text << "\" at (" << p.x << ", " << p.y << ") in colour "
                                       << p.colour << " is not drawn there";
}

// Filled discs of a colour, as (x, y, r).
struct Disc {
  float x, y, r;
};
inline std::vector<Disc> Discs(const std::vector<DrawOp>& ops, int colour, float minR = 2) {
  std::vector<Disc> out;
  for (auto& op : ops)
    if (op.kind == DrawOp::kDisc && op.colour == colour && op.r >= minR) out.push_back({op.x1, op.y1, op.r});
  return out;
}

inline bool HasDisc(const std::vector<DrawOp>& ops, float x, float y, float r, int colour) {
  for (auto& op : ops)
    if (op.kind == DrawOp::kDisc && op.colour == colour && op.r == r && std::fabs(op.x1 - x) < 0.01f &&
        std::fabs(op.y1 - y) < 0.01f)
      return true;
  return false;
}

// The texts drawn in these calls, concatenated (blanks are not drawn).
inline std::string TextOf(const std::vector<DrawOp>& ops) {
  std::string s;
  for (auto& op : ops)
    if (op.kind == DrawOp::kText && op.y1 < 720) s += op.text;
  return s;
}

// Keys for n steps.
inline std::string Keys(int n, const std::string& key = "x") {
  std::string s;
  for (int i = 0; i < n; ++i) s += " " + key;
  return s;
}

// The boxes of colour 15 drawn, as corners.
inline bool HasErase(const std::vector<DrawOp>& ops, float x1, float y1, float x2, float y2) {
  for (auto& op : ops)
    if (op.kind == DrawOp::kBox && op.fill == 15 && op.colour == 15 && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 &&
        op.y2 == y2)
      return true;
  return false;
}

// A plane's frame: origin (gx0, gy0), `size` units to a cell, traced between the heights top
// and bottom.
struct Plane {
  float gx0, gy0, size, top, bottom;
};
constexpr Plane kPlaneOfTwenty = {896, 350, 25, 100, 600};

// The y axis of a plane: a line of width 4 in colour 0 through its whole height.
inline bool HasYAxis(const std::vector<DrawOp>& ops, const Plane& p) {
  for (auto& op : ops)
    if (op.kind == DrawOp::kLine && op.colour == 0 && op.width == 4 && op.x1 == p.gx0 && op.x2 == p.gx0 &&
        op.y1 == p.top && op.y2 == p.bottom)
      return true;
  return false;
}

// The graph y = m x + k traced in a colour by discs of radius 1: every disc lies on the line
// and inside the plane's height. Gives the last disc traced, where the graph's label goes.
inline Disc ExpectTraced(const std::vector<DrawOp>& ops, float m, float k, int colour,
                         const Plane& p = kPlaneOfTwenty) {
  int traced = 0;
  Disc last{0, 0, 0};
  for (auto& op : ops) {
    if (op.kind != DrawOp::kDisc || op.colour != colour || op.r != 1) continue;
    const float x = (op.x1 - p.gx0) / p.size, y = (p.gy0 - op.y1) / p.size;
    EXPECT_NEAR(y, m * x + k, 0.01f) << "at x " << x;
    EXPECT_GE(op.y1, p.top);
    EXPECT_LE(op.y1, p.bottom);
    last = {op.x1, op.y1, op.r};
    ++traced;
  }
  EXPECT_GT(traced, 100) << "graph in colour " << colour;
  return last;
}

}  // namespace solvane_pages

// Runs solvane into a question type with scripted keys and checks its pages step key by step
// key. Formula pieces are typeset on their own by a bare lesson and looked for in the program's
// calls, in two ways: ExpectPieces takes a page's whole list of pieces and checks their ink in
// order (and, for a complete page, that no other formula glyph is drawn); Shows checks one piece
// call for call. Figures are read back from the calls: points, graph samples, axes, erase boxes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/basic.h"
#include "programs/solvane/solvane.h"
#include "tests/harness.h"
#include "toolkit/lesson.h"

namespace solvane_test {

using plat::DrawOp;
using testing_harness::Rig;

// ---- running a type ----

// The keys that open a chapter's item from the main menu.
inline std::string MenuKeys(int chapter, int item) {
  return std::to_string(chapter) + " ENTER " + std::to_string(item) + " ENTER";
}

// Keys for n steps: " x x x".
inline std::string Keys(int n, const std::string& key = "x") {
  std::string s;
  for (int i = 0; i < n; ++i) s += " " + key;
  return s;
}

// solvane from its start-up, run at once with the keys `menu` (which lead to the question) and
// then `steps`, until it ends or asks for a key when none is left.
struct SolvaneRun {
  Rig rig;
  solvane::Solvane s{rig.rt};
  int menuKeys;
  bool ended;  // the program ended rather than running out of keys

  SolvaneRun(const std::string& menu, const std::string& steps, long long seed)
      : rig(menu + " " + steps, seed), menuKeys(Count(menu)) {
    ended = rig.Run([&] { s.MainStartup(); });
  }
  static int Count(const std::string& tokens) {
    std::istringstream in(tokens);
    int n = 0;
    for (std::string t; in >> t;) ++n;
    return n;
  }
  // Restarts the generator from `seed` as start-up does, for number draws called directly.
  void Reseed(long long seed) {
    rig.rt.ForceSeed(seed);
    rig.rt.Randomize(0);
  }
  // The calls made after the question's k-th step key (0: after the last menu key) up to the next
  // key, all of them or those of one kind.
  std::vector<DrawOp> Step(int k) const {
    std::vector<DrawOp> out;
    int keys = 0;
    for (auto& e : rig.rec.entries) {
      if (e.isKey) ++keys;
      else if (keys == menuKeys + k) out.push_back(e.op);
    }
    return out;
  }
  std::vector<DrawOp> Step(int k, DrawOp::Kind kind) const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : Step(k))
      if (op.kind == kind) out.push_back(op);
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

// ---- formula pieces ----

// Term texts as the questions write them, made here on their own.
inline std::string Num(float v) {
  std::string s;
  for (char c : plat::Str(v))
    if (c != ' ') s += c;
  return s;
}
inline std::string Coef(float v) { return v == 1 ? "" : v == -1 ? "-" : Num(v); }
inline std::string Sgn(float v) { return v > 0 ? "+" + Num(v) : Num(v); }
inline std::string Brk(float v) { return v < 0 ? "(" + Num(v) + ")" : Num(v); }

inline bool SameOp(const DrawOp& a, const DrawOp& b) {
  return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.r == b.r &&
         a.mx == b.mx && a.my == b.my && a.colour == b.colour && a.fill == b.fill && a.width == b.width &&
         a.text == b.text && a.font.face == b.font.face && a.font.size == b.font.size &&
         a.font.bold == b.font.bold && a.font.italic == b.font.italic && a.pts == b.pts;
}

// What one DrawFormula call draws, and where its pen ends.
struct Formula {
  std::string text;
  float x, y;
  int colour;
  std::vector<DrawOp> ops;
  float endX;
};

// Typesets pieces on a runtime of its own: at a place, continuing where the last piece ended,
// or some units to the right of that.
class Typesetter {
 public:
  explicit Typesetter(float penWidth = 1) {
    rt_.AddSink(&rec_);
    rt_.SetDrawWidth(penWidth);
  }
  Formula At(const std::string& text, float x, float y, int colour) {
    rec_.Clear();
    k_.X = x, k_.Y = y, k_.CCC1 = static_cast<float>(colour);
    k_.AA_s = text;
    k_.DrawFormula();
    Formula f{text, x, y, colour, {}, k_.X};
    for (auto& e : rec_.entries) f.ops.push_back(e.op);
    lastEnd_ = k_.X, lastY_ = y;
    return f;
  }
  Formula Then(const std::string& text, int colour) { return At(text, lastEnd_, lastY_, colour); }
  Formula After(float dx, const std::string& text, int colour) { return At(text, lastEnd_ + dx, lastY_, colour); }
  float LastEnd() const { return lastEnd_; }

 private:
  plat::Runtime rt_;
  plat::Recorder rec_;
  kit::Lesson k_{rt_};
  float lastEnd_ = 0, lastY_ = 0;
};

// The width the typesetter gives a text.
inline float Width(const std::string& text) {
  Rig ref;
  kit::Lesson lesson(ref.rt);
  lesson.A_s = text;
  lesson.MeasureFormula();
  return lesson.LLT;
}

// True when the calls hold `run` as one unbroken stretch.
inline bool Contains(const std::vector<DrawOp>& ops, const std::vector<DrawOp>& run) {
  if (run.empty()) return true;
  for (size_t i = 0; i + run.size() <= ops.size(); ++i) {
    size_t j = 0;
    while (j < run.size() && SameOp(ops[i + j], run[j])) ++j;
    if (j == run.size()) return true;
  }
  return false;
}

// One piece drawn in these calls, in its place and colour, call for call.
inline ::testing::AssertionResult Shows(const std::vector<DrawOp>& ops, const Formula& f) {
  const bool inks = std::any_of(f.ops.begin(), f.ops.end(), [](const DrawOp& op) {
    return op.kind == DrawOp::kText || op.kind == DrawOp::kLine;
  });
  if (!inks) return ::testing::AssertionFailure() << "\"" << f.text << "\" draws nothing to look for";
  if (Contains(ops, f.ops)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << f.text << "\" at (" << f.x << ", " << f.y << ") in colour "
                                       << f.colour << " is not drawn there";
}

// A stroke of ink on the page: a glyph or a line, by place, text, colour and glyph size.
struct Ink {
  DrawOp::Kind kind;
  float x1, y1, x2, y2;
  std::string text;
  int colour;
  float mx, my, size;
  bool italic;
  bool operator==(const Ink&) const = default;
};

inline void PrintTo(const Ink& i, std::ostream* os) {
  *os << (i.kind == DrawOp::kText ? "text \"" + i.text + "\"" : std::string("line")) << " (" << i.x1 << ","
      << i.y1 << ")-(" << i.x2 << "," << i.y2 << ") colour " << i.colour;
}

constexpr float kPageBottom = 636;  // the banners, the item line and the answer field lie below

inline bool OnPage(const DrawOp& op) {
  return (op.kind == DrawOp::kText || op.kind == DrawOp::kLine) && op.y1 < kPageBottom && op.y1 > -100;
}
// The ink of the calls that fall on the page.
inline std::vector<Ink> InkOf(const std::vector<DrawOp>& ops) {
  std::vector<Ink> out;
  for (const DrawOp& op : ops)
    if (OnPage(op))
      out.push_back({op.kind, op.x1, op.y1, op.x2, op.y2, op.text, op.colour, op.mx, op.my, op.font.size,
                     op.font.italic});
  return out;
}
// Glyphs of the typesetter: the planes write their numbers and axis letters larger.
inline bool FormulaGlyph(const Ink& i) { return i.kind == DrawOp::kText && i.size < 20; }

// An expected formula piece: after `key` step keys, `text` in `colour` from (x, y); with
// `cont` x counts from where the piece before it (in the list) ended.
struct Piece {
  int key;
  std::string text;
  int colour;
  float x, y;
  bool cont = false;
};

inline std::string Describe(const Piece& p) {
  return "key " + std::to_string(p.key) + " \"" + p.text + "\" colour " + std::to_string(p.colour) + " at (" +
         std::to_string(static_cast<int>(p.x)) + (p.cont ? " after the last" : "") + ", " +
         std::to_string(static_cast<int>(p.y)) + ")";
}

// Every piece is drawn, in order, after its key; and, when the pieces are the `complete` page,
// every formula glyph drawn on the page in steps 0 to lastKey belongs to one of them.
inline void ExpectPieces(const SolvaneRun& run, const std::vector<Piece>& pieces, int lastKey, bool complete = true) {
  Typesetter t(3);
  std::vector<std::vector<Ink>> inks;
  for (const Piece& p : pieces)
    inks.push_back(InkOf(t.At(p.text, p.cont ? t.LastEnd() + p.x : p.x, p.y, p.colour).ops));
  for (int k = 0; k <= lastKey; ++k) {
    const std::vector<Ink> page = InkOf(run.Step(k));
    std::vector<bool> covered(page.size(), false);
    size_t at = 0;
    for (size_t p = 0; p < pieces.size(); ++p) {
      if (pieces[p].key != k) continue;
      const std::vector<Ink>& want = inks[p];
      bool found = false;
      for (size_t i = at; i + want.size() <= page.size() && !found; ++i) {
        if (std::equal(want.begin(), want.end(), page.begin() + static_cast<long>(i))) {
          for (size_t j = 0; j < want.size(); ++j) covered[i + j] = true;
          at = i + want.size();
          found = true;
        }
      }
      EXPECT_TRUE(found) << "not drawn as expected: " << Describe(pieces[p]);
    }
    for (size_t i = 0; complete && i < page.size(); ++i)
      if (!covered[i] && FormulaGlyph(page[i])) {
        ADD_FAILURE() << "unexpected glyph after key " << k << ": " << testing::PrintToString(page[i]);
        break;
      }
  }
}

// The texts drawn in these calls above the prompt band, concatenated (blanks are not drawn).
inline std::string TextOf(const std::vector<DrawOp>& ops) {
  std::string s;
  for (auto& op : ops)
    if (op.kind == DrawOp::kText && op.y1 < 720) s += op.text;
  return s;
}

// ---- figures ----

// Discs of radius r drawn after step key k.
inline std::vector<DrawOp> Discs(const SolvaneRun& run, int k, float r) {
  std::vector<DrawOp> out;
  for (const DrawOp& d : run.Step(k, DrawOp::kDisc))
    if (d.r == r) out.push_back(d);
  return out;
}

// A disc drawn: its centre and radius.
struct Disc {
  float x, y, r;
};
// A disc of radius r in a colour centred at (x, y) among the calls.
inline bool HasDisc(const std::vector<DrawOp>& ops, float x, float y, float r, int colour) {
  for (auto& op : ops)
    if (op.kind == DrawOp::kDisc && op.colour == colour && op.r == r && std::fabs(op.x1 - x) < 0.01f &&
        std::fabs(op.y1 - y) < 0.01f)
      return true;
  return false;
}

// Erase boxes (border and fill 15) with the given corners among the calls, or over a whole run.
inline int EraseCount(const std::vector<DrawOp>& ops, float x1, float y1, float x2, float y2) {
  int n = 0;
  for (const DrawOp& b : ops)
    n += b.kind == DrawOp::kBox && b.x1 == x1 && b.y1 == y1 && b.x2 == x2 && b.y2 == y2 && b.colour == 15 &&
         b.fill == 15;
  return n;
}
inline int EraseCount(const Rig& rig, float x1, float y1, float x2, float y2) {
  return EraseCount(rig.Ops(DrawOp::kBox), x1, y1, x2, y2);
}
inline bool HasErase(const std::vector<DrawOp>& ops, float x1, float y1, float x2, float y2) {
  return EraseCount(ops, x1, y1, x2, y2) > 0;
}

// A plane: its origin (gx0, gy0) in the window and `size` units to a cell, traced between the
// heights top and bottom.
struct Plane {
  float gx0, gy0, size, top = 0, bottom = 0;
  float X(float px) const { return (px - gx0) / size; }
  float Y(float py) const { return (gy0 - py) / size; }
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

// A graph whose line the test does not know: the straight line that the graph samples (discs of
// radius 1 in `colour`) drawn after key k lie on, in plane units; every sample must lie on it.
struct Fit {
  float slope = 0, intercept = 0;
  size_t samples = 0;
};
inline Fit FitSamples(const SolvaneRun& run, int k, int colour, const Plane& plane) {
  Fit fit;
  std::vector<DrawOp> samples;
  for (const DrawOp& d : Discs(run, k, 1))
    if (d.colour == colour) samples.push_back(d);
  fit.samples = samples.size();
  if (samples.size() < 2) return fit;
  const float x0 = plane.X(samples.front().x1), y0 = plane.Y(samples.front().y1);
  const float x1 = plane.X(samples.back().x1), y1 = plane.Y(samples.back().y1);
  fit.slope = (y1 - y0) / (x1 - x0);
  fit.intercept = y0 - fit.slope * x0;
  for (const DrawOp& d : samples)
    EXPECT_NEAR(plane.Y(d.y1), fit.slope * plane.X(d.x1) + fit.intercept, 0.01) << "a sample off the line";
  return fit;
}

// A graph whose line the test knows: y = m x + k traced in a colour by discs of radius 1, every
// disc on the line and inside the plane's height. Gives the last disc traced, where the graph's
// label goes.
inline Disc ExpectTraced(const std::vector<DrawOp>& ops, float m, float k, int colour,
                         const Plane& p = kPlaneOfTwenty) {
  int traced = 0;
  Disc last{0, 0, 0};
  for (auto& op : ops) {
    if (op.kind != DrawOp::kDisc || op.colour != colour || op.r != 1) continue;
    const float x = p.X(op.x1), y = p.Y(op.y1);
    EXPECT_NEAR(y, m * x + k, 0.01f) << "at x " << x;
    EXPECT_GE(op.y1, p.top);
    EXPECT_LE(op.y1, p.bottom);
    last = {op.x1, op.y1, op.r};
    ++traced;
  }
  EXPECT_GT(traced, 100) << "graph in colour " << colour;
  return last;
}

// ---- menus ----

// The item lines drawn in a run (colour 0 at y 666, each starting at x 16), as drawn: each
// character through the glyph map.
inline std::vector<std::string> ItemLines(const Rig& rig) {
  std::vector<std::string> lines;
  for (const DrawOp& t : rig.Ops(DrawOp::kText)) {
    if (t.y1 != 666 || t.colour != 0) continue;
    if (t.x1 == 16) lines.emplace_back();
    if (!lines.empty()) lines.back() += t.text;
  }
  return lines;
}

// A chapter's item line as the prompt text draws it: its half-width digits become full-width.
inline std::string Widened(std::string line) {
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string out;
  for (char c : line) {
    if (c >= '0' && c <= '9') out += kDigits[c - '0'];
    else out += c;
  }
  return out;
}

using testing_harness::MenuPanels;

// A chapter's item line: shown on entry (after the work area is erased when `clearsOnEntry`),
// shown again for an entry that names no item (0, one past the last, -1, 2.5, nothing), and its
// last item goes back to the main menu.
inline void ExpectItemLine(int chapter, const std::string& line, int items, bool clearsOnEntry) {
  const std::string last = std::to_string(items);
  const SolvaneRun run(std::to_string(chapter) + " ENTER",
                       "0 ENTER " + std::to_string(items + 1) + " ENTER - 1 ENTER 2 . 5 ENTER ENTER " + last +
                           " ENTER 7 ENTER",
                       1);
  EXPECT_TRUE(run.ended) << "the program did not end";
  EXPECT_EQ(ItemLines(run.rig), std::vector<std::string>(6, Widened(line)));
  EXPECT_EQ(MenuPanels(run.rig), 2);
  EXPECT_EQ(EraseCount(run.rig, 0, 54, 1440, 900), clearsOnEntry ? 3 : 2);
}

// Leaving a type with 1 at the next-step banner shows the item line again over the type's last
// page: nothing above the prompt band is erased in between.
inline void ExpectLeavingKeepsThePage(const std::string& menu, const std::string& steps) {
  const SolvaneRun run(menu, steps + " 1 ENTER", 1);
  EXPECT_FALSE(run.ended);  // waits at the item line
  const auto& es = run.rig.rec.entries;
  size_t lastKey = 0;
  for (size_t i = 0; i < es.size(); ++i)
    if (es[i].isKey) lastKey = i;
  for (size_t i = lastKey; i < es.size(); ++i)
    if (!es[i].isKey && es[i].op.kind == DrawOp::kBox) {
      EXPECT_GE(es[i].op.y1, 600) << "an erase over the page";
    }
  EXPECT_EQ(ItemLines(run.rig).size(), 2u);
}

}  // namespace solvane_test

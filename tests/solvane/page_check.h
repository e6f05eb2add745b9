// Runs solvane into a question type with scripted keys and checks its pages: the formula pieces
// each step must draw (typeset on their own by a bare lesson at the places the type must use and
// looked for in the program's drawing calls, key by key), and the figures read back from the
// calls (points, slope triangles, graph samples, erase boxes).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/basic.h"
#include "programs/solvane/solvane.h"
#include "tests/harness.h"

namespace solvane_test {

using plat::DrawOp;
using testing_harness::Rig;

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

// A stroke of ink on the page: a glyph or a line.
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
inline Ink InkOf(const DrawOp& op) {
  return {op.kind, op.x1, op.y1, op.x2, op.y2, op.text, op.colour, op.mx, op.my, op.font.size, op.font.italic};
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

// The ink of each piece typeset on its own by a bare lesson.
inline std::vector<std::vector<Ink>> Typeset(const std::vector<Piece>& pieces) {
  Rig ref;
  kit::Lesson lesson(ref.rt);
  ref.rt.SetDrawWidth(3);
  std::vector<std::vector<Ink>> out;
  float end = 0;
  for (const Piece& p : pieces) {
    const size_t from = ref.rec.entries.size();
    lesson.X = p.cont ? end + p.x : p.x;
    lesson.Y = p.y;
    lesson.CCC1 = static_cast<float>(p.colour);
    lesson.AA_s = p.text;
    lesson.DrawFormula();
    end = lesson.X;
    std::vector<Ink> ink;
    for (size_t i = from; i < ref.rec.entries.size(); ++i)
      if (OnPage(ref.rec.entries[i].op)) ink.push_back(InkOf(ref.rec.entries[i].op));
    out.push_back(ink);
  }
  return out;
}

// The width the typesetter gives a text.
inline float Width(const std::string& text) {
  Rig ref;
  kit::Lesson lesson(ref.rt);
  lesson.A_s = text;
  lesson.MeasureFormula();
  return lesson.LLT;
}

// A program run into one question type: `prefix` picks chapter and type ("1 ENTER 2 ENTER"),
// `keys` follow.
struct TypeRun {
  Rig rig;
  solvane::Solvane s{rig.rt};
  int prefixKeys;
  TypeRun(const std::string& prefix, const std::string& keys, long long seed)
      : rig(prefix + " " + keys, seed), prefixKeys(Count(prefix)) {}
  bool Run() {
    return rig.Run([&] { s.MainStartup(); });
  }
  static int Count(const std::string& tokens) {
    int n = 0;
    bool in = false;
    for (char c : tokens) {
      if (c != ' ' && !in) ++n;
      in = c != ' ';
    }
    return n;
  }
  // Index of the recorder entry at which step key `k` of the first question has been read
  // (k = 0: the type was chosen).
  size_t KeyEntry(int k) const {
    int keys = 0;
    const auto& es = rig.rec.entries;
    for (size_t i = 0; i < es.size(); ++i)
      if (es[i].isKey && ++keys == prefixKeys + k) return i + 1;
    return es.size();
  }
  // Ops drawn between step keys k and k + 1.
  std::vector<DrawOp> Segment(int k, DrawOp::Kind kind) const {
    std::vector<DrawOp> out;
    const size_t to = KeyEntry(k + 1);
    for (size_t i = KeyEntry(k); i < to && i < rig.rec.entries.size(); ++i) {
      const auto& e = rig.rec.entries[i];
      if (!e.isKey && e.op.kind == kind) out.push_back(e.op);
    }
    return out;
  }
  std::vector<Ink> SegmentInk(int k) const {
    std::vector<Ink> out;
    const size_t to = KeyEntry(k + 1);
    for (size_t i = KeyEntry(k); i < to && i < rig.rec.entries.size(); ++i) {
      const auto& e = rig.rec.entries[i];
      if (!e.isKey && OnPage(e.op)) out.push_back(InkOf(e.op));
    }
    return out;
  }
};

inline std::string Describe(const Piece& p) {
  return "key " + std::to_string(p.key) + " \"" + p.text + "\" colour " + std::to_string(p.colour) + " at (" +
         std::to_string(static_cast<int>(p.x)) + (p.cont ? " after the last" : "") + ", " +
         std::to_string(static_cast<int>(p.y)) + ")";
}

// Every piece is drawn, in order, after its key; and, when the pieces are the `complete` page,
// every formula glyph drawn on the page in steps 0 to lastKey belongs to one of them.
inline void ExpectPieces(const TypeRun& run, const std::vector<Piece>& pieces, int lastKey, bool complete = true) {
  const auto inks = Typeset(pieces);
  for (int k = 0; k <= lastKey; ++k) {
    const std::vector<Ink> page = run.SegmentInk(k);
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

// Discs of a given radius drawn after step key k.
inline std::vector<DrawOp> Discs(const TypeRun& run, int k, float r) {
  std::vector<DrawOp> out;
  for (const DrawOp& d : run.Segment(k, DrawOp::kDisc))
    if (d.r == r) out.push_back(d);
  return out;
}

// A plane's scale: its origin in the window and its units a cell.
struct Scale {
  float ox, oy, size;
  float X(float px) const { return (px - ox) / size; }
  float Y(float py) const { return (oy - py) / size; }
};

// The straight line that the graph samples (discs of radius 1 in `colour`) drawn after key k
// lie on, in plane units; every sample must lie on it.
struct Fit {
  float slope = 0, intercept = 0;
  size_t samples = 0;
};
inline Fit FitSamples(const TypeRun& run, int k, int colour, const Scale& sc) {
  Fit fit;
  std::vector<DrawOp> samples;
  for (const DrawOp& d : Discs(run, k, 1))
    if (d.colour == colour) samples.push_back(d);
  fit.samples = samples.size();
  if (samples.size() < 2) return fit;
  const float x0 = sc.X(samples.front().x1), y0 = sc.Y(samples.front().y1);
  const float x1 = sc.X(samples.back().x1), y1 = sc.Y(samples.back().y1);
  fit.slope = (y1 - y0) / (x1 - x0);
  fit.intercept = y0 - fit.slope * x0;
  for (const DrawOp& d : samples)
    EXPECT_NEAR(sc.Y(d.y1), fit.slope * sc.X(d.x1) + fit.intercept, 0.01) << "a sample off the line";
  return fit;
}

// Erase boxes (border and fill 15) with the given corners, counted over the whole run.
inline int EraseCount(const Rig& rig, float x1, float y1, float x2, float y2) {
  int n = 0;
  for (const DrawOp& b : rig.Ops(DrawOp::kBox))
    n += b.x1 == x1 && b.y1 == y1 && b.x2 == x2 && b.y2 == y2 && b.colour == 15 && b.fill == 15;
  return n;
}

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

// Main-menu panels drawn in a run.
inline int MenuPanels(const Rig& rig) {
  int n = 0;
  for (const DrawOp& b : rig.Ops(DrawOp::kBox))
    n += b.x1 == 22 && b.y1 == 10 && b.x2 == 1342 && b.y2 == 610 && b.fill == 10;
  return n;
}

// A chapter's item line: shown on entry (after the work area is erased when `clearsOnEntry`),
// shown again for an entry that names no item (0, one past the last, -1, 2.5, nothing), and its
// last item goes back to the main menu.
inline void ExpectItemLine(int chapter, const std::string& line, int items, bool clearsOnEntry) {
  const std::string last = std::to_string(items);
  Rig rig(std::to_string(chapter) + " ENTER 0 ENTER " + std::to_string(items + 1) +
          " ENTER - 1 ENTER 2 . 5 ENTER ENTER " + last + " ENTER 7 ENTER");
  solvane::Solvane s(rig.rt);
  EXPECT_TRUE(rig.Run([&] { s.MainStartup(); })) << "the program did not end";
  EXPECT_EQ(ItemLines(rig), std::vector<std::string>(6, Widened(line)));
  EXPECT_EQ(MenuPanels(rig), 2);
  EXPECT_EQ(EraseCount(rig, 0, 54, 1440, 900), clearsOnEntry ? 3 : 2);
}

// Leaving a type with 1 at the next-step banner shows the item line again over the type's last
// page: nothing above the prompt band is erased in between.
inline void ExpectLeavingKeepsThePage(const std::string& prefix, const std::string& steps) {
  TypeRun run(prefix, steps + " 1 ENTER", 1);
  EXPECT_FALSE(run.Run());  // waits at the item line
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

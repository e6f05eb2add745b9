// Walks a recorded run of quenby piece by piece: each expected piece, a formula typeset on its
// own by a bare lesson or a line, must be drawn call for call after the piece before it, with
// the expected number of key reads in between.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/harness.h"
#include "toolkit/lesson.h"

namespace quenby_test {

using plat::DrawOp;
using testing_harness::Rig;

constexpr float kAfter = -1;  // x of a piece that continues where the last one ended

// A piece of the page: a formula, or a line (a stroke or a bar) when `text` is empty. keys =
// key reads expected since the previous piece (-1 unchecked).
struct Item {
  int keys;
  std::string text;
  float x, y;
  int colour;
  bool part = false;     // typeset at fraction-part size
  float x2 = 0, y2 = 0;  // a line's end
  float width = 5;       // a line's pen width
};

// A question replayed from the main menu with a fixed seed: the pieces its page must show in
// order, and whether nothing more may be drawn on the page after them.
struct ReplayCase {
  const char* name;
  const char* keys;
  long long seed;
  std::vector<Item> items;
  bool nothingAfter;
};

inline void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }

// Text and lines drawn on the page, not typeset below it to measure.
inline bool IsInk(const plat::Recorder::Entry& e) {
  return !e.isKey && (e.op.kind == DrawOp::kText || e.op.kind == DrawOp::kLine) && e.op.y1 < 1000;
}

// What the typesetter draws for a markup text from (x, y), and where its pen ends. A pen width
// of 0 leaves the runtime's own.
struct Typeset {
  std::vector<DrawOp> ink;
  float endX;
};
inline Typeset Reference(const std::string& markup, float x, float y, int colour, bool part = false,
                         float penWidth = 0) {
  Rig rig;
  if (penWidth > 0) rig.rt.SetDrawWidth(penWidth);
  kit::Lesson pen(rig.rt);
  pen.X = x, pen.Y = y, pen.CCC1 = static_cast<float>(colour), pen.AA_s = markup;
  pen.BUN = part ? 1 : 0;
  pen.DrawFormula();
  Typeset out{{}, pen.X};
  for (auto& e : rig.rec.entries)
    if (IsInk(e)) out.ink.push_back(e.op);
  return out;
}

class PageReader {
 public:
  // `penWidth`: the width the page's formulas are drawn at, compared with each line's; 0 leaves
  // widths unchecked.
  explicit PageReader(const Rig& rig, float penWidth = 0) : penWidth_(penWidth) {
    for (const auto& e : rig.rec.entries)
      if (e.isKey || IsInk(e) || (e.op.kind != DrawOp::kText && e.op.kind != DrawOp::kLine)) entries_.push_back(e);
  }

  // Finds the next piece at or after the cursor; false (with a failure) when it is missing.
  bool Expect(const Item& p) {
    Typeset ref;
    const float x = p.x == kAfter ? lastEnd_ : p.x;
    if (p.text.empty()) {
      DrawOp line;
      line.kind = DrawOp::kLine;
      line.x1 = x, line.y1 = p.y, line.x2 = p.x2, line.y2 = p.y2, line.colour = p.colour, line.width = p.width;
      ref = {{line}, lastEnd_};
    } else {
      ref = Reference(p.text, x, p.y, p.colour, p.part, penWidth_);
    }
    for (size_t i = cursor_; i + ref.ink.size() <= entries_.size(); ++i) {
      bool match = true;
      for (size_t k = 0; k < ref.ink.size() && match; ++k)
        match = IsInk(entries_[i + k]) && SameInk(entries_[i + k].op, ref.ink[k]);
      if (!match) continue;
      if (p.keys >= 0) {
        EXPECT_EQ(KeysBetween(cursor_, i), p.keys)
            << "keys before \"" << p.text << "\" at (" << x << ", " << p.y << ")";
      }
      cursor_ = i + ref.ink.size();
      lastEnd_ = ref.endX;
      return true;
    }
    ADD_FAILURE() << (p.text.empty() ? "line" : "piece \"" + p.text + "\"") << " at (" << x << ", " << p.y
                  << ") colour " << p.colour << " not drawn after entry " << cursor_;
    return false;
  }
  void ExpectAll(const std::vector<Item>& items) {
    for (const Item& p : items)
      if (!Expect(p)) return;
  }
  // The next filled erase box in colour 15 after the cursor (the cursor moves past it).
  std::optional<DrawOp> NextErase() {
    for (size_t i = cursor_; i < entries_.size(); ++i) {
      const DrawOp& op = entries_[i].op;
      if (!entries_[i].isKey && op.kind == DrawOp::kBox && op.colour == 15 && op.fill == 15) {
        cursor_ = i + 1;
        return op;
      }
    }
    return std::nullopt;
  }
  // Ink on the page (above the prompt band) after the cursor: text and lines, or text only.
  std::vector<DrawOp> PageInkLeft(bool textOnly = false) const {
    std::vector<DrawOp> out;
    for (size_t i = cursor_; i < entries_.size(); ++i) {
      const DrawOp& op = entries_[i].op;
      if (IsInk(entries_[i]) && op.y1 < 630 && (!textOnly || op.kind == DrawOp::kText)) out.push_back(op);
    }
    return out;
  }
  float lastEnd() const { return lastEnd_; }

 private:
  bool SameInk(const DrawOp& a, const DrawOp& b) const {
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.text == b.text &&
           a.colour == b.colour && a.mx == b.mx && a.my == b.my && (penWidth_ == 0 || a.width == b.width);
  }
  int KeysBetween(size_t from, size_t to) const {
    int n = 0;
    for (size_t i = from; i < to; ++i) n += entries_[i].isKey ? 1 : 0;
    return n;
  }
  std::vector<plat::Recorder::Entry> entries_;
  float penWidth_;
  size_t cursor_ = 0;
  float lastEnd_ = 0;
};

}  // namespace quenby_test

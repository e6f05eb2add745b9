// Chapter 4's pages read back from the drawing calls: glyphs at their pen cells, built-up
// fractions by their bars, dotted arcs, strokes; erases applied, so a snapshot is the page as
// the pupil sees it. Lines are read as text ("[num/den]" for a fraction), which Eval reads as
// exact linear forms.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "programs/quenby/quenby.h"
#include "tests/harness.h"
#include "tests/quenby/exact_value.h"

namespace ch4test {

using exact::Eval;
using exact::Lin;
using exact::Q;
using testing_harness::DrawOp;
using testing_harness::Rig;

// Runs quenby into chapter 4 and the given type; more keys follow.
struct TypeRun {
  Rig rig;
  quenby::Quenby q{rig.rt};
  TypeRun(int type, const std::string& keys, long long seed)
      : rig("4 ENTER " + std::to_string(type) + " ENTER " + keys, seed) {}
  bool Run() {
    return rig.Run([&] { q.MainStartup(); });
  }
};

// True when the run stopped at the next-step banner (its box, fill 12, drawn after the last
// any-key banner, fill 4).
inline bool AtNextStep(const Rig& rig) {
  int anyKey = -1, nextStep = -1, i = 0;
  for (const auto& e : rig.rec.entries) {
    ++i;
    if (e.isKey || e.op.kind != DrawOp::kBox || e.op.colour != 13) continue;
    if (e.op.fill == 4) anyKey = i;
    if (e.op.fill == 12) nextStep = i;
  }
  return nextStep > anyKey;
}

// "x x x" and so on: n any-key presses.
inline std::string Keys(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += i ? " x" : "x";
  return s;
}

enum class Kind { Plain, Part, Compact };  // ordinary text, a fraction's part, compact form

struct Glyph {
  float x, y;  // the pen cell it was drawn from
  std::string ch;
  int colour;
  Kind kind;
  int keysBefore;
};

struct Bar {
  float x, y, length;  // y: of the bar itself
  int colour;
  int keysBefore;
};

struct Stroke {
  float x1, y1, x2, y2;
  int colour;
  float width;
  int keysBefore;
};

struct ArcDots {
  int colour;
  std::vector<std::pair<float, float>> dots;
  int keysBefore;
  std::pair<float, float> First() const { return dots.front(); }
  std::pair<float, float> Last() const { return dots.back(); }
  float Top() const {
    float t = 1e9f;
    for (auto& d : dots) t = std::min(t, d.second);
    return t;
  }
  float Bottom() const {
    float b = -1e9f;
    for (auto& d : dots) b = std::max(b, d.second);
    return b;
  }
};

struct Page {
  std::vector<Glyph> glyphs;
  std::vector<Bar> bars;
  std::vector<Stroke> strokes;
  std::vector<ArcDots> arcs;
};

inline bool Inside(float x, float y, const DrawOp& box) {
  return x >= box.x1 && x <= box.x2 && y >= box.y1 && y <= box.y2;
}

// The page once `keys` keys have been read (all of them by default). Drawings in colour 15,
// below the prompt band's top (630) and the calls of the prompt band are left out.
inline Page Snapshot(const Rig& rig, int keys = INT_MAX) {
  Page page;
  int read = 0;
  const auto& es = rig.rec.entries;
  bool lastWasDot = false;
  for (size_t i = 0; i < es.size(); ++i) {
    if (es[i].isKey) {
      if (++read > keys) break;
      lastWasDot = false;
      continue;
    }
    const DrawOp& op = es[i].op;
    const bool dot = op.kind == DrawOp::kDisc && op.r == 0.5f;
    if (op.kind == DrawOp::kBox && op.colour == 15 && op.fill == 15) {
      auto gone = [&](float x, float y) { return Inside(x, y, op); };
      std::erase_if(page.glyphs, [&](const Glyph& g) { return gone(g.x, g.y); });
      std::erase_if(page.bars, [&](const Bar& b) { return gone(b.x, b.y); });
      std::erase_if(page.strokes, [&](const Stroke& s) { return gone(s.x1, s.y1); });
      for (auto& a : page.arcs) std::erase_if(a.dots, [&](auto& d) { return gone(d.first, d.second); });
      std::erase_if(page.arcs, [](const ArcDots& a) { return a.dots.empty(); });
    } else if (dot && op.colour != 15) {
      if (!lastWasDot || page.arcs.empty() || page.arcs.back().colour != op.colour)
        page.arcs.push_back({op.colour, {}, read});
      page.arcs.back().dots.push_back({op.x1, op.y1});
    } else if (op.colour == 15 || op.y1 >= 630 || op.y1 < -100) {
      // unseen, or the prompt band
    } else if (op.kind == DrawOp::kText) {
      float x = op.x1, y = op.y1;
      Kind kind = Kind::Plain;
      if (op.font.size == 15) kind = Kind::Compact;
      else if ((op.mx == 4 && op.my == 2) || (op.mx == 12 && op.my == 5) || op.font.size == 11) kind = Kind::Part;
      if (op.font.italic) {
        x -= 4;
        y += kind == Kind::Part ? 16 : kind == Kind::Compact ? 12 : 22;
      } else if (op.text == "=") {
        x -= 4;
      } else if ((op.text == "×" || op.text == "÷") && kind == Kind::Plain) {
        x += 4;
      } else if (kind == Kind::Compact && op.text == "y") {
        y += 6;
      }
      page.glyphs.push_back({x, y, op.text, op.colour, kind, read});
    } else if (op.kind == DrawOp::kLine) {
      const bool level = op.y1 == op.y2, upright = op.x1 == op.x2;
      const float len = op.x2 - op.x1;
      if (level && op.width == 4) {
        page.bars.push_back({op.x1, op.y1, len, op.colour, read});
      } else if (level && (len == 19 || len == 20)) {
        const bool part = len == 20;
        const DrawOp* next = i + 1 < es.size() && !es[i + 1].isKey ? &es[i + 1].op : nullptr;
        const bool plus = next && next->kind == DrawOp::kLine && next->x1 == next->x2 &&
                          next->x1 == op.x1 + (part ? 10 : 9);
        const float x = op.x1 - (part ? 6 : 4);
        const float y = op.y1 - (part ? 14 : plus ? 22 : 20);
        page.glyphs.push_back({x, y, plus ? "+" : "-", op.colour, part ? Kind::Part : Kind::Plain, read});
        if (plus) ++i;
      } else if (!level && !upright) {
        page.strokes.push_back({op.x1, op.y1, op.x2, op.y2, op.colour, op.width, read});
      }
    }
    lastWasDot = dot;
  }
  return page;
}

inline float Advance(const Glyph& g) {
  const bool wide = g.ch.size() > 1 && g.ch != "×" && g.ch != "÷";
  if (g.kind == Kind::Part) return wide ? 38 : 32;
  if (g.kind == Kind::Compact) return wide ? 30 : 20;
  if (g.ch == "=") return 32;
  return wide ? 34 : 27;
}

// A line of the page read left to right: plain glyphs whose cell top is y and the fractions
// whose bar lies at y + 25, a fraction read as "[numerator/denominator]".
struct Line {
  std::string text;     // the characters
  std::string colours;  // one digit per glyph; a fraction gives "[" + its parts' colours + "]"
  float x = -1;         // where it begins
  float end = -1;       // where it ends
  int keysBefore = -1;  // the most keys read before any of its pieces
  bool contiguous = true;  // each piece starts where the one before ended
  bool Empty() const { return x < 0; }
};

inline std::string ReadPart(const Page& page, float y, float x0, float x1, std::string& colours, int& keys,
                            bool& contiguous) {
  std::vector<Glyph> row;
  for (const Glyph& g : page.glyphs)
    if (g.kind == Kind::Part && g.y == y && g.x >= x0 - 0.5f && g.x < x1) row.push_back(g);
  std::stable_sort(row.begin(), row.end(), [](auto& a, auto& b) { return a.x < b.x; });
  std::string text;
  for (size_t i = 0; i < row.size(); ++i) {
    if (i > 0 && row[i].x != row[i - 1].x + Advance(row[i - 1])) contiguous = false;
    text += row[i].ch;
    colours += std::to_string(row[i].colour);
    keys = std::max(keys, row[i].keysBefore);
  }
  return text;
}

// Only pieces that begin at fromX or further right are read. A gap of 27 (or a multiple) is a
// one-byte blank, read as " ".
inline Line ReadLine(const Page& page, float y, float fromX = -1e9f) {
  struct Piece {
    float x;
    const Glyph* glyph;
    const Bar* bar;
  };
  std::vector<Piece> pieces;
  for (const Glyph& g : page.glyphs)
    if (g.kind == Kind::Plain && g.y == y && g.x >= fromX) pieces.push_back({g.x, &g, nullptr});
  for (const Bar& b : page.bars)
    if (b.y == y + 25 && b.x >= fromX) pieces.push_back({b.x, nullptr, &b});
  std::stable_sort(pieces.begin(), pieces.end(), [](auto& a, auto& b) { return a.x < b.x; });
  Line line;
  for (const Piece& p : pieces) {
    if (line.Empty()) {
      line.x = p.x;
    } else {
      float gap = p.x - line.end;
      for (; gap >= 27; gap -= 27) line.text += ' ', line.colours += ' ';
      if (gap != 0) line.contiguous = false;
    }
    if (p.glyph) {
      line.text += p.glyph->ch;
      line.colours += std::to_string(p.glyph->colour);
      line.keysBefore = std::max(line.keysBefore, p.glyph->keysBefore);
      line.end = p.x + Advance(*p.glyph);
    } else {
      const Bar& b = *p.bar;
      line.keysBefore = std::max(line.keysBefore, b.keysBefore);
      std::string colours = "[";
      std::string num = ReadPart(page, y - 10, b.x, b.x + b.length, colours, line.keysBefore, line.contiguous);
      colours += "/";
      std::string den = ReadPart(page, y + 28, b.x, b.x + b.length, colours, line.keysBefore, line.contiguous);
      line.text += "[" + num + "/" + den + "]";
      line.colours += colours + "]";
      line.end = b.x + b.length;
    }
  }
  return line;
}

// The colour string of a plain text drawn in one colour (" " for a one-byte blank).
inline std::string Paint(const std::string& text, char colour) {
  std::string out;
  for (const std::string& ch : plat::Chars(text)) out += ch == " " ? ' ' : colour;
  return out;
}

// The dotted arc's shape: 181 dots, its two ends on the given points (in either order), and
// its middle dot `height` away from the middle of the chord, on the side given by `up`.
inline void ExpectArc(const ArcDots& arc, int colour, std::pair<float, float> e1, std::pair<float, float> e2,
                      float height, bool up = true) {
  EXPECT_EQ(arc.colour, colour);
  ASSERT_EQ(arc.dots.size(), 181u);
  auto near = [](std::pair<float, float> a, std::pair<float, float> b) {
    return std::abs(a.first - b.first) < 0.05f && std::abs(a.second - b.second) < 0.05f;
  };
  EXPECT_TRUE((near(arc.First(), e1) && near(arc.Last(), e2)) || (near(arc.First(), e2) && near(arc.Last(), e1)))
      << "ends (" << arc.First().first << "," << arc.First().second << ") (" << arc.Last().first << ","
      << arc.Last().second << ")";
  const float mx = (e1.first + e2.first) / 2, my = (e1.second + e2.second) / 2;
  const auto apex = arc.dots[90];
  EXPECT_NEAR(std::hypot(apex.first - mx, apex.second - my), height, 0.05f);
  EXPECT_EQ(apex.second < my, up);
}

// The glyph whose pen cell is (x, y), or null.
inline const Glyph* GlyphAt(const Page& page, float x, float y, Kind kind = Kind::Plain) {
  for (const Glyph& g : page.glyphs)
    if (g.x == x && g.y == y && g.kind == kind) return &g;
  return nullptr;
}

inline bool IsDigit(const Glyph* g) { return g && g->ch.size() == 1 && g->ch[0] >= '0' && g->ch[0] <= '9'; }

// A cancellation stroke over a number of `line` (glyphs `advance` apart, cells from y):
// it rises from (x, y + rise) to (x + perDigit·n, y) where n is the number of digits of
// `digits`, it starts at the number's first digit and the n glyphs from there are its digits.
inline void ExpectStrikes(const Page& page, const Stroke& s, float y, Kind kind, float perDigit, float rise,
                          const std::string& digits) {
  const float advance = kind == Kind::Part ? 32 : 27;
  const int n = static_cast<int>(digits.size());
  EXPECT_EQ(s.colour, 3);
  EXPECT_EQ(s.width, 5);
  EXPECT_EQ(s.y1, y + rise);
  EXPECT_EQ(s.y2, y);
  EXPECT_EQ(s.x2 - s.x1, perDigit * static_cast<float>(n));
  std::string crossed;
  for (int i = 0; i < n; ++i) {
    const Glyph* g = GlyphAt(page, s.x1 + advance * static_cast<float>(i), y, kind);
    crossed += g ? g->ch : "?";
  }
  EXPECT_EQ(crossed, digits);
  EXPECT_FALSE(IsDigit(GlyphAt(page, s.x1 - advance, y, kind)));
  EXPECT_FALSE(IsDigit(GlyphAt(page, s.x1 + advance * static_cast<float>(n), y, kind)));
}

// The circled marker of an example: the glyph whose pen cell is (x, y), in colour 3.
inline void ExpectMarker(const Page& page, float x, float y, const std::string& marker) {
  const Glyph* g = GlyphAt(page, x, y);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->ch, marker);
  EXPECT_EQ(g->colour, 3);
}

// A number written in colour 3 beside a cancellation.
struct Mark {
  float x, y;
  std::string ch;
  Kind kind;
};

// The page's cancellation strokes, in order (x1, y1, x2, y2), all in colour 3 at pen width 5,
// and the numbers written beside them.
inline void ExpectMarks(const Page& page, const std::vector<std::array<float, 4>>& strokes,
                        const std::vector<Mark>& marks) {
  ASSERT_EQ(page.strokes.size(), strokes.size());
  for (size_t i = 0; i < strokes.size(); ++i) {
    const Stroke& s = page.strokes[i];
    EXPECT_EQ((std::array<float, 4>{s.x1, s.y1, s.x2, s.y2}), strokes[i]) << "stroke " << i;
    EXPECT_EQ(s.colour, 3);
    EXPECT_EQ(s.width, 5);
  }
  for (const Mark& m : marks) {
    const Glyph* g = GlyphAt(page, m.x, m.y, m.kind);
    ASSERT_NE(g, nullptr) << m.x << "," << m.y;
    EXPECT_EQ(g->ch, m.ch);
    EXPECT_EQ(g->colour, 3);
  }
}

// An example part way: after `keys` keys, the arcs and strokes on the page and the text of each
// of its lines so far.
struct Stage {
  int keys;
  size_t arcs, strokes;
  std::vector<std::string> lines;
};

// Each stage of an example whose lines stand at the heights ys.
inline void ExpectStages(const Rig& rig, const std::vector<float>& ys, const std::vector<Stage>& stages) {
  for (const Stage& s : stages) {
    SCOPED_TRACE("after " + std::to_string(s.keys) + " keys");
    const Page at = Snapshot(rig, s.keys);
    EXPECT_EQ(at.arcs.size(), s.arcs);
    EXPECT_EQ(at.strokes.size(), s.strokes);
    ASSERT_EQ(s.lines.size(), ys.size());
    for (size_t i = 0; i < ys.size(); ++i) EXPECT_EQ(ReadLine(at, ys[i]).text, s.lines[i]) << "line at " << ys[i];
  }
}

// A line of plain text in one colour: read from `from` on at height y, it starts at x.
struct TextLine {
  float y, x;
  std::string text;
  char colour;
};

// Lines of text, each drawn after `keys` keys.
inline void ExpectTextLines(const Page& page, const std::vector<TextLine>& lines, int keys, float from = -1e9f) {
  for (const TextLine& l : lines) {
    const Line line = ReadLine(page, l.y, from);
    EXPECT_EQ(line.text, l.text);
    EXPECT_EQ(line.x, l.x);
    EXPECT_EQ(line.colours, Paint(l.text, l.colour));
    EXPECT_EQ(line.keysBefore, keys);
  }
}

// Over seeds 1 to 60, a type's first question never draws the value kept in FMAESU (each of
// `kept` in turn) for its T(1), and keeps there the one it drew.
inline void ExpectKeptValueAvoided(int type, const std::vector<float>& kept) {
  for (float k : kept) {
    for (long long seed = 1; seed <= 60; ++seed) {
      TypeRun first(type, "", seed);
      first.q.FMAESU = k;
      first.Run();
      ASSERT_NE(first.q.T_a(1), k) << seed;
      ASSERT_EQ(first.q.FMAESU, first.q.T_a(1));
    }
  }
}

// Every line of a page with text, from the top, leaving out the heading.
inline std::vector<Line> LinesBelow(const Page& page, float top) {
  std::vector<float> ys;
  for (const Glyph& g : page.glyphs)
    if (g.kind == Kind::Plain && g.y > top) ys.push_back(g.y);
  for (const Bar& b : page.bars)
    if (b.y - 25 > top) ys.push_back(b.y - 25);
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  std::vector<Line> out;
  for (float y : ys) out.push_back(ReadLine(page, y));
  return out;
}

// True when a text writes a coefficient 1 before a letter ("1x", "-1y"; not "11x").
inline bool ShowsUnitCoefficient(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    const char next = text[i + 1];
    const bool letter = next == 'x' || next == 'y' || next == 'a' || next == 'b';
    if (text[i] == '1' && letter && (i == 0 || text[i - 1] < '0' || text[i - 1] > '9')) return true;
  }
  return false;
}

// True when a text shows a zero with a minus in front, "-0" or "(-0)".
inline bool ShowsMinusZero(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '-' && text[i + 1] == '0' && (i + 2 >= text.size() || text[i + 2] < '0' || text[i + 2] > '9'))
      return true;
  return false;
}

}  // namespace ch4test

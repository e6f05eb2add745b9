// Reads typeset lines back from the recorded drawing calls as glyphs at the pen positions the
// typesetter stood at, and lays out expected lines the same way.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/basic.h"
#include "tests/harness.h"

namespace tarrock_test {

using plat::DrawOp;
using testing_harness::Rig;

struct Glyph {
  int x, y;
  std::string ch;
  int colour;
  auto operator<=>(const Glyph&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Glyph& g) {
  return os << "(" << g.x << "," << g.y << " '" << g.ch << "' c" << g.colour << ")";
}

inline std::vector<DrawOp> AllOps(const Rig& rig) {
  std::vector<DrawOp> ops;
  for (auto& e : rig.rec.entries)
    if (!e.isKey) ops.push_back(e.op);
  return ops;
}

inline bool IsErase(const DrawOp& op, float x1, float y1, float x2, float y2) {
  return op.kind == DrawOp::kBox && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2 && op.colour == 15 &&
         op.fill == 15;
}

// Index of the last op that erases the box (x1,y1)-(x2,y2); ops.size() when none.
inline size_t LastErase(const std::vector<DrawOp>& ops, float x1, float y1, float x2, float y2) {
  for (size_t i = ops.size(); i-- > 0;)
    if (IsErase(ops[i], x1, y1, x2, y2)) return i;
  return ops.size();
}

// Glyphs of ops[from, to) above yMax, sorted. Serif letters are set 4 right and 22 up of the
// pen, "=" 4 right, "×" 4 left; "-" is one stroke 19 long, "+" that stroke and an upright.
inline std::vector<Glyph> Decode(const std::vector<DrawOp>& ops, size_t from, size_t to, int yMax = 600) {
  std::vector<Glyph> out;
  for (size_t i = from; i < to; ++i) {
    const DrawOp& op = ops[i];
    Glyph g{};
    if (op.kind == DrawOp::kText) {
      int dx = 0, dy = 0;
      if (op.font.italic) dx = 4, dy = -22;
      else if (op.text == "=") dx = 4;
      else if (op.text == "×" || op.text == "÷") dx = -4;
      g = Glyph{int(op.x1) - dx, int(op.y1) - dy, op.text, op.colour};
    } else if (op.kind == DrawOp::kLine && op.y1 == op.y2 && op.x2 - op.x1 == 19) {
      const bool plus = i + 1 < to && ops[i + 1].kind == DrawOp::kLine && ops[i + 1].x1 == op.x1 + 9 &&
                        ops[i + 1].x2 == op.x1 + 9;
      g = plus ? Glyph{int(op.x1) - 4, int(op.y1) - 22, "+", op.colour}
               : Glyph{int(op.x1) - 4, int(op.y1) - 20, "-", op.colour};
      if (plus) ++i;
    } else {
      continue;
    }
    if (g.y < yMax) out.push_back(g);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Every glyph drawn so far above yMax.
inline std::vector<Glyph> AllGlyphs(const Rig& rig, int yMax = 600) {
  const auto ops = AllOps(rig);
  return Decode(ops, 0, ops.size(), yMax);
}

// A line of markup as the test expects it: text, pen position, colour.
struct Piece {
  std::string text;
  int x, y, colour;
};

// Width of a line without fractions: "=" takes 32, a double-byte character 34, others 27.
inline int Width(const std::string& text) {
  int w = 0;
  for (const std::string& ch : plat::Chars(text)) w += ch == "=" ? 32 : plat::IsDoubleByte(ch) ? 34 : 27;
  return w;
}

inline std::vector<Glyph> Laid(const std::vector<Piece>& pieces) {
  std::vector<Glyph> out;
  for (const Piece& p : pieces) {
    int x = p.x;
    for (const std::string& ch : plat::Chars(p.text)) {
      const std::string shown = ch == "*" ? "×" : ch;
      if (ch != " ") out.push_back({x, p.y, shown, p.colour});
      x += ch == "=" ? 32 : plat::IsDoubleByte(ch) ? 34 : 27;
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

inline std::string Repeat(const std::string& token, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += token + " ";
  return s;
}

}  // namespace tarrock_test

// Reads typeset lines back from the recorded drawing calls as glyphs at the pen positions the
// typesetter stood at, and lays out expected lines the same way.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/basic.h"
#include "tests/harness.h"

namespace tarrock_test {

using plat::DrawOp;
using testing_harness::Rig;

using testing_harness::Glyph;
using testing_harness::IsErase;
using testing_harness::LastErase;

inline std::vector<DrawOp> AllOps(const Rig& rig) { return rig.AllOps(); }

// Glyphs of ops[from, to) above yMax, sorted.
inline std::vector<Glyph> Decode(const std::vector<DrawOp>& ops, size_t from, size_t to, int yMax = 600) {
  std::vector<Glyph> out;
  for (const Glyph& g : testing_harness::Decode(ops, from, to))
    if (g.y < static_cast<float>(yMax)) out.push_back(g);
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
      if (ch != " ") out.push_back({static_cast<float>(x), static_cast<float>(p.y), shown, p.colour});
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

// A question's pages replayed key by key and compared with what they should show, drawn
// through the toolkit from a list of marks (a text at a place in a colour, an erase, a brace,
// a table cell, a line, a disc, a dotted arc, the solver given its system): every visible
// drawing call, in order.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/recorder.h"
#include "programs/tarrock/tarrock.h"
#include "tests/tarrock/glyphs.h"

namespace tarrock_test {

constexpr float kContinues = -1;  // a text that starts where the previous text ended

struct Mark {
  enum Kind { kText, kErase, kBrace, kCell, kLine, kDisc, kArc, kWidth, kSolve } kind = kText;
  int key = 0;  // keys pressed before it shows (the solver's own fifteen count too)
  std::string text;
  float x = 0, y = 0, x2 = 0, y2 = 0;
  int colour = 0;
  float fill = 0;                            // cell
  float side = 0, height = 0, step = 0;      // arc
  int labelColour = 0;                       // arc
  float nudge = 0;                           // arc
  std::array<float, 6> system{};             // solver: a1, b1, c1, a2, b2, c2
  float nasi = 0;                            // solver
};

inline Mark Text(int key, const std::string& text, float x, float y, int colour) {
  Mark m;
  m.kind = Mark::kText, m.key = key, m.text = text, m.x = x, m.y = y, m.colour = colour;
  return m;
}
inline Mark Erase(int key, float x1, float y1, float x2, float y2) {
  Mark m;
  m.kind = Mark::kErase, m.key = key, m.x = x1, m.y = y1, m.x2 = x2, m.y2 = y2;
  return m;
}
inline Mark Brace(int key, float x, float y) {
  Mark m;
  m.kind = Mark::kBrace, m.key = key, m.x = x, m.y = y;
  return m;
}
inline Mark Cell(int key, float x, float y, float w, float h, float fill, const std::string& text) {
  Mark m;
  m.kind = Mark::kCell, m.key = key, m.x = x, m.y = y, m.x2 = w, m.y2 = h, m.fill = fill, m.text = text;
  return m;
}
inline Mark Line(int key, float x1, float y1, float x2, float y2, int colour) {
  Mark m;
  m.kind = Mark::kLine, m.key = key, m.x = x1, m.y = y1, m.x2 = x2, m.y2 = y2, m.colour = colour;
  return m;
}
inline Mark Disc(int key, float x, float y, float r, int colour) {
  Mark m;
  m.kind = Mark::kDisc, m.key = key, m.x = x, m.y = y, m.x2 = r, m.colour = colour;
  return m;
}
// A dotted arc over (x1, y)-(x2, y): side -1 above, 1 below.
inline Mark Arc(int key, float x1, float x2, float y, float side, float height, float step, int dots,
                const std::string& label, int labelColour, float nudge = 0) {
  Mark m;
  m.kind = Mark::kArc, m.key = key, m.x = x1, m.x2 = x2, m.y = y, m.side = side, m.height = height, m.step = step;
  m.colour = dots, m.text = label, m.labelColour = labelColour, m.nudge = nudge;
  return m;
}
inline Mark Width(int key, float w) {
  Mark m;
  m.kind = Mark::kWidth, m.key = key, m.x = w;
  return m;
}
// The solver with its column at xi0, the pen where the previous text ended; `second` labels
// the second equation ("" for ②).
inline Mark Solve(int key, float xi0, std::array<float, 6> system, const std::string& second, float nasi) {
  Mark m;
  m.kind = Mark::kSolve, m.key = key, m.x = xi0, m.system = system, m.text = second, m.nasi = nasi;
  return m;
}

constexpr int kSolverKeys = 15;

// Visible drawing calls from op `from` on, as JSON: the band of banners, item line and entry
// field (y 639 and below) and the layouts measured off the page are left out.
inline std::vector<std::string> VisibleCalls(const Rig& rig, size_t from = 0) {
  std::vector<std::string> out;
  size_t i = 0;
  for (const auto& e : rig.rec.entries) {
    if (e.isKey) continue;
    if (i++ < from) continue;
    if (e.op.kind != plat::DrawOp::kPoly && e.op.y1 >= 639) continue;
    out.push_back(plat::Recorder::Json(e));
  }
  return out;
}

// What the marks draw after `keys` key presses, on a program with start-up's font and pen.
inline std::vector<std::string> ExpectedCalls(const std::vector<Mark>& marks, int keys) {
  Rig rig(Repeat("x", keys));
  tarrock::Tarrock t(rig.rt);
  rig.rt.SetFontName("ｺﾞｼｯｸ");
  rig.rt.SetFontSize(16);
  rig.rt.SetDrawWidth(3);
  t.DimArrays();
  rig.Run([&] {
    int pressed = 0;
    float endX = 0, endY = 0;
    for (const Mark& m : marks) {
      for (; pressed < m.key; ++pressed) t.WaitAnyKey();
      switch (m.kind) {
        case Mark::kText:
          if (m.x != kContinues) endX = m.x, endY = m.y;
          t.X = endX, t.Y = endY, t.CCC1 = static_cast<float>(m.colour), t.AA_s = m.text;
          t.DrawFormula();
          endX = t.X, endY = t.Y;
          break;
        case Mark::kErase:
          t.Erase(m.x, m.y, m.x2, m.y2);
          break;
        case Mark::kBrace:
          t.X = m.x, t.Y = m.y, t.HABA = 100, t.CCC1 = 0;
          t.DrawBrace();
          break;
        case Mark::kCell:
          t.X = m.x, t.Y = m.y, t.HABA = m.x2, t.TATE = m.y2;
          t.CCC1 = 0, t.CCC2 = 3, t.CCC3 = m.fill, t.A_s = m.text;
          t.DrawBoxedFormula();
          break;
        case Mark::kLine:
          rig.rt.Line(m.x, m.y, m.x2, m.y2, m.colour);
          break;
        case Mark::kDisc:
          rig.rt.Disc(m.x, m.y, m.x2, m.colour);
          break;
        case Mark::kArc:
          t.ZX0 = m.x, t.ZY0 = m.y, t.ZX1 = m.x2, t.ZY1 = m.y;
          t.HOUKOU = m.side, t.TAKASA = m.height, t.HABA = m.step;
          t.CCC2 = static_cast<float>(m.colour), t.CCC1 = static_cast<float>(m.labelColour);
          t.AAA_s = m.text, t.AAAX = m.nudge;
          t.DrawDottedArc();
          break;
        case Mark::kWidth:
          rig.rt.SetDrawWidth(m.x);
          break;
        case Mark::kSolve:
          t.U_a(1) = m.system[0], t.U_a(2) = m.system[1], t.V_a(1) = m.system[2];
          t.U_a(3) = m.system[3], t.U_a(4) = m.system[4], t.V_a(2) = m.system[5];
          t.XI0 = m.x, t.XI1 = m.x + 81, t.YI1 = endY;
          t.X = t.XI2 = endX;
          t.SETU = 1, t.NASI = m.nasi;
          t.M1_s.clear(), t.M2_s = m.text;
          t.SolveByElimination();
          pressed += kSolverKeys;
          break;
      }
    }
  });
  return VisibleCalls(rig);
}

// Index of the first call that erases the box (x1,y1)-(x2,y2); ops.size() when none.
inline size_t FirstErase(const std::vector<DrawOp>& ops, float x1, float y1, float x2, float y2) {
  for (size_t i = 0; i < ops.size(); ++i)
    if (IsErase(ops[i], x1, y1, x2, y2)) return i;
  return ops.size();
}

// A question type's run: the keys to its item (menu), then its questions one after another,
// each given so many keys and followed by 2 to go on; when `leave`, 1 after the last one and
// `after` keys more. Keys(k) is the script that presses k of these keys in all; the marks of
// a question after the first come with the last key of the one before.
struct TypeRun {
  std::string menu;
  std::vector<int> questions;
  bool leave = false;
  int after = 0;

  int Total() const {
    int n = after;
    for (int q : questions) n += q;
    return n;
  }
  std::string Keys(int k) const {
    std::string s = menu + " ";
    for (size_t i = 0; i < questions.size(); ++i) {
      const int n = std::min(k, questions[i]);
      s += Repeat("x", n);
      k -= n;
      // A finished question is followed at once by the next one's page, or by what leaving
      // shows without a key.
      const bool goOn = n == questions[i] && (i + 1 < questions.size() || (leave && after == 0));
      if (k == 0 && !goOn) return s;
      if (i + 1 < questions.size()) s += "2 ENTER ";
    }
    return s + "1 ENTER " + Repeat("x", k);
  }
};

// Replays the run key by key: after each key the visible calls from the type's erase on entry
// are those the marks give for that many keys.
inline void ExpectPagesKeyByKey(const TypeRun& run, long long seed, const std::vector<Mark>& marks) {
  for (int k = 0; k <= run.Total(); ++k) {
    SCOPED_TRACE("keys pressed: " + std::to_string(k));
    Rig rig(run.Keys(k), seed);
    tarrock::Tarrock t(rig.rt);
    rig.Run([&] { t.MainStartup(); });
    ASSERT_FALSE(rig.rt.trapped);
    const auto ops = AllOps(rig);
    const size_t entry = FirstErase(ops, 0, 0, 1600, 1800);
    ASSERT_LT(entry, ops.size()) << "the type's erase on entry";
    const std::vector<std::string> actual = VisibleCalls(rig, entry);
    const std::vector<std::string> expected = ExpectedCalls(marks, k);
    size_t i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
    if (i < actual.size() || i < expected.size()) {
      ADD_FAILURE() << "first difference at call " << i << " of " << actual.size() << " (expected "
                    << expected.size() << ")\n  actual:   " << (i < actual.size() ? actual[i] : "(none)")
                    << "\n  expected: " << (i < expected.size() ? expected[i] : "(none)");
      return;
    }
  }
}

// Glyphs drawn since the last erase of the box (x1,y1)-(x2,y2), above the band.
inline std::vector<Glyph> GlyphsSince(const Rig& rig, float x1, float y1, float x2, float y2) {
  const auto ops = AllOps(rig);
  const size_t from = LastErase(ops, x1, y1, x2, y2);
  return from == ops.size() ? std::vector<Glyph>{} : Decode(ops, from, ops.size(), 639);
}

// Visible glyphs grouped into lines (by y), each line's characters in x order.
inline std::map<int, std::string> Lines(const std::vector<Glyph>& glyphs) {
  std::map<int, std::string> lines;
  for (const Glyph& g : glyphs) lines[g.y] += g.ch;
  return lines;
}

// True when a line shows a negative zero: "-0" not followed by a digit.
inline bool HasNegativeZero(const std::string& line) {
  for (size_t i = line.find("-0"); i != std::string::npos; i = line.find("-0", i + 1))
    if (i + 2 >= line.size() || line[i + 2] < '0' || line[i + 2] > '9') return true;
  return false;
}

// A coefficient as written before a letter: nothing or "+" is 1, "-" is -1.
inline float CoefficientValue(const std::string& s) {
  if (s.empty() || s == "+") return 1;
  if (s == "-") return -1;
  return std::stof(s);
}

// The first "ax+by=c" in a line of glyphs.
inline bool ParseLinear(const std::string& line, float& a, float& b, float& c) {
  static const std::regex re(R"(([+-]?\d*)x([+-]\d*)y=([+-]?\d+))");
  std::smatch m;
  if (!std::regex_search(line, m, re)) return false;
  a = CoefficientValue(m[1]), b = CoefficientValue(m[2]), c = std::stof(m[3]);
  return true;
}

// The answer line "答 x=..,y=.." as glyphs (the blank is not drawn).
inline bool ParseAnswer(const std::string& answer, int& x, int& y) {
  return std::sscanf(answer.c_str(), "答x=%d,y=%d", &x, &y) == 2;
}

}  // namespace tarrock_test

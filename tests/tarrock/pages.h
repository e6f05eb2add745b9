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
#include <sstream>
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

// What the marks draw after `keys` key presses, on a program with start-up's font and pen; when
// `columns` is given, it receives the glyphs each solver mark drew, when the solver ran to its end.
inline std::vector<std::string> ExpectedCalls(const std::vector<Mark>& marks, int keys,
                                              std::vector<std::vector<Glyph>>* columns = nullptr) {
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
          {
            const size_t before = columns ? AllOps(rig).size() : 0;
            t.SolveByElimination();
            if (columns) {
              const auto ops = AllOps(rig);
              columns->push_back(Decode(ops, before, ops.size(), 639));
            }
          }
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

void ExpectSolvedColumn(const std::vector<Glyph>& column, const Mark& solve);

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
  // The solver's columns drawn above stand for the page only if they are right: each is checked
  // by arithmetic on what it shows against the system the marks give.
  std::vector<std::vector<Glyph>> columns;
  ExpectedCalls(marks, run.Total(), &columns);
  std::vector<const Mark*> solves;
  for (const Mark& m : marks)
    if (m.kind == Mark::kSolve) solves.push_back(&m);
  ASSERT_EQ(columns.size(), solves.size()) << "a solver that does not run to its end";
  for (size_t c = 0; c < solves.size(); ++c) {
    SCOPED_TRACE("solver column " + std::to_string(c + 1));
    ExpectSolvedColumn(columns[c], *solves[c]);
  }
}

// Keys built step by step; each step gives the number of keys read once it is typed.
struct KeyScript {
  std::string keys;
  int count = 0;
  int Add(const std::string& tokens) {
    std::istringstream in(tokens);
    for (std::string t; in >> t;) keys += t + " ", ++count;
    return count;
  }
};

// What an item line shows after the key that ends an entry: the line at (16, 666) again with
// nothing drawn above the band, the main menu's panel, or a question type's page.
inline void ExpectItemLineAgain(const Rig& rig, int key, const std::string& line) {
  const auto after = rig.AfterKey(key);
  EXPECT_EQ(testing_harness::TextAt(after, 666), line) << "after key " << key;
  EXPECT_EQ(testing_harness::PageText(after), "") << "after key " << key;
}
inline void ExpectMainMenu(const Rig& rig, int key) {
  const auto after = rig.AfterKey(key);
  EXPECT_TRUE(std::any_of(after.begin(), after.end(), testing_harness::IsMenuPanel)) << "the main menu after key "
                                                                                     << key;
}
inline void ExpectTypePage(const Rig& rig, int key, const std::string& heading) {
  const std::string page = testing_harness::PageText(rig.AfterKey(key));
  EXPECT_EQ(page.substr(0, std::min(page.size(), heading.size())), heading) << "after key " << key;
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

// A row of the column read as the numbers of ax+by=c (a letter that is not shown counts 0).
struct Row {
  float a = 0, b = 0, c = 0;
  bool operator==(const Row&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << r.a << "x " << std::showpos << r.b << "y =" << std::noshowpos << r.c;
}

// "ax+by=c", "ax=c" or "by=c" at the start of a line.
inline bool ReadRow(const std::string& line, Row& row) {
  static const std::regex re(R"(^([+-]?\d*)x(?:([+-]\d*)y)?=([+-]?\d+)|^([+-]?\d*)y=([+-]?\d+))");
  std::smatch m;
  if (!std::regex_search(line, m, re)) return false;
  if (m[3].matched) {
    row = {CoefficientValue(m[1]), m[2].matched ? CoefficientValue(m[2]) : 0, std::stof(m[3])};
  } else {
    row = {0, CoefficientValue(m[4]), std::stof(m[5])};
  }
  return true;
}

// The elimination column one solver call drew (rows 50 apart from its first, the operation
// line at 100, the multiplied rows at 150 and 200 with "+)" or "-)" beside the second, the
// result under the rule at 250, the values in colour 3 from there down), checked against the
// system it was given: the first rows show the system; the multiplied rows are the equations
// times the multipliers the operation line names; the row under the rule is their sum or
// difference with one letter gone; the values shown satisfy both equations and, with an answer
// line, are its values.
inline void ExpectSolvedColumn(const std::vector<Glyph>& column, const Mark& solve) {
  ASSERT_FALSE(column.empty());
  const Row eq1{solve.system[0], solve.system[1], solve.system[2]};
  const Row eq2{solve.system[3], solve.system[4], solve.system[5]};
  float top = column.front().y;
  for (const Glyph& g : column) top = std::min(top, g.y);
  const auto lines = Lines(column);
  auto line = [&](float dy) {
    const auto it = lines.find(static_cast<int>(top + dy));
    return it == lines.end() ? std::string() : it->second;
  };
  Row r;
  ASSERT_TRUE(ReadRow(line(0), r)) << line(0);
  EXPECT_EQ(r, eq1);
  ASSERT_TRUE(ReadRow(line(50), r)) << line(50);
  EXPECT_EQ(r, eq2);

  static const std::regex operation(R"(^①(?:×(\d+))?([+-])(?:②|③)(?:×(\d+))?$)");
  std::smatch m;
  const std::string opLine = line(100);
  ASSERT_TRUE(std::regex_match(opLine, m, operation)) << opLine;
  const float m1 = m[1].matched ? std::stof(m[1]) : 1, m2 = m[3].matched ? std::stof(m[3]) : 1;
  const float sign = m[2] == "+" ? 1 : -1;
  Row p, q, result;
  ASSERT_TRUE(ReadRow(line(150), p)) << line(150);
  ASSERT_TRUE(ReadRow(line(200), q)) << line(200);
  EXPECT_EQ(p, (Row{m1 * eq1.a, m1 * eq1.b, m1 * eq1.c})) << "first equation times " << m1;
  EXPECT_EQ(q, (Row{m2 * eq2.a, m2 * eq2.b, m2 * eq2.c})) << "second equation times " << m2;
  EXPECT_EQ(line(206), sign > 0 ? "+)" : "-)");
  ASSERT_TRUE(ReadRow(line(250), result)) << line(250);
  const Row sum{p.a + sign * q.a, p.b + sign * q.b, p.c + sign * q.c};
  EXPECT_TRUE(sum.a == 0 || sum.b == 0) << "no letter vanishes in " << sum;
  EXPECT_EQ(result, sum);

  // The values: colour-3 lines "x=n" and "y=n" from the result row down.
  std::map<int, std::string> valueLines;
  for (const Glyph& g : column)
    if (g.colour == 3 && g.y >= top + 250) valueLines[static_cast<int>(g.y)] += g.ch;
  std::map<char, int> value;
  static const std::regex statement(R"(^([xy])=(-?\d+)$)");
  for (const auto& [y, text] : valueLines)
    if (std::regex_match(text, m, statement)) value[m.str(1)[0]] = std::stoi(m[2]);
  ASSERT_EQ(value.size(), 2u) << "values shown for x and y";
  const float x = static_cast<float>(value['x']), y = static_cast<float>(value['y']);
  EXPECT_EQ(eq1.a * x + eq1.b * y, eq1.c) << "x=" << x << ", y=" << y;
  EXPECT_EQ(eq2.a * x + eq2.b * y, eq2.c) << "x=" << x << ", y=" << y;
  std::string answer;
  for (const Glyph& g : column)
    if (g.colour == 5) answer += g.ch;
  if (solve.nasi == 0) {
    int ax = 0, ay = 0;
    ASSERT_TRUE(ParseAnswer(answer, ax, ay)) << answer;
    EXPECT_EQ(ax, value['x']);
    EXPECT_EQ(ay, value['y']);
  } else {
    EXPECT_EQ(answer, "");
  }
}

}  // namespace tarrock_test

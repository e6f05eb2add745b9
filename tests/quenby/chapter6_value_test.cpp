// Chapter 6 (value of an expression): each type's page row by row, read back from the drawing
// calls; over many seeds every working row has the value shown at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "programs/quenby/quenby.h"
#include "tests/harness.h"
#include "tests/quenby/exact_value.h"

namespace {

using exact::Evaluator;
using plat::DrawOp;
using testing_harness::ReadGlyph;
using testing_harness::Rig;

// ---- a typeset line read back from the drawing calls ----

struct Glyph {
  float x;  // the pen's x for it
  std::string ch;
  int colour;
};

// The glyphs of the text line whose cells start at y, left to right: digits and signs as drawn,
// "×" for a multiplication sign, "^" before an exponent, the strokes of "+" and "-" as signs.
// Built-up fractions are not read. Only what follows the type's erase of the whole page counts.
std::vector<Glyph> LineGlyphs(const Rig& rig, float y) {
  std::vector<Glyph> out;
  const auto& es = rig.rec.entries;
  size_t from = 0;
  for (size_t i = 0; i < es.size(); ++i) {
    const DrawOp& op = es[i].op;
    if (!es[i].isKey && op.kind == DrawOp::kBox && op.x1 == 0 && op.y1 == 0 && op.x2 == 1760 && op.y2 == 1300)
      from = i;
  }
  for (size_t i = from; i < es.size(); ++i) {
    if (es[i].isKey) continue;
    const DrawOp& op = es[i].op;
    testing_harness::Glyph g;
    const int calls = ReadGlyph(op, i + 1 < es.size() && !es[i + 1].isKey ? &es[i + 1].op : nullptr, g);
    if (calls == 0) continue;
    i += static_cast<size_t>(calls - 1);
    if (g.y != y) continue;
    const bool exponent = op.kind == DrawOp::kText && !op.font.italic && op.mx == 3 && op.my == 2 && g.ch != "=" &&
                          g.ch != "×" && g.ch != "÷";
    out.push_back({g.x, exponent ? "^" + g.ch : g.ch, g.colour});
  }
  std::stable_sort(out.begin(), out.end(), [](const Glyph& a, const Glyph& b) { return a.x < b.x; });
  return out;
}

struct Line {
  std::string text;     // glyphs without blanks, "×" written "*"
  std::string colours;  // one digit per glyph
  float x = -1;
};

Line ReadLine(const Rig& rig, float y) {
  Line line;
  for (const Glyph& g : LineGlyphs(rig, y)) {
    if (line.x < 0) line.x = g.x;
    line.text += g.ch == "×" ? "*" : g.ch;
    line.colours += std::to_string(g.colour);
  }
  return line;
}

std::string Paint(const std::string& text, char colour) {
  std::string out;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80 && c != '^' && c != ' ') out += colour;
  return out;
}

// The number after "name=" in a line such as "x=-4,y=3を代入して".
double ValueOf(const std::string& line, const std::string& name) {
  const size_t at = line.find(name + "=");
  if (at == std::string::npos) throw std::runtime_error("no " + name + " in " + line);
  size_t end = at + name.size() + 1;
  while (end < line.size() && (line[end] == '-' || (line[end] >= '0' && line[end] <= '9'))) ++end;
  return std::stod(line.substr(at + name.size() + 1, end - at - name.size() - 1));
}

struct QuenbyRun {
  Rig rig;
  quenby::Quenby q{rig.rt};
  QuenbyRun(const std::string& keys, long long seed) : rig(keys, seed) { rig.Run([&] { q.MainStartup(); }); }
};

struct Row {
  float y;
  std::string text;  // as read back: no blanks, "*" for ×, "^" before an exponent
  float x;
  std::string colours;  // one colour for the whole row, or one per glyph
};

void ExpectRows(const Rig& rig, const std::vector<Row>& rows) {
  for (const Row& r : rows) {
    SCOPED_TRACE("row at y " + std::to_string(static_cast<int>(r.y)) + ": " + r.text);
    const Line line = ReadLine(rig, r.y);
    EXPECT_EQ(line.text, r.text);
    EXPECT_EQ(line.x, r.x);
    EXPECT_EQ(line.colours, r.colours.size() == 1 ? Paint(r.text, r.colours[0]) : r.colours);
  }
}

// ---- types ① to ④: worked examples ----

struct PageCase {
  const char* name;
  const char* type;
  int steps;
  long long seed;
  std::vector<Row> rows;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class Chapter6Page : public testing::TestWithParam<PageCase> {};

TEST_P(Chapter6Page, RowsInPlace) {
  const PageCase& c = GetParam();
  std::string keys = std::string("6 ENTER ") + c.type + " ENTER";
  for (int k = 0; k < c.steps; ++k) keys += " x";
  QuenbyRun run(keys, c.seed);
  EXPECT_FALSE(run.rig.rt.trapped);
  ExpectRows(run.rig, c.rows);
}

// x = -4, a = 7, b = -2 (seed 7011); b = 1 (seed 7); a = -1, b = -7, a cube under "-" (seed 5);
// a = -2, b = 10, a cube under "+" (seed 4); x = 1, y = -10, a = 1, b = 2 (seed 7).
INSTANTIATE_TEST_SUITE_P(
    Types, Chapter6Page,
    testing::Values(
        PageCase{"ProductExample",
                 "1",
                 5,
                 7011,
                 {{50, "Q1x=-4のとき、", 80, "77" + Paint("x=-4のとき、", '0')},
                  {100, "7-2xの値を求めなさい。", 161, "0"},
                  {170, "x=-4を代入して", 161, "3"},
                  {240, "7-2x", 188, "0"},
                  {310, "=7-2*(-4)", 161, "0"},
                  {380, "=7+8", 161, "0"},
                  {450, "=15", 161, "5"}}},
        PageCase{"ProductUnitCoefficient",
                 "1",
                 5,
                 7,
                 {{100, "-15+xの値を求めなさい。", 161, "0"},
                  {240, "-15+x", 188, "0"},
                  {310, "=-15+1*1", 161, "0"},
                  {380, "=-15+1", 161, "0"},
                  {450, "=-14", 161, "5"}}},
        PageCase{"PowerSubtractingANegativeCube",
                 "3",
                 6,
                 5,
                 {{100, "-7-a^3の値を求めなさい。", 161, "0"},
                  {170, "a=-1を代入して", 161, "3"},
                  {240, "-7-a^3", 188, "0"},
                  {310, "=-7-(-1)^3", 161, "0"},
                  {380, "=-7-(-1)", 161, "0"},
                  {450, "=-7+1", 161, "0"},
                  {520, "=-6", 161, "5"}}},
        PageCase{"PowerAddingANegativeCube",
                 "3",
                 5,
                 4,
                 {{100, "10+a^3の値を求めなさい。", 161, "0"},
                  {240, "10+a^3", 188, "0"},
                  {310, "=10+(-2)^3", 161, "0"},
                  {380, "=10-8", 161, "0"},
                  {450, "=2", 161, "5"}}},
        PageCase{"TwoLettersUnitCoefficient",
                 "4",
                 5,
                 7,
                 {{50, "Q4x=1,y=-10のとき、", 80, "77" + Paint("x=1,y=-10のとき、", '0')},
                  {100, "x+2yの値を求めなさい。", 161, "0"},
                  {170, "x=1,y=-10を代入して", 161, "3"},
                  {240, "x+2y", 188, "0"},
                  {310, "=1*1+2*(-10)", 161, "0"},
                  {380, "=1-20", 161, "0"},
                  {450, "=-19", 161, "5"}}}),
    [](const testing::TestParamInfo<PageCase>& p) { return std::string(p.param.name); });

// The question number in 7 and the rest of its line in 0; the fraction type read piece by
// piece: x = -3 and the value 4 (seed 236).
TEST(Chapter6Page, HeadingAndFractionExample) {
  QuenbyRun run("6 ENTER 2 ENTER x x x x", 236);
  const Line heading = ReadLine(run.rig, 50);
  EXPECT_EQ(heading.text, "Q2x=-3のとき、");
  EXPECT_EQ(heading.colours, "77" + Paint("x=-3のとき、", '0'));
  // "-" before the fraction, the fraction 12 over x, and 12 over -3 with the sign in the denominator
  auto fractionParts = [&](float y) {
    std::string above, below;
    for (const DrawOp& op : run.rig.VisibleTexts()) {
      if (op.font.italic ? op.y1 + 16 == y - 10 : op.y1 == y - 10) above += op.text;
      if (op.font.italic ? op.y1 + 16 == y + 28 : op.y1 == y + 28) below += op.text;
    }
    return above + "/" + below;
  };
  EXPECT_EQ(fractionParts(120), "12/x");
  EXPECT_EQ(fractionParts(270), "12/x");
  EXPECT_EQ(fractionParts(350), "12/3");  // its minus is a stroke
  bool minusInDenominator = false;
  for (const DrawOp& op : run.rig.Ops(DrawOp::kLine))
    minusInDenominator |= op.y1 == 350 + 28 + 14 && op.y2 == op.y1 && op.x2 - op.x1 == 20;
  EXPECT_TRUE(minusInDenominator);
  ExpectRows(run.rig, {{190, "x=-3を代入して", 161, "3"}, {420, "=4", 161, "5"}});
  EXPECT_EQ(ReadLine(run.rig, 350).text, "=-");
}

// ---- every type over many seeds: each working row has the value shown at the end ----

struct ValueCase {
  const char* name;
  const char* type;
  int steps;
  float valuesY;  // the row "…を代入して"
  float working;  // the first working row; each row down to the value evaluates to it
  char letter;    // the letter of a one-letter type, else 0
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class Chapter6Values : public testing::TestWithParam<ValueCase> {};

TEST_P(Chapter6Values, WorkingRowsHaveTheValueShown) {
  const ValueCase& c = GetParam();
  std::string keys = std::string("6 ENTER ") + c.type + " ENTER";
  for (int k = 0; k < c.steps; ++k) keys += " x";
  for (long long seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    QuenbyRun run(keys, seed);
    ASSERT_FALSE(run.rig.rt.trapped);
    const std::string given = ReadLine(run.rig, c.valuesY).text;
    std::map<char, double> letters;
    if (c.letter) {
      letters[c.letter] = ValueOf(given, std::string(1, c.letter));
    } else {
      letters['x'] = ValueOf(given, "x");
      letters['y'] = ValueOf(given, "y");
    }
    Evaluator value(letters);
    // The rows from the first of the working down to the value, which is in colour 5.
    std::vector<Line> rows;
    for (float y = c.working; !ReadLine(run.rig, y).text.empty(); y += 70) rows.push_back(ReadLine(run.rig, y));
    ASSERT_GE(rows.size(), 3u);
    const Line end = rows.back();
    ASSERT_EQ(end.colours, std::string(end.text.size(), '5')) << end.text;
    ASSERT_EQ(end.text.substr(0, 1), "=");
    EXPECT_NE(end.text, "=-0");
    const double shown = std::stod(end.text.substr(1));
    for (size_t k = 0; k + 1 < rows.size(); ++k) {
      std::string row = rows[k].text;
      EXPECT_EQ(rows[k].colours, std::string(rows[k].colours.size(), '0')) << row;
      if (row[0] == '=') row.erase(0, 1);
      EXPECT_DOUBLE_EQ(value(row), shown) << "row " << k << ": " << row;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Types, Chapter6Values,
                         testing::Values(ValueCase{"Product", "1", 5, 170, 240, 'x'},
                                         ValueCase{"Power", "3", 6, 170, 240, 'a'},
                                         ValueCase{"TwoLetters", "4", 5, 170, 240, 0}),
                         [](const testing::TestParamInfo<ValueCase>& p) { return std::string(p.param.name); });

// The question line of types ① to ④ shows the expression whose value the rows work out.
TEST(Chapter6Values, QuestionLineIsTheSubstitutedExpression) {
  for (const char* type : {"1", "3", "4"}) {
    for (long long seed = 1; seed <= 100; ++seed) {
      QuenbyRun run(std::string("6 ENTER ") + type + " ENTER x x", seed);
      std::string question = ReadLine(run.rig, 100).text;
      question = question.substr(0, question.find("の値"));
      EXPECT_EQ(ReadLine(run.rig, 240).text, question) << "type " << type << " seed " << seed;
    }
  }
}

// Type ②: k over x is the value, a whole number from -10 to 10 other than 0.
TEST(Chapter6Values, FractionOverManySeeds) {
  for (long long seed = 1; seed <= 300; ++seed) {
    QuenbyRun run("6 ENTER 2 ENTER", seed);
    auto& T = run.q.T_a;
    ASSERT_GE(std::fabs(T(1)), 1);
    ASSERT_LE(std::fabs(T(1)), 5);
    ASSERT_GE(std::fabs(T(2)), 1);
    ASSERT_LE(std::fabs(T(2)), 10);
    ASSERT_EQ(T(5) * T(4) / T(1), T(2));
    ASSERT_GT(T(4), 0);
  }
}

// A power of a negative base is exact: (-2)^3 is -8, (-5)^3 is -125.
TEST(Chapter6Values, PowersAreExact) {
  int negativeCubes = 0;
  for (long long seed = 1; seed <= 300; ++seed) {
    QuenbyRun run("6 ENTER 3 ENTER", seed);
    auto& T = run.q.T_a;
    const int base = static_cast<int>(T(1)), n = static_cast<int>(T(10));
    ASSERT_TRUE(n == 2 || n == 3);
    const int power = n == 2 ? base * base : base * base * base;
    ASSERT_EQ(T(2), static_cast<float>(power)) << base << "^" << n;
    ASSERT_EQ(T(4), T(8) + T(9) * static_cast<float>(power));
    negativeCubes += base < 0 && n == 3;
  }
  EXPECT_GT(negativeCubes, 20);
  QuenbyRun run("6 ENTER 3 ENTER", 4);
  EXPECT_EQ(run.q.T_a(1), -2);
  EXPECT_EQ(run.q.T_a(2), -8);
}

// ---- type ⑤ ----

// Sets the question's numbers as the draws would leave them and shows the question.
struct Simplify {
  Rig rig;
  quenby::Quenby q{rig.rt};
  Simplify(const std::string& keys, float m, float a, float b, float n, float c, float d, float x, float y)
      : rig("") {
    rig.Run([&] { q.MainStartup(); });  // stops at the main menu: arrays dimensioned
    rig.rec.Clear();
    rig.keys.Add(keys);
    auto& T = q.T_a;
    auto& F = q.F_a;
    F(1) = m, T(2) = a, T(3) = b, F(4) = n, T(5) = c, T(6) = d;
    T(7) = m * a, T(8) = m * b, T(9) = n * c, T(10) = n * d;
    T(11) = T(7) + T(9), T(12) = T(8) + T(10);
    F(5) = x, F(6) = y;
    F(7) = T(11) * x, F(8) = T(12) * y, F(9) = F(7) + F(8);
    q.XI0 = 40, q.YI1 = 30, q.U_a(31) = 40, q.V_a(31) = 30;
    rig.Run([&] { q.SimplifiedQuestion(); });
  }
};

TEST(Chapter6Simplify, WorkedExampleStepByStep) {
  Simplify s("x x x x x x x x x x x x x x x", 2, 3, -2, -3, 1, 4, -2, 1);
  ExpectRows(s.rig, {{30, "Q5x=-2,y=1のとき、", 40, "33" + Paint("x=-2,y=1のとき、", '0')},
                     {80, "次の式の値を求めなさい。", 80, "0"},
                     {140, "2(3x-2y)-3(x+4y)", 72, "3"},
                     {200, "=6x-4y-3x-12y", 40, "0"},
                     {260, "=6x-3x-4y-12y", 40, "0"},
                     {320, "=3x-16y", 40, "0"},
                     {370, "x=-2,y=1を代入して", 80, "3"},
                     {430, "=3*(-2)-16*1", 40, "0"}});
  const Line last = ReadLine(s.rig, 490);
  EXPECT_EQ(last.text, "=-6-16=-22");
  EXPECT_EQ(last.colours, "000000" + std::string(4, '5'));
  // One product per key on the expansion line: 6x after the 2nd key, -4y after the 3rd ...
  int keys = 0;
  std::vector<int> keysBefore;
  for (const auto& e : s.rig.rec.entries) {
    if (e.isKey) ++keys;
    else if (e.op.kind == DrawOp::kText && e.op.y1 == 200 && e.op.text != "=") keysBefore.push_back(keys);
  }
  // 6 (its x is set higher), 4 and y, 3, 1 2 and y
  EXPECT_EQ(keysBefore, (std::vector<int>{2, 3, 3, 4, 5, 5, 5}));
}

struct SimplifyCase {
  const char* name;
  long long seed;
  std::vector<Row> rows;
  std::string lastLine;  // the line that ends with the value
  float lastY;
};

void PrintTo(const SimplifyCase& c, std::ostream* os) { *os << c.name; }

class Chapter6SimplifyPage : public testing::TestWithParam<SimplifyCase> {};

TEST_P(Chapter6SimplifyPage, Rows) {
  const SimplifyCase& c = GetParam();
  QuenbyRun run("6 ENTER 5 ENTER x x x x x x x x x x x x x x x", c.seed);
  EXPECT_FALSE(run.rig.rt.trapped);
  ExpectRows(run.rig, c.rows);
  EXPECT_EQ(ReadLine(run.rig, c.lastY).text, c.lastLine);
  if (c.lastY == 430) {
    EXPECT_TRUE(ReadLine(run.rig, 490).text.empty());
  }
}

// Seeds: 58 collects x to 0 (m = -2, a = -2, b = -4, n = 2, c = -2, d = 6, x = 4, y = 3);
// 64 collects x to 0 and y to 1; 6 collects y to 0; 7 has m = -1 and n = 1; 114 draws x = y = -1,
// so y = 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Chapter6SimplifyPage,
    testing::Values(SimplifyCase{"XCollectsToZero",
                                 58,
                                 {{140, "-2(-2x-4y)+2(-2x+6y)", 72, "3"},
                                  {200, "=4x+8y-4x+12y", 40, "0"},
                                  {260, "=4x-4x+8y+12y", 40, "0"},
                                  {320, "=20y", 40, "0"}},
                                 "=20*3=60",
                                 430},
                    SimplifyCase{"XToZeroYToOne", 64, {{320, "=y", 40, "0"}}, "=1*3=3", 430},
                    SimplifyCase{"YCollectsToZero",
                                 6,
                                 {{140, "-(-4x-6y)-3(-7x+2y)", 72, "3"}, {320, "=25x", 40, "0"}},
                                 "=25*2=50",
                                 430},
                    SimplifyCase{"UnitMultipliers",
                                 7,
                                 {{140, "-(-7x+2y)+(x-5y)", 72, "3"},
                                  {200, "=7x-2y+x-5y", 40, "0"},
                                  {260, "=7x+x-2y-5y", 40, "0"},
                                  {320, "=8x-7y", 40, "0"},
                                  {430, "=8*(-3)-7*2", 40, "0"}},
                                 "=-24-14=-38",
                                 490},
                    SimplifyCase{"YIsZero",
                                 114,
                                 {{30, "Q5x=-1,y=0のとき、", 40, "33" + Paint("x=-1,y=0のとき、", '0')},
                                  {370, "x=-1,y=0を代入して", 80, "3"}},
                                 "=13*(-1)-6*0=-13",
                                 430}),
    [](const testing::TestParamInfo<SimplifyCase>& p) { return std::string(p.param.name); });

// m, a, b, n, c, d, x, y as drawn from a fresh generator.
void FreshDraws(Rig& rig, quenby::Quenby& q) {
  q.T_a.Dim(80);
  q.F_a.Dim(40);
  rig.rt.Randomize(0);
  q.SimplifiedDraws();
}

// When both collected coefficients come to 0 the question is drawn again: no line holds only
// "=" (seed 660's first draw collects both to 0).
TEST(Chapter6Simplify, BothCoefficientsZeroIsDrawnAgain) {
  {
    Rig bare("", 660);
    quenby::Quenby q(bare.rt);
    FreshDraws(bare, q);
    ASSERT_EQ(q.T_a(11), 0);
    ASSERT_EQ(q.T_a(12), 0);
  }
  QuenbyRun run("6 ENTER 5 ENTER x x x x x x x x x x x x x x x", 660);
  EXPECT_FALSE(run.q.T_a(11) == 0 && run.q.T_a(12) == 0);
  EXPECT_GT(ReadLine(run.rig, 320).text.size(), 1u);
  EXPECT_GT(ReadLine(run.rig, 430).text.size(), 1u);
}

// 0 times a negative number is 0, not -0 (seed 831: x collects to 0 at x = -1, y = 0).
TEST(Chapter6Simplify, ZeroProductsAreNeverNegative) {
  QuenbyRun run("6 ENTER 5 ENTER x x x x x x x x x x x x x x x", 831);
  auto& F = run.q.F_a;
  ASSERT_EQ(run.q.T_a(11), 0);
  ASSERT_EQ(F(5), -1);
  ASSERT_EQ(F(6), 0);
  for (int k : {7, 8, 9}) EXPECT_FALSE(std::signbit(F(k))) << "F(" << k << ")";
  EXPECT_EQ(ReadLine(run.rig, 430).text, "=-27*0=0");
}

TEST(Chapter6Simplify, WorkingRowsHaveTheValueShownOverManySeeds) {
  for (long long seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    QuenbyRun run("6 ENTER 5 ENTER x x x x x x x x x x x x x x x", seed);
    ASSERT_FALSE(run.rig.rt.trapped);
    const std::string given = ReadLine(run.rig, 370).text;
    EXPECT_EQ(ReadLine(run.rig, 30).text, "Q5" + given.substr(0, given.find("を")) + "のとき、");
    Evaluator value({{'x', ValueOf(given, "x")}, {'y', ValueOf(given, "y")}});
    // The value ends the last line, in colour 5.
    Line last = ReadLine(run.rig, 490);
    if (last.text.empty()) last = ReadLine(run.rig, 430);
    const size_t valueAt = last.colours.find('5');
    ASSERT_NE(valueAt, std::string::npos) << last.text;
    const std::string valueText = last.text.substr(valueAt);
    ASSERT_EQ(valueText.substr(0, 1), "=");
    EXPECT_NE(valueText, "=-0");
    const double shown = std::stod(valueText.substr(1));
    EXPECT_DOUBLE_EQ(value(ReadLine(run.rig, 140).text), shown);
    for (float y : {200.f, 260.f, 320.f, 430.f, 490.f}) {
      std::string row = ReadLine(run.rig, y).text;
      if (row.empty()) continue;
      if (y == 430 || y == 490) row = row.substr(0, row.find('=', 1));
      ASSERT_GT(row.size(), 1u) << "a line holding only \"=\" at " << y;
      EXPECT_DOUBLE_EQ(value(row.substr(1)), shown) << "row at " << y << ": " << row;
    }
  }
}

// m is never +1 and -1 one time in five; n is negative two times in three; y differs from x.
TEST(Chapter6Simplify, DrawsOverManySeeds) {
  int mMinusOne = 0, nNegative = 0;
  const int runs = 3000;
  for (long long seed = 1; seed <= runs; ++seed) {
    Rig rig("", seed);
    quenby::Quenby q(rig.rt);
    FreshDraws(rig, q);
    auto& F = q.F_a;
    ASSERT_NE(F(1), 1);
    ASSERT_GE(std::fabs(F(1)), 1);
    ASSERT_LE(std::fabs(F(1)), 5);
    ASSERT_NE(F(5), F(6));
    ASSERT_TRUE(F(6) == F(5) + 1 || std::fabs(F(6)) >= 1);
    mMinusOne += F(1) == -1;
    nNegative += F(4) < 0;
  }
  EXPECT_NEAR(mMinusOne / static_cast<double>(runs), 0.2, 0.03);
  EXPECT_NEAR(nNegative / static_cast<double>(runs), 2.0 / 3, 0.03);
}

}  // namespace

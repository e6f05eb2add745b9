// The elimination solver: multipliers, operation and order of solving; the page it reveals key
// by key; and the answer it reaches for many systems.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/palette.h"
#include "programs/tarrock/tarrock.h"
#include "tests/tarrock/glyphs.h"

namespace {

using namespace tarrock_test;

// A tarrock program on a recording runtime, arrays dimensioned, font and pen as at start-up.
struct SolverRig {
  explicit SolverRig(const std::string& keys = "", bool canvas = false) : rig(keys, 1, canvas), t(rig.rt) {
    rig.rt.SetFontName("ｺﾞｼｯｸ");
    rig.rt.SetFontSize(16);
    rig.rt.SetDrawWidth(3);
    t.DimArrays();
  }
  void SetSystem(float a1, float b1, float c1, float a2, float b2, float c2) {
    t.U_a(1) = a1, t.U_a(2) = b1, t.V_a(1) = c1;
    t.U_a(3) = a2, t.U_a(4) = b2, t.V_a(2) = c2;
  }
  // The column beside a question, as a chapter sets it up after its label.
  void PlaceColumn(float setu) {
    t.XI0 = 480, t.XI1 = 561, t.YI1 = 30;
    t.X = t.XI2 = 600;
    t.SETU = setu;
  }
  Rig rig;
  tarrock::Tarrock t;
};

// Visible glyphs grouped into lines (by y), each line's characters in x order.
std::map<int, std::string> Lines(const std::vector<Glyph>& glyphs) {
  std::map<int, std::string> lines;
  for (const Glyph& g : glyphs) lines[g.y] += g.ch;
  return lines;
}

struct RuleCase {
  const char* what;
  float a1, b1, c1, a2, b2, c2;
  float u5, u6;
  float operation;  // 1 add, -1 subtract
  float siki;
  const char* x;
  const char* y;
  const char* operationLine;
};

TEST(TarrockSolver, MultipliersOperationAndSubstitution) {
  const RuleCase cases[] = {
      {"rule 6, lcm tie goes to x", 2, 3, 12, 3, -2, 5, 3, 2, -1, 2, "3", "2", "①×3-②×2"},
      {"rule 7", 3, -7, 38, 13, -5, 38, 5, 7, -1, 1, "1", "-5", "①×5-②×7"},
      {"rule 2", 1, 1, 1, 4, 3, 1, 4, 1, -1, 1, "-2", "3", "①×4-②"},
      {"rule 3", 4, 3, 7, 2, 5, 7, 1, 2, -1, 1, "1", "1", "①-②×2"},
      {"rule 4", 2, 3, 8, 5, 6, 17, 2, 1, -1, 1, "1", "2", "①×2-②"},
      {"rule 5", 2, 6, 8, 5, 3, 8, 1, 2, -1, 1, "1", "1", "①-②×2"},
      {"rule 1, opposite y", 4, 1, 7, 3, -1, 7, 1, 1, 1, 2, "2", "-1", "①+②"},
      {"rule 1, both columns equal: y goes", 2, 3, 8, -2, 3, 4, 1, 1, -1, 1, "1", "2", "①-②"},
      // The x column is not in lowest terms (4 and 6): its lcm is 12, whatever L held.
      {"x lcm from a reduction that sets no L", 4, 6, -2, 6, 5, 1, 3, 2, -1, 2, "1", "-1", "①×3-②×2"},
      // The y column is not (4 and 6): its lcm is 12, not the 15 that the x column left in L.
      {"y lcm from a reduction that sets no L", 5, 4, 9, 3, 6, 9, 3, 2, -1, 2, "1", "1", "①×3-②×2"},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    SolverRig s;
    s.SetSystem(c.a1, c.b1, c.c1, c.a2, c.b2, c.c2);
    s.PlaceColumn(0);
    s.t.L = 999;  // left over from an earlier reduction
    ASSERT_TRUE(s.rig.Run([&] { s.t.SolveByElimination(); }));
    EXPECT_EQ(s.t.U_a(5), c.u5);
    EXPECT_EQ(s.t.U_a(6), c.u6);
    EXPECT_EQ(s.t.F_a(1), c.operation);
    EXPECT_EQ(s.t.SIKI, c.siki);
    EXPECT_EQ(s.t.TX_s, c.x);
    EXPECT_EQ(s.t.TY_s, c.y);
    const auto lines = Lines(AllGlyphs(s.rig));
    ASSERT_TRUE(lines.count(130));
    EXPECT_EQ(lines.at(130), c.operationLine);
    EXPECT_TRUE(s.t.M1_s.empty());
    EXPECT_TRUE(s.t.M2_s.empty());
    EXPECT_EQ(s.t.SETU, 0);
  }
}

TEST(TarrockSolver, LabelsOfTheEquationsAreTheCallersThenEmptied) {
  SolverRig s;
  s.SetSystem(2, 3, 12, 3, -2, 5);
  s.PlaceColumn(0);
  s.t.M2_s = "③";
  ASSERT_TRUE(s.rig.Run([&] { s.t.SolveByElimination(); }));
  const auto lines = Lines(AllGlyphs(s.rig));
  EXPECT_EQ(lines.at(30), "2x+3y=12…①");
  EXPECT_EQ(lines.at(80), "3x-2y=5…③");
  EXPECT_EQ(lines.at(130), "①×3-③×2");
  EXPECT_EQ(lines.at(340), "この値を③に代入して");
  EXPECT_TRUE(s.t.M1_s.empty());
  EXPECT_TRUE(s.t.M2_s.empty());
}

// Both letters vanish in a system without a single solution: one line says so, nothing else.
TEST(TarrockSolver, SystemWhoseLettersBothVanishGetsOneLine) {
  SolverRig s;
  s.SetSystem(2, 3, 5, 4, 6, 10);
  s.PlaceColumn(1);
  s.t.TX_s = "old";
  ASSERT_TRUE(s.rig.Run([&] { s.t.SolveByElimination(); }));
  EXPECT_EQ(AllGlyphs(s.rig), Laid({{"解けません", 561, 80, 3}}));
  EXPECT_FALSE(s.rig.rt.trapped);
  EXPECT_EQ(s.t.TX_s, "old");
  EXPECT_EQ(s.t.SETU, 0);
}

// A first value of 0 makes a zero product; it is written "+0", never "0" run into the text
// before it, nor "-0".
TEST(TarrockSolver, ZeroFirstValueIsWrittenAsPlusZero) {
  struct ZeroCase {
    const char* what;
    float a1, b1, c1, a2, b2, c2;
    const char* substituted;  // keys 4 to 8, at 390, 440 and 490
    const char* evaluated;
    const char* moved;
    const char* answer;
  };
  const ZeroCase cases[] = {
      {"y is 0", 2, 3, 4, 3, -2, 6, "3x-2×0=6", "3x+0=6", "3x=6+0=6", "答x=2,y=0"},
      {"x is 0", 3, 2, 4, 5, -2, -4, "3×0+2y=4", "0+2y=4", "2y=4+0=4", "答x=0,y=2"},
  };
  for (const ZeroCase& c : cases) {
    SCOPED_TRACE(c.what);
    SolverRig s;
    s.SetSystem(c.a1, c.b1, c.c1, c.a2, c.b2, c.c2);
    s.PlaceColumn(0);
    ASSERT_TRUE(s.rig.Run([&] { s.t.SolveByElimination(); }));
    const auto lines = Lines(AllGlyphs(s.rig));
    EXPECT_EQ(lines.at(390), c.substituted);
    EXPECT_EQ(lines.at(440), c.evaluated);
    EXPECT_EQ(lines.at(490), c.moved);
    EXPECT_EQ(lines.at(550).substr(lines.at(550).find("答")), c.answer);
  }
}

// ---- the page, key by key ----

struct Shown {
  int key;  // how many keys before it shows; 0: at once
  Piece piece;
};

struct PageCase {
  const char* name;
  float a1, b1, c1, a2, b2, c2;
  std::vector<Shown> pieces;
  float ruleX2;  // the rule runs from (507, 280)
  float lastY;   // YI1 when the solver returns
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

constexpr int kKeys = 15;

const std::vector<PageCase>& PageCases() {
  static const std::vector<PageCase> cases = {
      // Subtraction; x vanishes; the value goes into ②, whose y coefficient is smaller.
      {"Subtraction",
       2, 3, 12, 3, -2, 5,
       {{0, {"2x", 640, 30, 0}},      {0, {"+3y", 694, 30, 0}},     {0, {"=12…①", 775, 30, 0}},
        {0, {"3x", 640, 80, 0}},      {0, {"-2y", 694, 80, 0}},     {0, {"=5…②", 775, 80, 0}},
        {1, {"①*3-②*2", 544, 130, 3}},
        {2, {"6x", 534, 180, 0}},     {2, {"+9y", 588, 180, 0}},    {2, {"=36", 669, 180, 0}},
        {3, {"6x", 534, 230, 0}},     {3, {"-4y", 588, 230, 0}},    {3, {"=10", 669, 230, 0}},
        {4, {"-)", 480, 236, 0}},
        {5, {"+", 480, 205, 3}},      {5, {"-", 534, 205, 3}},      {5, {"+", 588, 205, 3}},
        {5, {"-", 696, 205, 3}},
        {6, {"13y", 588, 280, 0}},    {6, {"=26", 669, 280, 0}},
        {7, {"y=2", 798, 280, 3}},
        {8, {"この値を②に代入して", 480, 340, 7}},
        {9, {"3x-2*2=5", 480, 390, 0}},
        {10, {"3x-4=5", 480, 440, 0}},
        {11, {"3x=", 480, 490, 0}},   {12, {"5+4=", 566, 490, 0}},  {13, {"9", 679, 490, 0}},
        {14, {"x=3", 480, 550, 3}},
        {15, {"答 x=3,y=2", 596, 550, 5}}},
       788, 550},
      // A letter left with coefficient 1 is its value at once (in the answer colour) and key 2
      // shows nothing; so is the other letter in ①, and the answer goes down a line.
      {"CoefficientsOfOne",
       1, 1, 1, 4, 3, 1,
       {{0, {"x", 667, 30, 0}},       {0, {"+y", 721, 30, 0}},      {0, {"=1…①", 775, 30, 0}},
        {0, {"4x", 640, 80, 0}},      {0, {"+3y", 694, 80, 0}},     {0, {"=1…②", 775, 80, 0}},
        {1, {"①*4-②", 544, 130, 3}},
        {2, {"4x", 534, 180, 0}},     {2, {"+4y", 588, 180, 0}},    {2, {"=4", 669, 180, 0}},
        {3, {"4x", 534, 230, 0}},     {3, {"+3y", 588, 230, 0}},    {3, {"=1", 669, 230, 0}},
        {4, {"-)", 480, 236, 0}},
        {5, {"+", 480, 205, 3}},      {5, {"-", 534, 205, 3}},      {5, {"-", 588, 205, 3}},
        {5, {"-", 696, 205, 3}},
        {6, {"y", 642, 280, 3}},      {6, {"=3", 669, 280, 3}},
        {8, {"この値を①に代入して", 480, 340, 7}},
        {9, {"x+1*3=1", 480, 390, 0}},
        {10, {"x+3=1", 480, 440, 0}},
        {11, {"x=", 480, 490, 3}},    {12, {"1-3=", 539, 490, 0}},  {13, {"-2", 652, 490, 3}},
        {15, {"答 x=-2,y=3", 510, 550, 5}}},
       761, 550},
      // Addition: no changed signs; y vanishes; a negative x is bracketed where it is put in.
      {"AdditionNegativeValue",
       3, 2, -4, 5, -2, -12,
       {{0, {"3x", 640, 30, 0}},      {0, {"+2y", 694, 30, 0}},     {0, {"=-4…①", 775, 30, 0}},
        {0, {"5x", 640, 80, 0}},      {0, {"-2y", 694, 80, 0}},     {0, {"=-12…②", 775, 80, 0}},
        {1, {"①+②", 544, 130, 3}},
        {2, {"3x", 534, 180, 0}},     {2, {"+2y", 588, 180, 0}},    {2, {"=-4", 669, 180, 0}},
        {3, {"5x", 534, 230, 0}},     {3, {"-2y", 588, 230, 0}},    {3, {"=-12", 669, 230, 0}},
        {4, {"+)", 480, 236, 0}},
        {6, {"8x", 534, 280, 0}},     {6, {"=-16", 669, 280, 0}},
        {7, {"x=-2", 825, 280, 3}},
        {8, {"この値を①に代入して", 480, 340, 7}},
        {9, {"3*(-2)+2y=-4", 480, 390, 0}},
        {10, {"-6+2y=-4", 480, 440, 0}},
        {11, {"2y=", 480, 490, 0}},   {12, {"-4+6=", 566, 490, 0}}, {13, {"2", 706, 490, 0}},
        {14, {"y=1", 480, 550, 3}},
        {15, {"答 x=-2,y=1", 596, 550, 5}}},
       815, 550},
  };
  return cases;
}

class SolverPage : public testing::TestWithParam<PageCase> {};

TEST_P(SolverPage, EachKeyRevealsItsStepAndNothingElse) {
  const PageCase& c = GetParam();
  for (int k = 0; k <= kKeys; ++k) {
    SCOPED_TRACE("keys pressed: " + std::to_string(k));
    SolverRig s(Repeat("x", k));
    s.SetSystem(c.a1, c.b1, c.c1, c.a2, c.b2, c.c2);
    s.PlaceColumn(1);
    EXPECT_EQ(s.rig.Run([&] { s.t.SolveByElimination(); }), k == kKeys);
    std::vector<Piece> shown;
    for (const Shown& p : c.pieces)
      if (p.key <= k) shown.push_back(p.piece);
    EXPECT_EQ(AllGlyphs(s.rig), Laid(shown));
  }
}

TEST_P(SolverPage, BraceRuleAndWhatItLeaves) {
  const PageCase& c = GetParam();
  SolverRig s(Repeat("x", kKeys));
  s.SetSystem(c.a1, c.b1, c.c1, c.a2, c.b2, c.c2);
  s.PlaceColumn(1);
  s.rig.rt.SetDrawWidth(4);
  ASSERT_TRUE(s.rig.Run([&] { s.t.SolveByElimination(); }));
  std::vector<DrawOp> braces, rules;
  for (const DrawOp& op : AllOps(s.rig)) {
    if (op.kind == DrawOp::kPoly) braces.push_back(op);
    if (op.kind == DrawOp::kLine && op.y1 == op.y2 && op.x2 - op.x1 > 100) rules.push_back(op);
  }
  // The brace right of the pen, from the first equation's line down past the second.
  ASSERT_EQ(braces.size(), 1u);
  EXPECT_EQ(braces[0].pts.front(), (std::pair<float, float>{635, 35}));
  EXPECT_EQ(braces[0].pts.back(), (std::pair<float, float>{635, 120}));
  EXPECT_EQ(braces[0].colour, 0);
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(rules[0].x1, 507);
  EXPECT_EQ(rules[0].y1, 280);
  EXPECT_EQ(rules[0].x2, c.ruleX2);
  EXPECT_EQ(rules[0].colour, 0);
  EXPECT_EQ(rules[0].width, 3);
  EXPECT_EQ(s.rig.rt.GetDrawWidth(), 4);  // as the caller left it
  EXPECT_EQ(s.t.YI1, c.lastY);
  EXPECT_EQ(s.t.XI1, 480);
}

INSTANTIATE_TEST_SUITE_P(Tarrock, SolverPage, testing::ValuesIn(PageCases()),
                         [](const testing::TestParamInfo<PageCase>& p) { return std::string(p.param.name); });

TEST(TarrockSolver, WithoutAnswerLineTheLastLineIsTheSecondValue) {
  SolverRig s(Repeat("x", kKeys));
  s.SetSystem(2, 3, 12, 3, -2, 5);
  s.PlaceColumn(1);
  s.t.NASI = 1;
  ASSERT_TRUE(s.rig.Run([&] { s.t.SolveByElimination(); }));
  for (const Glyph& g : AllGlyphs(s.rig)) EXPECT_NE(g.colour, 5) << g;
  EXPECT_EQ(s.t.YI1, 550);
  EXPECT_EQ(s.t.TX_s, "3");
  EXPECT_EQ(s.t.TY_s, "2");
}

// ---- many systems ----

// Solves the system at once and reads the answer line back: "x=..,y=..".
std::string SolveAndReadAnswer(SolverRig& s) {
  s.PlaceColumn(0);
  EXPECT_TRUE(s.rig.Run([&] { s.t.SolveByElimination(); }));
  std::string answer;
  const auto glyphs = AllGlyphs(s.rig, 720);
  for (const Glyph& g : glyphs)
    if (g.colour == 5) answer += g.ch;
  for (const auto& [y, line] : Lines(glyphs)) EXPECT_EQ(line.find("-0"), std::string::npos) << line;
  return answer;
}

bool ReadAnswer(const std::string& answer, int& x, int& y) {
  return std::sscanf(answer.c_str(), "答x=%d,y=%d", &x, &y) == 2;
}

TEST(TarrockSolver, GeneratedSystemsAreSolvedWithTheGeneratorsMultipliers) {
  for (int seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SolverRig s;
    s.rig.rt.Randomize(seed);
    s.t.MakeIntegerSystem();
    const float a1 = s.t.U_a(1), b1 = s.t.U_a(2), c1 = s.t.V_a(1), a2 = s.t.U_a(3), b2 = s.t.U_a(4), c2 = s.t.V_a(2);
    const float u5 = s.t.U_a(5), u6 = s.t.U_a(6);
    int x = 0, y = 0;
    ASSERT_TRUE(ReadAnswer(SolveAndReadAnswer(s), x, y));
    EXPECT_EQ(a1 * x + b1 * y, c1);
    EXPECT_EQ(a2 * x + b2 * y, c2);
    EXPECT_EQ(s.t.U_a(5), u5);
    EXPECT_EQ(s.t.U_a(6), u6);
  }
}

// Any system with a whole solution, zero included, and coefficients up to 9 in magnitude.
TEST(TarrockSolver, AnyWholeSolutionIsFoundAndShown) {
  std::mt19937 gen(12);
  std::uniform_int_distribution<int> coef(-9, 9), value(-6, 6);
  int solved = 0;
  while (solved < 1500) {
    const int a1 = coef(gen), b1 = coef(gen), a2 = coef(gen), b2 = coef(gen), x0 = value(gen), y0 = value(gen);
    if (a1 == 0 || b1 == 0 || a2 == 0 || b2 == 0 || a1 * b2 == a2 * b1) continue;
    SolverRig s;
    s.SetSystem(a1, b1, a1 * x0 + b1 * y0, a2, b2, a2 * x0 + b2 * y0);
    int x = 0, y = 0;
    const std::string answer = SolveAndReadAnswer(s);
    SCOPED_TRACE(answer);
    ASSERT_TRUE(ReadAnswer(answer, x, y));
    EXPECT_EQ(x, x0);
    EXPECT_EQ(y, y0);
    EXPECT_FALSE(s.rig.rt.trapped);
    ++solved;
  }
}

// Pixels of the page rectangle (x1,y1)-(x2,y2) in palette colour `colour` exactly.
int PixelsOf(plat::Canvas& c, int colour, int x1, int y1, int x2, int y2) {
  const plat::Rgb& rgb = plat::kPalette[static_cast<size_t>(colour)];
  const uint32_t want = static_cast<uint32_t>(rgb.r) << 16 | static_cast<uint32_t>(rgb.g) << 8 | rgb.b;
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      uint32_t v;
      std::memcpy(&v, c.Pixels() + static_cast<size_t>(y) * static_cast<size_t>(c.Stride()) + static_cast<size_t>(x) * 4,
                  4);
      n += (v & 0xFFFFFF) == want;
    }
  return n;
}

// The page as a pupil sees it, written out for a look by eye. It must show 2x+3y=12, 3x-2y=5
// solved (x = 3, y = 2): each line's ink in its colour in the band of its row, and nothing left
// of the column nor below the answer.
TEST(TarrockSolver, DrawsAPageToLookAt) {
  SolverRig s(Repeat("x", kKeys), true);
  s.SetSystem(2, 3, 12, 3, -2, 5);
  s.t.XI0 = 480, s.t.XI1 = 561, s.t.YI1 = 30;
  s.t.CCC1 = 3, s.t.X = 480, s.t.Y = 30;
  s.t.AA_s = "例3　";
  s.t.DrawFormula();
  s.t.XI2 = s.t.X;
  s.t.SETU = 1;
  ASSERT_TRUE(s.rig.Run([&] { s.t.SolveByElimination(); }));
  EXPECT_TRUE(s.rig.canvas->WritePng(testing_harness::OutputPath("tarrock-solver.png")));

  struct RowInk {
    const char* what;
    int x1, x2, y;  // the row's pen cells from x1 to x2 at y
    int colour;
  };
  const RowInk rows[] = {
      {"例3", 480, 575, 30, 3},
      {"2x+3y=12…①", 575, 900, 30, 0},
      {"3x-2y=5…②", 575, 900, 80, 0},
      {"①×3-②×2", 544, 760, 130, 3},
      {"6x+9y=36", 534, 760, 180, 0},
      {"6x-4y=10", 534, 760, 230, 0},
      {"13y=26", 588, 760, 280, 0},
      {"y=2", 798, 880, 280, 3},
      {"この値を②に代入して", 480, 820, 340, 7},
      {"3x-2×2=5", 480, 720, 390, 0},
      {"3x-4=5", 480, 680, 440, 0},
      {"3x=5+4=9", 480, 720, 490, 0},
      {"x=3", 480, 570, 550, 3},
      {"答 x=3,y=2", 596, 880, 550, 5},
  };
  plat::Canvas& page = *s.rig.canvas;
  for (const RowInk& r : rows)
    EXPECT_GT(PixelsOf(page, r.colour, r.x1, r.y - 2, r.x2, r.y + 30), 20) << r.what;
  EXPECT_EQ(PixelsOf(page, 0, 0, 0, 470, 700) + PixelsOf(page, 3, 0, 0, 470, 700) +
                PixelsOf(page, 5, 0, 0, 470, 700),
            0)
      << "left of the column";
  EXPECT_EQ(PixelsOf(page, 0, 0, 600, 1439, 719) + PixelsOf(page, 5, 0, 600, 1439, 719), 0) << "below the answer";
}

}  // namespace

// Chapter 5 (multiplying and dividing monomials): every item's page piece by piece, the strokes
// where they cancel, the banks' order, and the random items' arithmetic over many seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "programs/quenby/quenby.h"
#include "tests/harness.h"
#include "tests/quenby/exact_value.h"
#include "tests/quenby/page_reader.h"

namespace {

using exact::Evaluator;
using plat::DrawOp;
using quenby_test::Item;
using quenby_test::kAfter;
using quenby_test::PageReader;
using quenby_test::ReplayCase;
using testing_harness::Rig;

Item Text(int keys, const std::string& text, float x, float y, int colour) { return {keys, text, x, y, colour}; }
Item FractionPart(int keys, const std::string& text, float x, float y) { return {keys, text, x, y, 0, true}; }
// A stroke from the top-left (x, y) of a struck piece w wide: colour 3, pen width 5.
Item Stroke(int keys, float x, float y, float w) { return {keys, "", x, y, 3, false, x + w, y + 28, 5}; }
Item Bar(int keys, float x, float y, float length) { return {keys, "", x, y, 0, false, x + length, y, 4}; }

struct QuenbyRun {
  Rig rig;
  quenby::Quenby q{rig.rt};
  bool ended;  // the program ended rather than running out of keys
  QuenbyRun(const std::string& keys, long long seed) : rig(keys, seed) { ended = rig.Run([&] { q.MainStartup(); }); }
};

// ---- each item's page ----

// Nothing after means no more ink on the page.
class Chapter5Replay : public testing::TestWithParam<ReplayCase> {};

TEST_P(Chapter5Replay, DrawsEachStepInPlace) {
  const ReplayCase& c = GetParam();
  QuenbyRun run(c.keys, c.seed);
  EXPECT_FALSE(run.rig.rt.trapped);
  PageReader page(run.rig, 5);
  page.ExpectAll(c.items);
  if (c.nothingAfter) {
    for (const DrawOp& op : page.PageInkLeft()) ADD_FAILURE() << "left over: " << plat::Recorder::Json({false, {}, op});
  }
}

// Seeds: 1977 draws the quotient -15a²b ÷ 10a; 2825 draws -5/21 ab ÷ 5/14 b²; 1863 draws
// 5a²×3b÷(-10ab); 118 draws -10x²y÷(-5x)÷3y².
INSTANTIATE_TEST_SUITE_P(
    Items, Chapter5Replay,
    testing::Values(
        ReplayCase{"Product",
                   "5 ENTER 1 ENTER x 1 ENTER",
                   1,
                   {Text(-1, "Q1　次の計算をしなさい。", 40, 30, 3), Text(0, "4x*(-2y)", 80, 100, 0),
                    Text(1, "=", 40, 180, 0), Text(0, "-8xy", kAfter, 180, 5),
                    // leaving: at once, under the last question
                    Text(2, "<単項式の乗法>", 88, 255, 3), Text(0, "係数の積に文字の積をかける", 44, 315, 0)},
                   true},
        ReplayCase{"Power",
                   "5 ENTER 2 ENTER x x 1 ENTER x",
                   1,
                   {Text(-1, "Q2　次の計算をしなさい。", 40, 30, 3), Text(0, "(5x)^2", 120, 90, 0),
                    Text(1, "=", 80, 190, 0), Text(0, "5x*5x", kAfter, 190, 0), Text(1, "=", 80, 290, 0),
                    Text(0, "25x^2", kAfter, 290, 5),
                    // leaving: one more key, then the summary at the right
                    Text(3, "<単項式の乗法>", 600, 105, 3), Text(0, "① 係数の積に文字の積をかける", 600, 180, 0),
                    Text(0, "② 同じ文字の積は、指数を使って表す", 600, 255, 0),
                    Text(0, "③ 指数部分から計算する", 600, 330, 0)},
                   true},
        ReplayCase{"Division",
                   "5 ENTER 3 ENTER x x x x x 1 ENTER",
                   1977,
                   {Text(-1, "Q3　次の計算をしなさい。", 88, 18, 0), Text(0, "-15a^2b/10a", 220, 98, 0),
                    Text(1, "=-ﾀ15a^2b/10aﾀ", 176, 218, 0), Text(1, "=-", 176, 338, 0),
                    Text(0, "ﾀ15*a*a*b/10*aﾀ", kAfter, 338, 0),
                    // the bar at 363: numerator from (235, 327), denominator from (305, 367)
                    Stroke(1, 235, 327, 64), Stroke(0, 305, 367, 64), Text(0, "3", 235, 289, 3),
                    Text(0, "2", 305, 399, 3),
                    // the first a above (a's from 299) and the a below (from 369)
                    Stroke(1, 337, 327, 32), Stroke(0, 407, 367, 32),  //
                    Text(1, "=-ﾀ3ab/2ﾀ", 176, 458, 5),
                    // leaving: at once, at the right
                    Text(2, "<単項式の除法>", 640, 30, 5), Text(0, "①　符号を決める。", 600, 90, 3),
                    Text(0, "② 分数の形にする。", 600, 150, 3), Text(0, "③ 約分する。", 600, 210, 3),
                    Text(0, "(文字も約分できる）", kAfter, 210, 5)},
                   true},
        ReplayCase{"Reciprocal",
                   "5 ENTER 4 ENTER x x 2 ENTER x x 2 ENTER x x 1 ENTER x",
                   1,
                   {Text(-1, "Q4　逆数をいいなさい。", 44, 30, 0), Text(0, "2x", 132, 170, 0),
                    // the rewritten step of entry 1 is empty: two keys before the label
                    Text(2, "逆数は、", 88, 290, 0), Text(0, "ﾀ1/2xﾀ", kAfter, 290, 5),
                    Text(-1, "Q4　逆数をいいなさい。", 44, 30, 0), Text(0, "-3a", 132, 170, 0),
                    Text(2, "逆数は、", 88, 290, 0), Text(0, "-ﾀ1/3aﾀ", kAfter, 290, 5),
                    Text(-1, "Q4　逆数をいいなさい。", 44, 30, 0), Text(0, "ﾀ3/2ﾀx", 132, 170, 0),
                    Text(1, "=ﾀ3x/2ﾀ", kAfter, 170, 0), Text(1, "逆数は、", 88, 290, 0),
                    Text(0, "ﾀ2/3xﾀ", kAfter, 290, 5),
                    // leaving: one more key, then the note below the question
                    Text(3, "※　分数を係数とする文字は、", 88, 410, 5), Text(0, " 　分子につける。", 88, 470, 5)},
                   true},
        ReplayCase{"ByFraction",
                   "5 ENTER 5 ENTER x x x x x x x 1 ENTER x",
                   2825,
                   {Text(-1, "Q5　次の計算をしなさい。", 40, 30, 0), Text(0, "-ﾀ5/21ﾀab/ﾀ5/14ﾀb^2", 120, 110, 0),
                    Text(1, "=-ﾀ5/21ﾀab*ﾀ14/5b^2ﾀ", 80, 220, 0), Text(1, "=-ﾀ5ab*14/21*5b^2ﾀ", 80, 330, 0),
                    Text(1, "=-", 80, 450, 0), Text(0, "ﾀ5*a*b*14/21*5*b*bﾀ", kAfter, 450, 0),
                    // the bar at 475; above 5 a b × 14 from 139, below 21 × 5 b b from 139
                    Stroke(1, 139, 439, 32), Stroke(0, 241, 479, 32), Text(0, "1", 139, 401, 3),
                    Text(0, "1", 241, 511, 3),  //
                    Stroke(1, 349, 439, 64), Stroke(0, 139, 479, 64), Text(0, "2", 349, 401, 3),
                    Text(0, "3", 139, 511, 3),  //
                    Stroke(1, 279, 439, 32), Stroke(0, 311, 479, 32),  //
                    Text(1, "=-ﾀ2a/3bﾀ", 80, 570, 5),
                    // leaving: one more key, then the summary at the right
                    Text(3, "<分数をふくむ式の除法>", 640, 30, 5), Text(0, "① 分数を係数とする文字は、", 600, 90, 3),
                    Text(0, "分子につける。", 664, 140, 3), Text(0, "② 符号をきめて、逆数をかける。", 600, 200, 3),
                    Text(0, "③ 約分する。", 600, 260, 3), Text(0, "(文字も約分する）", kAfter, 260, 5)},
                   true},
        ReplayCase{"Mixed",
                   "5 ENTER 6 ENTER x x x x x x x x 1 ENTER",
                   1863,
                   {Text(-1, "Q6　次の計算をしなさい。", 40, 30, 0), Text(0, "5a^2*3b/(-10ab)", 112, 110, 3),
                    // the whole line in the background colour, then "=" over it
                    Text(1, "=-ﾀ5a^2*3b/10abﾀ", 80, 230, 15), Text(0, "=", 80, 230, 0),
                    Text(1, "-", 112, 230, 0), Bar(0, 139, 255, 190),
                    FractionPart(1, "10ab", 170, 258), FractionPart(1, "5a^2*3b", 139, 220),
                    Text(1, "=-ﾀ5*a*a*3*b/10*a*bﾀ", 80, 340, 0),
                    // 5 over 10: 1 above, 2 below
                    Stroke(1, 139, 330, 32), Stroke(0, 193, 368, 64), Text(0, "1", 139, 292, 3),
                    Text(0, "2", 193, 400, 3),
                    // the first a above and the a below, then the b above and the b below
                    Stroke(1, 209, 330, 32), Stroke(0, 295, 368, 32), Stroke(0, 419, 330, 32),
                    Stroke(0, 365, 368, 32),  //
                    Text(1, "=-ﾀ3a/2ﾀ", 80, 460, 5)},
                   true},
        ReplayCase{"DivideTwice",
                   "5 ENTER 7 ENTER x x x x x x x x 1 ENTER",
                   118,
                   {Text(-1, "Q7　次の計算をしなさい。", 40, 30, 0), Text(0, "-10x^2y/(-5x)/3y^2", 112, 110, 3),
                    Text(1, "=ﾀ10x^2y/5x*3y^2ﾀ", 80, 230, 15), Text(0, "=", 80, 230, 0),
                    // a positive result has no sign: the bar starts after the "="
                    Bar(1, 112, 255, 190), FractionPart(1, "5x*3y^2", 112, 266), FractionPart(1, "10x^2y", 131, 220),
                    Text(1, "=ﾀ10*x*x*y/5*x*3*y*yﾀ", 80, 340, 0),
                    // 10 over 5: 2 above, 1 below
                    Stroke(1, 131, 330, 64), Stroke(0, 112, 368, 32), Text(0, "2", 131, 292, 3),
                    Text(0, "1", 112, 400, 3),
                    // the x below and the first x above, then the first y below and the y above
                    Stroke(1, 182, 368, 32), Stroke(0, 233, 330, 32), Stroke(0, 322, 368, 32),
                    Stroke(0, 373, 330, 32),  //
                    Text(1, "=ﾀ2x/3yﾀ", 80, 460, 5)},
                   true}),
    [](const testing::TestParamInfo<ReplayCase>& p) { return std::string(p.param.name); });

// ---- banks: in order from entry 1, back to 1 after the last, again from 1 on re-entry ----

struct BankCase {
  const char* name;
  const char* item;
  int waits;        // any-key waits per question
  int leaveWaits;   // any-key waits after leaving
  float x, y;       // where the problem stands
  std::vector<const char*> problems;
};

void PrintTo(const BankCase& c, std::ostream* os) { *os << c.name; }

class Chapter5Bank : public testing::TestWithParam<BankCase> {};

TEST_P(Chapter5Bank, StepsThroughEntriesInOrder) {
  const BankCase& c = GetParam();
  const int size = static_cast<int>(c.problems.size());
  std::string wait;
  for (int w = 0; w < c.waits; ++w) wait += "x ";
  std::string keys = std::string("5 ENTER ") + c.item + " ENTER ";
  for (int k = 0; k < size + 1; ++k) keys += wait + "2 ENTER ";
  keys += wait + "1 ENTER ";
  for (int w = 0; w < c.leaveWaits; ++w) keys += "x ";
  keys += std::string(c.item) + " ENTER " + wait + "1 ENTER";
  QuenbyRun run(keys, 1);
  EXPECT_FALSE(run.rig.rt.trapped);

  std::vector<int> order;
  for (int n = 1; n <= size; ++n) order.push_back(n);
  order.insert(order.end(), {1, 2, 1});  // the first again, the one left from, then re-entry
  PageReader page(run.rig, 5);
  for (size_t k = 0; k < order.size(); ++k) {
    SCOPED_TRACE("question " + std::to_string(k + 1));
    ASSERT_TRUE(page.Expect(Text(-1, c.problems[static_cast<size_t>(order[k] - 1)], c.x, c.y, 0)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Items, Chapter5Bank,
    testing::Values(BankCase{"Product", "1", 1, 0, 80, 100,
                             {"4x*(-2y)", "(-4x)*5y", "(-7y)*(-3x)", "ﾀ5/9ﾀa*(-3b)", "8a*3a", "(-8a)*5a",
                              "ﾀ1/2ﾀx*ﾀ3/4ﾀx", "3ab*b", "(-x)*(-8xy)", "ﾀ2/3ﾀxy*ﾀ1/4ﾀx"}},
                    BankCase{"Power", "2", 2, 1, 120, 90,
                             {"(5x)^2", "(-5y)^2", "(-7a)^2", "-(4x)^2", "-(-8a)^2", "ﾀ1/3ﾀx*(3x)^2", "(-a)^2*3a",
                              "(-3a)^2*4b"}},
                    BankCase{"Reciprocal", "4", 2, 1, 132, 170,
                             {"2x", "-3a", "ﾀ3/2ﾀx", "-ﾀ3/5ﾀy", "ﾀ2/3ﾀa^2", "-ﾀ2/3ﾀb^2", "ﾀ2/3ﾀab", "-ﾀ5/3ﾀabc",
                              "ﾀ2/3ﾀx^3y^2"}}),
    [](const testing::TestParamInfo<BankCase>& p) { return std::string(p.param.name); });

// Texts are compared by their values at a = 2, b = 3, c = 5, x = 7, y = 11: each bank entry's
// answer follows from its problem.
Evaluator AtSomeLetters() { return Evaluator({{'a', 2}, {'b', 3}, {'c', 5}, {'x', 7}, {'y', 11}}); }

void ExpectSameValue(double a, double b, const std::string& what) {
  EXPECT_NEAR(a, b, 1e-9 * std::fabs(a)) << what;
}

TEST(Chapter5Banks, AnswersFollowFromProblems) {
  struct Entry {
    const char* problem;
    const char* middle;  // written out or rewritten, or null
    const char* answer;
  };
  const std::vector<Entry> entries = {
      // ① 乗法
      {"4x*(-2y)", nullptr, "-8xy"}, {"(-4x)*5y", nullptr, "-20xy"}, {"(-7y)*(-3x)", nullptr, "21xy"},
      {"ﾀ5/9ﾀa*(-3b)", nullptr, "-ﾀ5/3ﾀab"}, {"8a*3a", nullptr, "24a^2"}, {"(-8a)*5a", nullptr, "-40a^2"},
      {"ﾀ1/2ﾀx*ﾀ3/4ﾀx", nullptr, "ﾀ3/8ﾀx^2"}, {"3ab*b", nullptr, "3ab^2"}, {"(-x)*(-8xy)", nullptr, "8x^2y"},
      {"ﾀ2/3ﾀxy*ﾀ1/4ﾀx", nullptr, "ﾀ1/6ﾀx^2y"},
      // ② 累乗
      {"(5x)^2", "5x*5x", "25x^2"}, {"(-5y)^2", "(-5y)*(-5y)", "25y^2"}, {"(-7a)^2", "(-7a)*(-7a)", "49a^2"},
      {"-(4x)^2", "-(4x)*(4x)", "-16x^2"}, {"-(-8a)^2", "-(-8a)*(-8a)", "-64a^2"},
      {"ﾀ1/3ﾀx*(3x)^2", "ﾀ1/3ﾀx*3x*3x", "3x^3"}, {"(-a)^2*3a", "(-a)*(-a)*3a", "3a^3"},
      {"(-3a)^2*4b", "(-3a)*(-3a)*4b", "36a^2b"},
      // ④ 逆数: the rewritten form is the problem
      {"ﾀ3/2ﾀx", "ﾀ3x/2ﾀ", "ﾀ3x/2ﾀ"}, {"-ﾀ3/5ﾀy", "-ﾀ3y/5ﾀ", "-ﾀ3y/5ﾀ"}, {"ﾀ2/3ﾀa^2", "ﾀ2a^2/3ﾀ", "ﾀ2a^2/3ﾀ"},
      {"-ﾀ2/3ﾀb^2", "-ﾀ2b^2/3ﾀ", "-ﾀ2b^2/3ﾀ"}, {"ﾀ2/3ﾀab", "ﾀ2ab/3ﾀ", "ﾀ2ab/3ﾀ"},
      {"-ﾀ5/3ﾀabc", "-ﾀ5abc/3ﾀ", "-ﾀ5abc/3ﾀ"}, {"ﾀ2/3ﾀx^3y^2", "ﾀ2x^3y^2/3ﾀ", "ﾀ2x^3y^2/3ﾀ"},
  };
  Evaluator value = AtSomeLetters();
  for (const Entry& e : entries) {
    const double p = value(e.problem);
    if (e.middle) ExpectSameValue(p, value(e.middle), e.problem);
    ExpectSameValue(p, value(e.answer), e.problem);
  }
  const std::vector<std::pair<const char*, const char*>> reciprocals = {
      {"2x", "ﾀ1/2xﾀ"},          {"-3a", "-ﾀ1/3aﾀ"},          {"ﾀ3/2ﾀx", "ﾀ2/3xﾀ"},
      {"-ﾀ3/5ﾀy", "-ﾀ5/3yﾀ"},    {"ﾀ2/3ﾀa^2", "ﾀ3/2a^2ﾀ"},    {"-ﾀ2/3ﾀb^2", "-ﾀ3/2b^2ﾀ"},
      {"ﾀ2/3ﾀab", "ﾀ3/2abﾀ"},    {"-ﾀ5/3ﾀabc", "-ﾀ3/5abcﾀ"},  {"ﾀ2/3ﾀx^3y^2", "ﾀ3/2x^3y^2ﾀ"},
  };
  for (auto [problem, reciprocal] : reciprocals) ExpectSameValue(value(problem) * value(reciprocal), 1, problem);
}

// ---- the random items over many seeds ----

std::string Number(float v) { return plat::Str(v).substr(v < 0 ? 0 : 1); }
std::string Sign(float s) { return s < 0 ? "-" : ""; }
std::string Power(const char* letter, float e) {
  if (e <= 0) return "";
  return e == 1 ? letter : std::string(letter) + "^2";
}

struct Shown {
  std::string problem, result;
  float problemX, problemY, resultX, resultY;
};

// The problem and the result as the item's texts make them from its numbers.
Shown DivisionTexts(quenby::Quenby& q) {
  auto& T = q.T_a;
  auto& F = q.F_a;
  const std::string s = Sign(T(11));
  return {s + Number(T(1)) + Power("a", F(1)) + Power("b", F(2)) + "/" + Number(T(2)) + Power("a", F(11)) +
              Power("b", F(12)),
          "=" + s + "ﾀ" + Number(T(3)) + Power("a", F(1) - F(11)) + Power("b", F(2) - F(12)) + "/" + Number(T(4)) +
              Power("a", F(11) - F(1)) + Power("b", F(12) - F(2)) + "ﾀ",
          220, 98, 176, 458};
}

Shown ByFractionTexts(quenby::Quenby& q) {
  auto& T = q.T_a;
  auto& F = q.F_a;
  const std::string s = Sign(T(11));
  return {s + "ﾀ" + Number(T(2)) + "/" + Number(T(1)) + "ﾀ" + Power("a", F(1)) + Power("b", F(2)) + "/ﾀ" +
              Number(T(3)) + "/" + Number(T(4)) + "ﾀ" + Power("a", F(11)) + Power("b", F(12)),
          "=" + s + "ﾀ" + Number(T(6)) + Power("a", F(1) - F(11)) + Power("b", F(2) - F(12)) + "/" + Number(T(5)) +
              Power("a", F(11) - F(1)) + Power("b", F(12) - F(2)) + "ﾀ",
          120, 110, 80, 570};
}

Shown MixedTexts(quenby::Quenby& q) {
  auto& T = q.T_a;
  auto& F = q.F_a;
  return {Sign(T(12)) + Number(T(5)) + Power("a", F(1)) + "*" + Number(T(3)) + Power("b", F(2)) + "/(-" +
              Number(T(2)) + Power("a", F(11)) + Power("b", F(12)) + ")",
          "=" + Sign(T(11)) + "ﾀ" + Number(T(16)) + Power("a", F(1) - F(11)) + Power("b", F(2) - F(12)) + "/" +
              Number(T(15)) + Power("a", F(11) - F(1)) + Power("b", F(12) - F(2)) + "ﾀ",
          112, 110, 80, 460};
}

Shown DivideTwiceTexts(quenby::Quenby& q) {
  auto& T = q.T_a;
  auto& F = q.F_a;
  return {Sign(T(32)) + Number(T(21)) + Power("x", F(21)) + Power("y", F(22)) + "/(-" + Number(T(25)) +
              Power("x", F(31)) + ")/" + Number(T(24)) + Power("y", F(32)),
          "=" + Sign(T(31)) + "ﾀ" + Number(T(6)) + Power("x", F(21) - F(31)) + Power("y", F(22) - F(32)) + "/" +
              Number(T(5)) + Power("x", F(31) - F(21)) + Power("y", F(32) - F(22)) + "ﾀ",
          112, 110, 80, 460};
}

// Copies of a letter common to both lines: each is struck above and below.
float CommonLetters(quenby::Quenby& q, int f) {
  auto& F = q.F_a;
  return std::min(F(f + 1), F(f + 11)) + std::min(F(f + 2), F(f + 12));
}

struct RandomCase {
  const char* name;
  const char* item;
  int waits;
  Shown (*texts)(quenby::Quenby&);
  int problemColour;
  float writtenOutY;     // the line of the written-out fraction
  int coefficientPairs;  // pairs of coefficients struck
  int f;                 // F() offset of the exponents
};

void PrintTo(const RandomCase& c, std::ostream* os) { *os << c.name; }

class Chapter5Random : public testing::TestWithParam<RandomCase> {};

// A glyph cell of a fraction part: where the typesetter's pen stood for it.
struct Cell {
  float x, y;
  std::string ch;
};

std::vector<Cell> FractionCells(const Rig& rig, float line) {
  std::vector<Cell> cells;
  for (const DrawOp& op : rig.VisibleTexts()) {
    if (op.colour != 0) continue;
    const bool italic = op.font.italic;
    const Cell c{italic ? op.x1 - 4 : op.x1, italic ? op.y1 + 16 : op.y1, op.text};
    if (c.y == line - 10 || c.y == line + 28) cells.push_back(c);
  }
  return cells;
}

// Over many seeds the result shown is the problem shown, worked out: both evaluated at the same
// letters agree. Every stroke lies on glyphs of the written-out fraction: a letter, or the
// digits of a coefficient; the letters struck are the copies common to both lines.
TEST_P(Chapter5Random, ResultEqualsProblemOverManySeeds) {
  const RandomCase& c = GetParam();
  std::string keys = std::string("5 ENTER ") + c.item + " ENTER";
  for (int w = 0; w < c.waits; ++w) keys += " x";
  Evaluator value = AtSomeLetters();
  for (long long seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    QuenbyRun run(keys, seed);
    ASSERT_FALSE(run.rig.rt.trapped);
    const Shown shown = c.texts(run.q);
    PageReader page(run.rig, 5);
    ASSERT_TRUE(page.Expect(Text(-1, shown.problem, shown.problemX, shown.problemY, c.problemColour)));
    ASSERT_TRUE(page.Expect(Text(c.waits, shown.result, shown.resultX, shown.resultY, 5)));
    ExpectSameValue(value(shown.problem), value(shown.result.substr(1)), shown.problem + " " + shown.result);

    const std::vector<Cell> cells = FractionCells(run.rig, c.writtenOutY);
    auto cellAt = [&](float x, float y) -> const Cell* {
      for (const Cell& cell : cells)
        if (cell.x == x && std::fabs(cell.y - y) <= 1) return &cell;
      return nullptr;
    };
    auto isDigit = [](const Cell* cell) { return cell && cell->ch.size() == 1 && std::isdigit(cell->ch[0]); };
    int letters = 0, coefficients = 0;
    for (const DrawOp& op : run.rig.Ops(DrawOp::kLine)) {
      if (op.colour != 3 || op.y2 - op.y1 != 28) continue;
      const Cell* first = cellAt(op.x1, op.y1);
      ASSERT_TRUE(first) << "stroke from (" << op.x1 << ", " << op.y1 << ") on no glyph";
      if (!isDigit(first)) {
        EXPECT_EQ(op.x2 - op.x1, 32);
        EXPECT_TRUE(std::string("abxy").find(first->ch) != std::string::npos) << first->ch;
        ++letters;
        continue;
      }
      ++coefficients;
      for (float x = op.x1; x < op.x2; x += 32) EXPECT_TRUE(isDigit(cellAt(x, op.y1))) << "struck at " << x;
      EXPECT_FALSE(isDigit(cellAt(op.x2, op.y1))) << "a digit left unstruck";
    }
    EXPECT_EQ(coefficients, 2 * c.coefficientPairs);
    EXPECT_EQ(letters, 2 * CommonLetters(run.q, c.f));
  }
}

INSTANTIATE_TEST_SUITE_P(Items, Chapter5Random,
                         testing::Values(RandomCase{"Division", "3", 5, DivisionTexts, 0, 338, 1, 0},
                                         RandomCase{"ByFraction", "5", 7, ByFractionTexts, 0, 450, 2, 0},
                                         RandomCase{"Mixed", "6", 8, MixedTexts, 3, 340, 1, 0},
                                         RandomCase{"DivideTwice", "7", 8, DivideTwiceTexts, 3, 340, 1, 20}),
                         [](const testing::TestParamInfo<RandomCase>& p) { return std::string(p.param.name); });

TEST(Chapter5Division, DrawsOverManySeeds) {
  std::set<float> divisorPrimes, dividendPrimes;
  for (long long seed = 1; seed <= 400; ++seed) {
    QuenbyRun run("5 ENTER 3 ENTER", seed);
    auto& T = run.q.T_a;
    auto& F = run.q.F_a;
    divisorPrimes.insert(T(4));
    dividendPrimes.insert(T(3));
    ASSERT_NE(T(3), T(4));
    ASSERT_GE(T(5), 2);
    ASSERT_LE(T(5), 5);
    ASSERT_FALSE(F(1) == 0 && F(2) == 0);
    ASSERT_FALSE(F(11) == 0 && F(12) == 0);
    for (int k : {1, 2, 11, 12}) ASSERT_TRUE(F(k) >= 0 && F(k) <= 2);
  }
  EXPECT_EQ(divisorPrimes, (std::set<float>{2, 3, 5}));  // never 7
  EXPECT_EQ(dividendPrimes, (std::set<float>{2, 3, 5, 7}));
}

TEST(Chapter5ByFraction, QuotientIsAFractionOfTwoPrimesBelowSeven) {
  for (long long seed = 1; seed <= 400; ++seed) {
    QuenbyRun run("5 ENTER 5 ENTER", seed);
    auto& T = run.q.T_a;
    const std::set<float> primes = {T(5), T(6), T(7), T(8)};
    ASSERT_EQ(primes, (std::set<float>{2, 3, 5, 7}));
    ASSERT_NE(T(5), 7);
    ASSERT_NE(T(6), 7);
    ASSERT_EQ(T(1), T(5) * T(8));
    ASSERT_EQ(T(4), T(6) * T(8));
    ASSERT_EQ(T(2), T(7));
    ASSERT_EQ(T(3), T(7));
  }
}

// Exactly one pair of coefficients cancels; item ⑥ leaves no letter below, item ⑦ at most the
// first power of a letter; the result's numerator coefficient is never 1.
TEST(Chapter5Mixed, OnePairCancelsOverManySeeds) {
  for (const char* item : {"6", "7"}) {
    const bool sixth = std::string(item) == "6";
    for (long long seed = 1; seed <= 300; ++seed) {
      SCOPED_TRACE(std::string("item ") + item + " seed " + std::to_string(seed));
      QuenbyRun run(std::string("5 ENTER ") + item + " ENTER x x x x x x x x", seed);
      auto& T = run.q.T_a;
      auto& F = run.q.F_a;
      int reducedValues = 0, strokes = 0;
      for (const DrawOp& op : run.rig.VisibleTexts()) reducedValues += op.colour == 3 && op.y1 > 200 ? 1 : 0;
      for (const DrawOp& op : run.rig.Ops(DrawOp::kLine)) strokes += op.colour == 3 && op.y2 - op.y1 == 28 ? 1 : 0;
      EXPECT_EQ(reducedValues, 2);  // one value above, one below
      EXPECT_GE(strokes, 2);
      EXPECT_EQ(strokes % 2, 0);  // each struck on both lines
      EXPECT_NE(sixth ? T(16) : T(6), 1);
      if (sixth) {
        EXPECT_LE(F(13), 0);
        EXPECT_LE(F(14), 0);
      } else {
        for (int k : {23, 24, 33, 34}) EXPECT_LE(F(k), 1);
      }
    }
  }
}

// ---- the shared repeat guard, colours, pen width ----

TEST(Chapter5Signs, ConsecutiveQuotientsAlternateAndItemsShareTheGuard) {
  for (long long seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    QuenbyRun run("5 ENTER 3 ENTER", seed);
    const float first = run.q.T_a(11);
    EXPECT_EQ(run.q.FMAESU, first);
    QuenbyRun second("5 ENTER 3 ENTER x x x x x 2 ENTER", seed);
    EXPECT_EQ(second.q.T_a(11), -first);
    // Item ⑤ after item ③: its first question takes the other sign.
    QuenbyRun then("5 ENTER 3 ENTER x x x x x 1 ENTER 5 ENTER", seed);
    EXPECT_EQ(then.q.T_a(11), -first);
  }
}

// The problem row of each question of item ⑥, in drawing order: its first ink's colour.
TEST(Chapter5Mixed, ProblemColoursAlternateFromThreeOnEachEntry) {
  QuenbyRun run("5 ENTER 6 ENTER x x x x x x x x 2 ENTER x x x x x x x x 2 ENTER x x x x x x x x 1 ENTER 6 ENTER", 3);
  std::vector<int> colours;
  bool looking = false;
  for (const auto& e : run.rig.rec.entries) {
    const DrawOp& op = e.op;
    if (e.isKey) continue;
    if (op.kind == DrawOp::kBox && op.x1 == 0 && op.y1 == 0 && op.x2 == 1760 && op.y2 == 1300) looking = true;
    if (looking && (op.kind == DrawOp::kText || op.kind == DrawOp::kLine) && op.y1 >= 100 && op.y1 < 170) {
      colours.push_back(op.colour);
      looking = false;
    }
  }
  EXPECT_EQ(colours, (std::vector<int>{3, 7, 3, 3}));
}

TEST(Chapter5, PenWidthAfterEachItem) {
  struct Case {
    const char* keys;
    float width;
  };
  const Case cases[] = {
      {"5 ENTER 1 ENTER x 1 ENTER", 3},          {"5 ENTER 2 ENTER x x 1 ENTER x", 3},
      {"5 ENTER 3 ENTER x x x x x 1 ENTER", 5},  {"5 ENTER 4 ENTER x x 1 ENTER x", 3},
      {"5 ENTER 5 ENTER x x x x x x x 1 ENTER x", 5}, {"5 ENTER 6 ENTER x x x x x x x x 1 ENTER", 5},
      {"5 ENTER 7 ENTER x x x x x x x x 1 ENTER", 5},
  };
  for (const Case& c : cases) {
    QuenbyRun run(c.keys, 11);
    EXPECT_EQ(run.rig.rt.GetDrawWidth(), c.width) << c.keys;
  }
}

// Every item returns to the item line; 8 returns to the main menu, which 7 then ends.
TEST(Chapter5, EveryItemReturnsToTheItemLine) {
  QuenbyRun run(
      "5 ENTER 1 ENTER x 1 ENTER 2 ENTER x x 1 ENTER x 3 ENTER x x x x x 1 ENTER 4 ENTER x x 1 ENTER x "
      "5 ENTER x x x x x x x 1 ENTER x 6 ENTER x x x x x x x x 1 ENTER 7 ENTER x x x x x x x x 1 ENTER "
      "0 ENTER 9 ENTER 8 ENTER 7 ENTER",
      21);
  EXPECT_TRUE(run.ended);
  EXPECT_FALSE(run.rig.rt.trapped);
  int headings = 0;
  for (const DrawOp& op : run.rig.VisibleTexts()) headings += op.text == "Q" && op.y1 < 40 ? 1 : 0;
  EXPECT_EQ(headings, 7);
}

}  // namespace

// Chapter 3: systems with a bracket, with fractions and in the form A=B=C; the pages key by key,
// the closing notes, and the answers over many seeds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "programs/tarrock/tarrock.h"
#include "tests/tarrock/pages.h"

namespace {

using namespace tarrock_test;

struct Rewrite {
  const char* eq1;
  const char* eq2;
  const char* step2;
  const char* step3;
  std::array<float, 6> system;  // ① and ③ as the solver gets them
};

// The question: heading, brace, ① and ②; ② rewritten one step per key; then, after a key,
// the solver's column at 560 beside a full-width blank. Leaving shows the note after one key.
std::vector<Mark> BracketsMarks(const Rewrite& r) {
  return {
      Erase(0, 0, 0, 1600, 1800),
      Erase(0, 0, 0, 1320, 1300),
      Text(0, "例1　次の連立方程式を解きなさい。", 40, 30, 7),
      Brace(0, 40, 80),
      Text(0, std::string(r.eq1) + "…①", 80, 80, 0),
      Text(0, std::string(r.eq2) + "…②", 80, 130, 0),
      Text(1, "②を整理すると", 40, 180, 3),
      Text(2, r.step2, 40, 230, 0),
      Text(3, r.step3, 40, 280, 0),
      Text(4, "③を使って", 40, 330, 3),
      Text(4, "連立方程式をつくると", 40, 380, 3),
      Text(5, "　", 560, 30, 3),
      Solve(5, 560, r.system, "③", 0),
      Text(21, "かっこのある連立方程式は、", 76, 450, 5),
      Text(21, "かっこをはずし、", 76, 500, 5),
      Text(21, "整理してから解く。", 76, 550, 5),
  };
}

const TypeRun kBrackets{"3 ENTER 1 ENTER", {20}, true, 1};

// T(1) = -1 keeps its digit; T(3) = 1 leaves a bare x in the bracket.
TEST(TarrockBrackets, MinusOneOutsideAndBareXInside) {
  ExpectPagesKeyByKey(kBrackets, 65,
                      BracketsMarks({"-2x+7y=-26", "-1x+6(x+y)=-29", "-1x+6x+6y=-29", "5x+6y=-29…③",
                                     {-2, 7, -26, 5, 6, -29}}));
}

// T(1) = 0 is written 0x, in ② and in the expanded line.
TEST(TarrockBrackets, ZeroOutside) {
  ExpectPagesKeyByKey(kBrackets, 89,
                      BracketsMarks({"7x+5y=-6", "0x+2(3x+y)=-12", "0x+6x+2y=-12", "6x+2y=-12…③",
                                     {7, 5, -6, 6, 2, -12}}));
}

// A negative factor before the bracket: the x term it gives keeps the minus sign.
TEST(TarrockBrackets, NegativeFactor) {
  ExpectPagesKeyByKey(kBrackets, 6,
                      BracketsMarks({"-3x-6y=24", "7x-5(x+y)=11", "7x-5x-5y=11", "2x-5y=11…③",
                                     {-3, -6, 24, 2, -5, 11}}));
}

std::vector<Mark> FractionsMarks(const Rewrite& r, const std::string& multiplier) {
  return {
      Erase(0, 0, 0, 1600, 1800),
      Erase(0, 0, 0, 1320, 1300),
      Text(0, "例2　次の連立方程式を解きなさい。", 40, 30, 7),
      Brace(0, 40, 80),
      Text(0, std::string(r.eq1) + "…①", 80, 80, 0),
      Text(0, std::string(r.eq2) + "…②", 80, 130, 0),
      Text(1, "②の両辺に" + multiplier + "をかけて", 40, 200, 3),
      Text(2, r.step2, 40, 270, 0),
      Text(3, r.step3, 40, 340, 0),
      Text(4, "①,③を使うと", 40, 390, 3),
      Text(5, "　", 560, 30, 3),
      Solve(5, 560, r.system, "③", 0),
      Text(21, "係数が分数や小数の場合は、", 40, 450, 5),
      Text(21, "係数が全部整数になるように", 40, 500, 5),
      Text(21, "変形してから解く。", 40, 550, 5),
  };
}

const TypeRun kFractions{"3 ENTER 2 ENTER", {20}, true, 1};

// 5x + 2y = -5 disguised: x/2 + y/5 = -1/2, times 10.
TEST(TarrockFractions, MultipliedThroughByTheProduct) {
  ExpectPagesKeyByKey(kFractions, 7,
                      FractionsMarks({"-6x+3y=-21", "ﾀ1/2ﾀx+ﾀ1/5ﾀy=-ﾀ1/2ﾀ", "ﾀ1/2ﾀx*10+ﾀ1/5ﾀy*10=-ﾀ1/2ﾀ*10",
                                      "5x+2y=-5…③", {-6, 3, -21, 5, 2, -5}},
                                     "10"));
}

// -3x - 6y = 0: both coefficients negative, the right side 0; the multiplier 18 is the
// product of 3 and 6, not their least common multiple.
TEST(TarrockFractions, NegativeCoefficientsAndZeroRightSide) {
  ExpectPagesKeyByKey(kFractions, 11,
                      FractionsMarks({"-2x+7y=11", "-ﾀ1/6ﾀx-ﾀ1/3ﾀy=0", "-ﾀ1/6ﾀx*18-ﾀ1/3ﾀy*18=0*18", "-3x-6y=0…③",
                                      {-2, 7, 11, -3, -6, 0}},
                                     "18"));
}

// Row 0 with the letters exchanged: x + 4y = -x + 3y = 7.
TEST(TarrockChain, ChainUsedTwice) {
  ExpectPagesKeyByKey({"3 ENTER 3 ENTER", {17}, true, 1}, 7,
                      {
                          Erase(0, 0, 0, 1600, 1800),
                          Erase(0, 0, 0, 1320, 1300),
                          Text(0, "例3　次の連立方程式を解きなさい。", 40, 30, 7),
                          Text(0, "x+4y=-x+3y=7", 120, 90, 3),
                          Text(1, "7を2回使って", 40, 150, 0),
                          Text(1, "連立方程式をつくると", 40, 210, 0),
                          Text(2, "　", 560, 30, 3),
                          Solve(2, 560, {1, 4, 7, -1, 3, 7}, "", 0),
                          Text(18, "A=B=C の形の連立方程式", 40, 400, 5),
                          Text(18, "は、A,B,Cのうち", 40, 450, 5),
                          Text(18, "一番簡単な式を2回使う。", 40, 500, 5),
                      });
}

// ---- many questions ----

std::string LineBetween(const std::vector<Glyph>& glyphs, int y, int x1, int x2) {
  std::string s;
  for (const Glyph& g : glyphs)
    if (g.y == y && g.x >= x1 && g.x < x2) s += g.ch;
  return s;
}

std::string Answer(const std::vector<Glyph>& page) {
  std::string answer;
  for (const Glyph& g : page)
    if (g.colour == 5) answer += g.ch;
  return answer;
}

// One question of a type with all its keys; the page since its erase.
std::vector<Glyph> RunQuestion(tarrock::Tarrock& t, Rig& rig) {
  rig.Run([&] { t.MainStartup(); });
  EXPECT_FALSE(rig.rt.trapped);
  const auto page = GlyphsSince(rig, 0, 0, 1320, 1300);
  for (const auto& [y, line] : Lines(page)) EXPECT_FALSE(HasNegativeZero(line)) << line;
  return page;
}

TEST(TarrockBrackets, AnswersSolveTheSystemWithItsBracket) {
  const std::regex bracket(R"(^(-?\d*)x([+-]\d+)\((\d*)x\+y\)=(-?\d+)…)");
  for (int seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Rig rig("3 ENTER 1 ENTER " + Repeat("x", 20), seed);
    tarrock::Tarrock t(rig.rt);
    const auto page = RunQuestion(t, rig);
    float a = 0, b = 0, c = 0;
    ASSERT_TRUE(ParseLinear(LineBetween(page, 80, 80, 560), a, b, c));
    const std::string eq2 = LineBetween(page, 130, 80, 560);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(eq2, m, bracket)) << eq2;
    const float t1 = CoefficientValue(m[1]), t2 = std::stof(m[2]), t3 = CoefficientValue(m[3]), t6 = std::stof(m[4]);
    EXPECT_TRUE(t3 >= 1 && t3 <= 3);
    int x = 0, y = 0;
    ASSERT_TRUE(ParseAnswer(Answer(page), x, y));
    EXPECT_EQ(a * x + b * y, c);
    EXPECT_EQ(t1 * x + t2 * (t3 * x + y), t6);
  }
}

// A fraction as the markup shows it: a whole number or "ﾀn/dﾀ", with its sign.
bool ReadFraction(std::string s, long& num, long& den) {
  long sign = 1;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    sign = s[0] == '-' ? -1 : 1;
    s.erase(0, 1);
  }
  static const std::regex fraction(R"(^ﾀ(\d+)/(\d+)ﾀ$)");
  std::smatch m;
  if (std::regex_match(s, m, fraction)) {
    num = sign * std::stol(m[1]), den = std::stol(m[2]);
    return true;
  }
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
  num = sign * std::stol(s), den = 1;
  return true;
}

TEST(TarrockFractions, AnswersSolveTheSystemWithItsFractions) {
  for (int seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Rig rig("3 ENTER 2 ENTER " + Repeat("x", 20), seed);
    tarrock::Tarrock t(rig.rt);
    const auto page = RunQuestion(t, rig);
    float a = 0, b = 0, c = 0, a3 = 0, b3 = 0, c3 = 0;
    ASSERT_TRUE(ParseLinear(LineBetween(page, 80, 80, 560), a, b, c));
    ASSERT_TRUE(ParseLinear(LineBetween(page, 340, 40, 560), a3, b3, c3));
    int x = 0, y = 0;
    ASSERT_TRUE(ParseAnswer(Answer(page), x, y));
    EXPECT_EQ(a * x + b * y, c);
    EXPECT_EQ(a3 * x + b3 * y, c3);
    // ② as its texts hold it: p1/q1·x + p2/q2·y = p3/q3, every fraction in lowest terms.
    long p1, q1, p2, q2, p3, q3;
    ASSERT_TRUE(ReadFraction(t.RAB_sa(1), p1, q1)) << t.RAB_sa(1);
    ASSERT_TRUE(ReadFraction(t.RAB_sa(2), p2, q2)) << t.RAB_sa(2);
    ASSERT_TRUE(ReadFraction(t.RAB_sa(3), p3, q3)) << t.RAB_sa(3);
    EXPECT_EQ(std::abs(p1), 1);
    EXPECT_EQ(std::abs(p2), 1);
    EXPECT_EQ((p1 * x * q2 + p2 * y * q1) * q3, p3 * q1 * q2);
    EXPECT_EQ(std::gcd(p3, q3), 1);
  }
}

// The chains come in the table's order, row 0 again after row 9, each in one of its four
// arrangements; the answer solves both equations the chain makes.
TEST(TarrockChain, RowsInTurnAndAnswersSolveTheChain) {
  const float rows[10][5] = {{4, 1, 3, -1, 7},   {3, -4, -1, 4, 2}, {3, -7, -3, 5, -2}, {1, 4, -3, 2, 7},
                             {3, -7, 13, -5, 38}, {1, 1, 4, 3, 1},   {1, -1, 5, 1, 3},   {2, 3, -1, -4, 5},
                             {5, 2, -1, -2, 4},   {-3, -1, 3, 2, -1}};
  const std::regex chain(R"(^(-?\d*)x([+-]\d*)y=(-?\d*)x([+-]\d*)y=(-?\d+)$)");
  for (int seed = 1; seed <= 8; ++seed) {
    std::string keys = "3 ENTER 3 ENTER ";
    for (int q = 0; q < 12; ++q) keys += Repeat("x", 17) + "2 ENTER ";
    Rig rig(keys, seed);
    tarrock::Tarrock t(rig.rt);
    rig.Run([&] { t.MainStartup(); });
    ASSERT_FALSE(rig.rt.trapped);
    const auto ops = AllOps(rig);
    std::vector<size_t> starts;
    for (size_t i = 0; i < ops.size(); ++i)
      if (IsErase(ops[i], 0, 0, 1320, 1300)) starts.push_back(i);
    ASSERT_EQ(starts.size(), 13u);
    for (size_t q = 0; q < 12; ++q) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", question " + std::to_string(q));
      const auto page = Decode(ops, starts[q], starts[q + 1], 639);
      const std::string shown = LineBetween(page, 90, 120, 620);  // the chain may run past 560
      std::smatch m;
      ASSERT_TRUE(std::regex_match(shown, m, chain)) << shown;
      const float a = CoefficientValue(m[1]), b = CoefficientValue(m[2]), c = CoefficientValue(m[3]),
                  d = CoefficientValue(m[4]), k = std::stof(m[5]);
      const float* r = rows[q % 10];
      const bool arranged = (a == r[0] && b == r[1] && c == r[2] && d == r[3]) ||
                            (a == r[1] && b == r[0] && c == r[3] && d == r[2]) ||
                            (a == r[2] && b == r[3] && c == r[0] && d == r[1]) ||
                            (a == r[3] && b == r[2] && c == r[1] && d == r[0]);
      EXPECT_TRUE(arranged) << shown;
      EXPECT_EQ(k, r[4]);
      EXPECT_EQ(LineBetween(page, 150, 40, 560), std::string(m[5]) + "を2回使って");
      int x = 0, y = 0;
      ASSERT_TRUE(ParseAnswer(Answer(page), x, y));
      EXPECT_EQ(a * x + b * y, k);
      EXPECT_EQ(c * x + d * y, k);
    }
  }
}

// The item line: 0, 5 and 5/2 show it again; each type opens with its heading and returns to
// the line on 1 and one more key; ④ returns to the main menu.
TEST(TarrockVariousSystems, ItemLine) {
  const std::string line = "①かっこ　②分数　③Α＝Ｂ＝Ｃ　④終了";
  KeyScript k;
  const int entered = k.Add("3 ENTER");
  std::vector<int> again;
  for (const char* entry : {"0 ENTER", "5 ENTER", "5 / 2 ENTER"}) again.push_back(k.Add(entry));
  struct Visit {
    int item, keys;
    int opened = 0, left = 0;
  };
  std::vector<Visit> visits = {{1, 20}, {2, 20}, {3, 17}};
  for (Visit& v : visits) {
    v.opened = k.Add(std::to_string(v.item) + " ENTER");
    k.Add(Repeat("x", v.keys));
    v.left = k.Add("1 ENTER x");
  }
  const int menu = k.Add("4 ENTER");
  k.Add("6 ENTER");
  Rig rig(k.keys, 4);
  tarrock::Tarrock t(rig.rt);
  EXPECT_TRUE(rig.Run([&] { t.MainStartup(); }));
  EXPECT_FALSE(rig.rt.trapped);
  EXPECT_EQ(testing_harness::TextAt(rig.AfterKey(entered), 666), line);
  for (int key : again) ExpectItemLineAgain(rig, key, line);
  for (const Visit& v : visits) {
    SCOPED_TRACE("item " + std::to_string(v.item));
    ExpectTypePage(rig, v.opened, "例" + std::to_string(v.item) + "　次の連立方程式を解きなさい。");
    EXPECT_EQ(testing_harness::TextAt(rig.AfterKey(v.left), 666), line) << "the item line after leaving";
  }
  ExpectMainMenu(rig, menu);
}

}  // namespace

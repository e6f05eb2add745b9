// Chapter 2, type ④: substitution examples, alternating x = ay + b and y = ax + b; the pages
// key by key and the answers over many examples.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "programs/tarrock/tarrock.h"
#include "tests/tarrock/pages.h"

namespace {

using namespace tarrock_test;

constexpr float C = kContinues;

struct Example {
  const char* eq1;
  const char* eq2;
  std::vector<std::string> steps;  // the eleven steps' texts; step 1 is two texts
  int reducedColour;               // of step 5
};

// The page of an example drawn after `key` keys: the system at once, then one step per key.
std::vector<Mark> Page(int key, const Example& e) {
  const auto& s = e.steps;
  return {
      Erase(key, 0, 0, 1320, 1300),
      Text(key, "例4　次の連立方程式を解きなさい。", 114, 30, 3),
      Brace(key, 114, 90),
      Text(key, std::string(e.eq1) + "…①", 154, 90, 0),
      Text(key, std::string(e.eq2) + "…②", 154, 140, 0),
      Text(key + 1, "②を ① に代入して、", 114, 210, 3),
      Text(key + 1, s[0], 114, 260, 0),
      Text(key + 2, s[1], C, 0, 0),
      Text(key + 3, s[2], 114, 320, 0),
      Text(key + 4, s[3], 114, 380, 0),
      Text(key + 5, s[4], 114, 440, e.reducedColour),
      Text(key + 6, s[5], 114, 520, 3),
      Text(key + 7, s[6] + " を②に代入して", 600, 140, 3),
      Text(key + 8, s[7], 600, 200, 0),
      Text(key + 9, " =" + s[8] + "=", 600, 260, 3),
      Text(key + 10, s[9], C, 0, 3),
      Text(key + 11, s[10], 600, 340, 5),
  };
}

std::vector<Mark> Visit(const std::vector<Example>& examples) {
  std::vector<Mark> marks = {Erase(0, 0, 0, 1600, 1800)};
  int key = 0;
  for (const Example& e : examples) {
    const auto page = Page(key, e);
    marks.insert(marks.end(), page.begin(), page.end());
    key += 11;
  }
  return marks;
}

// x = -2y - 4 into -4x - 5y = 19: 3y = 3, y = 1; then y = -x + 2 into -x - 2y = -2, whose
// x coefficient -1 is a bare minus sign: the reduced equation has coefficient 1 and is the
// answer at once (no fraction), and y comes out 0.
TEST(TarrockSubstitution, XFormThenYForm) {
  ExpectPagesKeyByKey({"2 ENTER 4 ENTER", {11, 11}}, 6,
                      Visit({{"-4x-5y=19",
                              "x=-2y-4",
                              {"-4", "(-2y-4)-5y=19", "8y+16-5y=19", "8y-5y=19-16", "3y=3", "y=ﾀ3/3ﾀ=1", "y=1",
                               "x=-2*1-4", "-2-4", "-6", "答 x=-6,y=1"},
                              0},
                             {"-x-2y=-2",
                              "y=-x+2",
                              {"-x", "-2(-x+2)=-2", "-x+2x-4=-2", "-x+2x=-2+4", "x=2", "", "x=2", "y=-1*2+2",
                               "-2+2", "0", "答 x=2,y=0"},
                              3}}));
}

// A collected coefficient of 1: y = -5 in the answer colour at once, nothing at the fraction's
// key; the factor 1 before the bracket of ② stays "1" where y is put back.
TEST(TarrockSubstitution, ReducedCoefficientOne) {
  ExpectPagesKeyByKey({"2 ENTER 4 ENTER", {11}}, 12,
                      Visit({{"6x-5y=1",
                              "x=y+1",
                              {"6", "(y+1)-5y=1", "6y+6-5y=1", "6y-5y=1-6", "y=-5", "", "y=-5", "x=1*(-5)+1", "-5+1",
                               "-4", "答 x=-4,y=-5"},
                              3}}));
}

// A negative collected coefficient: the fraction keeps its minus sign under the bar; x is 0.
TEST(TarrockSubstitution, NegativeDenominatorAndZeroValue) {
  ExpectPagesKeyByKey({"2 ENTER 4 ENTER", {11}}, 24,
                      Visit({{"-6x+2y=-2",
                              "x=4y+4",
                              {"-6", "(4y+4)+2y=-2", "-24y-24+2y=-2", "-24y+2y=-2+24", "-22y=22", "y=ﾀ22/-22ﾀ=-1",
                               "y=-1", "x=4*(-1)+4", "-4+4", "0", "答 x=0,y=-1"},
                              0}}));
}

// ---- many examples ----

// The glyphs of each example's page, one page per erase of the page box.
std::vector<std::vector<Glyph>> Pages(const Rig& rig) {
  const auto ops = AllOps(rig);
  std::vector<size_t> starts;
  for (size_t i = 0; i < ops.size(); ++i)
    if (IsErase(ops[i], 0, 0, 1320, 1300)) starts.push_back(i);
  std::vector<std::vector<Glyph>> pages;
  for (size_t p = 0; p < starts.size(); ++p)
    pages.push_back(Decode(ops, starts[p], p + 1 < starts.size() ? starts[p + 1] : ops.size(), 639));
  return pages;
}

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

// Over many examples: they alternate x = ay + b and y = ax + b; the answer satisfies ① and ②;
// the first number drawn (y in the first form, x in the second) differs from the one before,
// but for the rare example drawn again because its collected coefficient came out 0 (it then
// differs from the first number of the draw it replaces instead).
TEST(TarrockSubstitution, AnswersSolveBothEquationsAndFirstNumbersDiffer) {
  const std::regex second(R"(([xy])=([+-]?\d*)([xy])([+-]\d+))");
  int repeats = 0;
  for (int seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::string keys = "2 ENTER 4 ENTER ";
    for (int i = 0; i < 8; ++i) keys += Repeat("x", 11) + "2 ENTER ";
    Rig rig(keys, seed);
    tarrock::Tarrock t(rig.rt);
    rig.Run([&] { t.MainStartup(); });
    ASSERT_FALSE(rig.rt.trapped);
    const auto pages = Pages(rig);
    ASSERT_EQ(pages.size(), 9u);
    int previousFirst = 0;  // FMAESU starts at 0
    for (size_t n = 0; n < 8; ++n) {
      SCOPED_TRACE("example " + std::to_string(n));
      const auto& page = pages[n];
      float p = 0, q = 0, c = 0;
      ASSERT_TRUE(ParseLinear(LineBetween(page, 90, 154, 600), p, q, c));
      std::smatch m;
      const std::string eq2 = LineBetween(page, 140, 154, 600);
      ASSERT_TRUE(std::regex_search(eq2, m, second)) << eq2;
      const bool xForm = n % 2 == 0;
      EXPECT_EQ(m[1], xForm ? "x" : "y");
      EXPECT_EQ(m[3], xForm ? "y" : "x");
      const std::string answer = Answer(page);
      int x = 0, y = 0;
      ASSERT_TRUE(ParseAnswer(answer, x, y)) << answer;
      EXPECT_EQ(p * x + q * y, c);
      const float a = CoefficientValue(m[2]), b = std::stof(m[4]);
      EXPECT_EQ(xForm ? x : y, a * (xForm ? y : x) + b);
      const int first = xForm ? y : x;
      repeats += first == previousFirst;
      EXPECT_TRUE(first != 0 && std::abs(first) <= 5);
      previousFirst = first;
      for (const auto& [ly, line] : Lines(page)) EXPECT_FALSE(HasNegativeZero(line)) << line;
    }
  }
  EXPECT_LT(repeats, 12) << "of 480 examples; one in ten without the rule";
}

// The first example of every visit has the form x = ay + b, and the first number stays apart
// from the last one of the visit before.
TEST(TarrockSubstitution, EveryVisitStartsWithTheXForm) {
  Rig rig("2 ENTER 4 ENTER " + Repeat("x", 11) + "2 ENTER " + Repeat("x", 11) + "1 ENTER 4 ENTER " +
              Repeat("x", 11) + "1 ENTER 5 ENTER 6 ENTER",
          3);
  tarrock::Tarrock t(rig.rt);
  ASSERT_TRUE(rig.Run([&] { t.MainStartup(); }));
  const auto pages = Pages(rig);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(LineBetween(pages[1], 140, 154, 600).substr(0, 2), "y=");
  EXPECT_EQ(LineBetween(pages[2], 140, 154, 600).substr(0, 2), "x=");
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ASSERT_TRUE(ParseAnswer(Answer(pages[1]), x1, y1));
  ASSERT_TRUE(ParseAnswer(Answer(pages[2]), x2, y2));
  EXPECT_NE(y2, x1);
}

}  // namespace

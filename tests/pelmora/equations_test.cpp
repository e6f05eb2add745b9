// Chapter 3: transforming equations. Seeded replays of each type's worked steps, the draws over
// many seeds, and the question block that each question erases.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/pelmora/pelmora_rig.h"

namespace {

using namespace pelmora_test;

struct Piece {
  float x, y;
  std::string text;
  int colour;
  int keys;  // keys read before it: 4 to open the type, then one per step
};

struct EquationCase {
  const char* name;
  int type;
  long long seed;
  std::string heading;  // after "Q1", "Q2" or "Q3"
  std::vector<Piece> pieces;
};

void PrintTo(const EquationCase& c, std::ostream* os) { *os << c.name; }

const char* const kBracketInstruction = " 次の等式を【 】内の文字について解きなさい。";

const std::vector<EquationCase>& Cases() {
  static const std::vector<EquationCase> cases = {
      {"MovingTerm9a",
       1,
       60,
       " 次の等式をaについて解きなさい。",
       {{152, 90, "9a-b=27", 3, 4},
        {156, 140, "-b を移項して", 7, 5},
        {120, 190, "9a=27+b", 0, 5},
        {156, 250, "両辺を9 でわって", 7, 6},
        {120, 330, "ﾀ9a/9ﾀ=ﾀ27+b/9ﾀ", 0, 6},
        {120, 410, "a=ﾀ27/9ﾀ+ﾀb/9ﾀ", 0, 7},
        {120, 500, "a=3+ﾀb/9ﾀ", 5, 8}}},
      {"MovingTerm2x",
       1,
       8,
       " 次の等式をxについて解きなさい。",
       {{152, 90, "2x-y=4", 3, 4},
        {156, 140, "-y を移項して", 7, 5},
        {120, 190, "2x=4+y", 0, 5},
        {156, 250, "両辺を2 でわって", 7, 6},
        {120, 330, "ﾀ2x/2ﾀ=ﾀ4+y/2ﾀ", 0, 6},
        {120, 410, "x=ﾀ4/2ﾀ+ﾀy/2ﾀ", 0, 7},
        {120, 500, "x=2+ﾀy/2ﾀ", 5, 8}}},
      {"Swapping",
       2,
       14,
       kBracketInstruction,
       {{152, 100, "k=ﾀ11y/7xﾀ 【y】", 3, 4},
        {156, 170, "両辺をいれかえて", 7, 5},
        {120, 240, "ﾀ11y/7xﾀ=k", 0, 6},
        {156, 310, "7xを両辺にかけて", 7, 7},
        {120, 380, "11y=7xk", 0, 8},
        {156, 450, "11で両辺をわって", 7, 9},
        {120, 520, "y=ﾀ7xk/11ﾀ", 5, 10}}},
      {"Bracket",
       3,
       182,
       kBracketInstruction,
       {{152, 90, "3n=5(m+5) 【m】", 3, 4},
        {156, 150, "両辺を入れかえる", 7, 5},
        {120, 210, "5(m+5)=3n", 0, 6},
        {156, 270, "5でわって", 7, 7},
        {120, 350, "m+5=ﾀ3n/5ﾀ", 0, 8},
        {156, 410, "5を移項する。", 7, 9},
        {120, 480, "m=ﾀ3n/5ﾀ-5", 5, 10}}},
  };
  return cases;
}

std::string TypeKeys(int type) { return "3 ENTER " + std::to_string(type) + " ENTER"; }
int Steps(int type) { return type == 1 ? 4 : 6; }

class EquationSteps : public testing::TestWithParam<EquationCase> {};

// The heading, the question and each step at its place, in its colour, after its own key.
TEST_P(EquationSteps, StepByStep) {
  const EquationCase& c = GetParam();
  PelmoraRun run(TypeKeys(c.type) + Presses(Steps(c.type)), c.seed);
  EXPECT_EQ(NextStepBanners(run.rig), 1);
  auto calls = Calls(run.rig);
  Expected e;
  e.Text(40, 30, "Q" + std::to_string(c.type), 3).Then(c.heading, 0);
  ExpectDrawn(calls, e.Take(), 4, "heading");
  for (const Piece& p : c.pieces) {
    e.Text(p.x, p.y, p.text, p.colour);
    ExpectDrawn(calls, e.Take(), p.keys, p.text);
  }
  // Type ① draws its note and the equation under it after one key, with nothing between.
  if (c.type == 1) {
    e.Text(156, 140, c.pieces[1].text, 7).Text(120, 190, c.pieces[2].text, 0);
    EXPECT_NE(Find(calls, e.Take()), kNotFound);
  }
}

INSTANTIATE_TEST_SUITE_P(Pelmora, EquationSteps, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<EquationCase>& p) { return std::string(p.param.name); });

// On entry the page is erased 1320 by 1300; then each question erases its block from (40, 30)
// and the heading line is drawn on that clean strip: the block reaches past its last glyph.
TEST(Equations, EachQuestionErasesItsBlockUnderTheWholeHeading) {
  for (int type : {1, 2, 3}) {
    SCOPED_TRACE("type " + std::to_string(type));
    const std::string step = Presses(Steps(type));
    PelmoraRun run(TypeKeys(type) + step + " 2 ENTER" + step + " ENTER" + step + " 1 ENTER");
    auto calls = Calls(run.rig);
    EXPECT_EQ(BoxesAt(calls, 0, 0, 1320, 1300).size(), 1u);
    std::vector<size_t> blocks = BoxesAt(calls, 40, 30, 880, 1330);
    EXPECT_EQ(blocks.size(), 3u);
    for (size_t b : blocks) EXPECT_EQ(calls[b].op.fill, 15);
    EXPECT_EQ(ItemLines(run.rig), 2);

    Expected heading;
    heading.Text(40, 30, "Q" + std::to_string(type), 3).Then(type == 1 ? " 次の等式をaについて解きなさい。" : kBracketInstruction, 0);
    EXPECT_LE(heading.X(), 880);  // the end of the last glyph's cell
    for (const Call& call : calls) {
      if (call.op.kind == DrawOp::kText && call.op.y1 < 630 && call.keysBefore >= 4) {
        EXPECT_LE(call.op.x1 + 34, 880) << call.json;
      }
    }
  }
}

// Type ①: c from 2 to 9, r = c times 2 or 3, the three letter pairs.
TEST(Equations, MovingTermDrawsOverManySeeds) {
  const std::map<std::string, std::string> pairs = {{"a", "b"}, {"m", "n"}, {"x", "y"}};
  std::set<float> cs, qs;
  std::set<std::string> letters;
  for (long long seed = 1; seed <= 300; ++seed) {
    PelmoraRun run(TypeKeys(1), seed);
    auto& p = run.p;
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_GE(p.T_a(4), 2);
    EXPECT_LE(p.T_a(4), 9);
    EXPECT_TRUE(p.T_a(6) == 2 || p.T_a(6) == 3);
    EXPECT_EQ(p.T_a(5), p.T_a(4) * p.T_a(6));
    ASSERT_TRUE(pairs.count(p.X_sa(1)));
    EXPECT_EQ(p.X_sa(2), pairs.at(p.X_sa(1)));
    cs.insert(p.T_a(4));
    qs.insert(p.T_a(6));
    letters.insert(p.X_sa(1));
  }
  EXPECT_EQ(cs.size(), 8u);
  EXPECT_EQ(qs.size(), 2u);
  EXPECT_EQ(letters.size(), 3u);
}

// Types ② and ③: the first pick is 2, 3, 5 or 7 (never 11), the second any other of 2, 3, 5,
// 7, 11; every such pair turns up. Type ③'s bracket number runs over 2 to 5 and may equal either.
TEST(Equations, PicksWithoutRepeatOverManySeeds) {
  const std::map<std::string, std::string> pairs = {{"a", "b"}, {"x", "y"}, {"m", "n"}};
  const std::set<float> firsts = {2, 3, 5, 7}, all = {2, 3, 5, 7, 11};
  for (int type : {2, 3}) {
    SCOPED_TRACE("type " + std::to_string(type));
    std::set<std::pair<float, float>> seen;
    std::set<float> bracket;
    std::set<std::string> letters;
    int bracketEqualsOne = 0;
    for (long long seed = 1; seed <= 600; ++seed) {
      PelmoraRun run(TypeKeys(type), seed);
      auto& p = run.p;
      const float s = p.T_a(1), other = type == 2 ? p.T_a(2) : p.T_a(3);
      EXPECT_TRUE(firsts.count(s)) << s;
      EXPECT_TRUE(all.count(other)) << other;
      EXPECT_NE(s, other);
      seen.insert({s, other});
      ASSERT_TRUE(pairs.count(p.A1_s));
      EXPECT_EQ(p.B1_s, pairs.at(p.A1_s));
      letters.insert(p.A1_s);
      if (type == 3) {
        EXPECT_GE(p.T_a(2), 2);
        EXPECT_LE(p.T_a(2), 5);
        bracket.insert(p.T_a(2));
        bracketEqualsOne += p.T_a(2) == s || p.T_a(2) == other;
      }
    }
    EXPECT_EQ(seen.size(), 16u);
    EXPECT_EQ(letters.size(), 3u);
    if (type == 3) {
      EXPECT_EQ(bracket.size(), 4u);
      EXPECT_GT(bracketEqualsOne, 0);
    }
  }
}

}  // namespace

// Chapter 1, type ②: multiple judgement. A seeded replay read back piece by piece, the fixed
// verdicts one per key, and the draws over many seeds.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/pelmora/pelmora_rig.h"

namespace {

using namespace pelmora_test;

constexpr const char* kEnter = "1 ENTER 2 ENTER";  // four keys before the page

// Strings the seeded run must draw: p and q are the letter pair, k is the divisor as written, and
// c1 and c2 are the two constants, which may be equal.
struct JudgementCase {
  long long seed;
  std::string p, q, k, c1, c2;
};

// Failure messages name the case by its seed alone.
void PrintTo(const JudgementCase& c, std::ostream* os) { *os << "seed " << c.seed; }

class JudgementPage : public testing::TestWithParam<JudgementCase> {};

// Ten presses after the four opening keys, one per verdict, bring the page to the point where the
// next-step banner shows once.
TEST_P(JudgementPage, LinesAndVerdictsInPlace) {
  const JudgementCase& c = GetParam();
  PelmoraRun run(std::string(kEnter) + Presses(10), c.seed);
  EXPECT_EQ(NextStepBanners(run.rig), 1);
  auto calls = Calls(run.rig);
  const std::string &p = c.p, &q = c.q, &k = c.k;

  // Default pen width 3. The question's later pieces stand 8 right of the previous one's end, the
  // first two with no gap.
  Expected e;
  e.Text(40, 30, "  ", 0).Then(p + "," + q, 3).Then("を整数とするとき、次の数は", 0, 8).Then(k, 3, 8).Then("の倍数ですか。", 0, 8);
  ExpectDrawn(calls, e.Take(), 4, "question line");

  struct Line {
    float x, y;
    std::string label, expression;
    int colour;
    std::string verdict;
  };
  // Two columns: ① to ⑥ at x 67 and ⑦ to ⑩ at x 627. Colours 3 and 7 alternate in a fixed pattern.
  // Only ⑨ and ⑩ are judged not to be multiples.
  const std::vector<Line> lines = {
      {67, 110, "① ", k + "(" + p + "+" + c.c1 + ")", 3, "倍数"},
      {67, 190, "② ", k + "(" + p + "-" + c.c2 + ")", 7, "倍数"},
      {67, 270, "③ ", k + "(" + p + "+" + q + ")", 3, "倍数"},
      {67, 350, "④ ", k + "(" + p + "-" + q + ")", 7, "倍数"},
      {67, 430, "⑤ ", k + "(" + p + "+" + q + "+" + c.c2 + ")", 3, "倍数"},
      {67, 510, "⑥ ", k + "(" + p + "-" + q + "-" + c.c1 + ")", 7, "倍数"},
      {627, 110, "⑦ ", k + p + q, 7, "倍数"},
      {627, 190, "⑧ ", k + "(" + p + q + "-" + c.c2 + ")", 3, "倍数"},
      {627, 280, "⑨ ", k + "*ﾀ" + p + "/" + q + "ﾀ", 7, "倍数ではない"},
      {627, 370, "⑩ ", k + "(ﾀ" + p + "/" + q + "ﾀ+" + c.c1 + ")", 3, "倍数ではない"},
  };
  // e's pen stays after each Take. The verdict's Then therefore continues right after the line's
  // "…", and its Take returns only the verdict's calls. Verdict i comes after 5 + i keys, so ①
  // comes with the first press.
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    SCOPED_TRACE(l.label);
    e.Text(l.x, l.y, l.label, 0).Then(l.expression, l.colour).Then("…", 0);
    ExpectDrawn(calls, e.Take(), 4, "expression line");
    e.Then(l.verdict, 5);
    ExpectDrawn(calls, e.Take(), 5 + static_cast<int>(i), "verdict");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pelmora, JudgementPage,
    testing::Values(JudgementCase{708, "a", "k", "5", "4", "1"},      // the pair a, k with k written as 5
                    JudgementCase{1147, "i", "m", "11", "10", "10"}),  // equal constants
    [](const testing::TestParamInfo<JudgementCase>& p) { return "Seed" + std::to_string(p.param.seed); });

// The constants run over 1 to k - 1 and may be equal; the pairs follow the pair table.
TEST(MultipleJudgement, DrawsOverManySeeds) {
  // The pair index the run keeps in T_a(1), mapped to the letters it must store in T_sa(1) and
  // T_sa(2).
  const std::map<float, std::pair<std::string, std::string>> pairs = {
      {1, {"i", "m"}}, {2, {"a", "k"}}, {3, {"k", "n"}}, {4, {"b", "m"}}, {5, {"m", "n"}}, {6, {"n", "p"}}};
  std::set<float> pairSeen, divisorSeen;
  std::map<float, std::set<float>> constantsSeen;  // by divisor
  int equal = 0;
  // The sets filled here are checked after the loop: all 6 pairs, all 9 divisors 3 to 11, and
  // every constant for each divisor must appear within these 1500 seeds.
  for (long long seed = 1; seed <= 1500; ++seed) {
    PelmoraRun run(kEnter, seed);
    auto& m = run.p;
    SCOPED_TRACE("seed " + std::to_string(seed));
    ASSERT_TRUE(pairs.count(m.T_a(1)));
    EXPECT_EQ(m.T_sa(1), pairs.at(m.T_a(1)).first);
    EXPECT_EQ(m.T_sa(2), pairs.at(m.T_a(1)).second);
    const float k = m.T_a(5);
    EXPECT_GE(k, 3);
    EXPECT_LE(k, 11);
    // Each constant lies in 1 to k - 1, so for k = 3 it is 1 or 2.
    for (float c : {m.F_a(1), m.F_a(2)}) {
      EXPECT_GE(c, 1);
      EXPECT_LE(c, k - 1);
      constantsSeen[k].insert(c);
    }
    // The comparison adds 1 when both constants match; at least one seed must draw them equal.
    equal += m.F_a(1) == m.F_a(2);
    pairSeen.insert(m.T_a(1));
    divisorSeen.insert(k);
  }
  EXPECT_EQ(pairSeen.size(), 6u);
  EXPECT_EQ(divisorSeen.size(), 9u);
  // For example, divisor 11 must have shown all ten constants 1 to 10.
  for (auto& [k, seen] : constantsSeen) EXPECT_EQ(seen.size(), static_cast<size_t>(k - 1)) << "divisor " << k;
  EXPECT_GT(equal, 0);
}

// Each question redraws the whole page; 1 leaves to the chapter's item line.
TEST(MultipleJudgement, NextQuestionThenLeave) {
  // A 5 at the banner asks for another question; 1 leaves.
  PelmoraRun run(std::string(kEnter) + Presses(10) + " 5 ENTER" + Presses(10) + " 1 ENTER");
  auto calls = Calls(run.rig);
  // One 1300-high erase on entry. The two 1800-high menu erases come with two more, one per
  // question.
  EXPECT_EQ(BoxesAt(calls, 0, 0, 1760, 1300).size(), 1u);
  EXPECT_EQ(BoxesAt(calls, 0, 0, 1760, 1800).size(), 2u + 2u);
  // The item line shows once on entering chapter 1 and again after leaving.
  EXPECT_EQ(ItemLines(run.rig), 2);
}

}  // namespace

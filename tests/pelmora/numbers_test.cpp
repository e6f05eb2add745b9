// Chapter 1, type ①: numbers written with a letter. Seeded replays of a question read back
// piece by piece, and the random draws over many seeds.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/pelmora/pelmora_rig.h"

namespace {

using namespace pelmora_test;

constexpr const char* kEnter = "1 ENTER 1 ENTER";  // four keys before the page

struct NumbersCase {
  long long seed;
  std::string n, k, p, q;  // letter of question 1, divisor, tens and units letters
};

void PrintTo(const NumbersCase& c, std::ostream* os) { *os << "seed " << c.seed; }

class NumbersPage : public testing::TestWithParam<NumbersCase> {};

// Every item line from its place, its answer after its own key directly after its "…", and
// the alternative forms 30 to the right in colour 3.
TEST_P(NumbersPage, ItemsAndAnswersInPlace) {
  const NumbersCase& c = GetParam();
  PelmoraRun run(std::string(kEnter) + Presses(8), c.seed);
  EXPECT_FALSE(run.ended);
  EXPECT_EQ(NextStepBanners(run.rig), 1);
  auto calls = Calls(run.rig);
  const std::string& n = c.n;

  Expected e;
  e.Text(40, 30, "1 ", 0).Then(n, 3).Then("を整数とするとき、次の数を", 0).Then(n, 3).Then("を用いた式で表しなさい。", 0);
  ExpectDrawn(calls, e.Take(), 4, "question 1");

  struct Item {
    float x, y;
    std::vector<std::pair<std::string, int>> pieces;
    std::string answer, alternative;
  };
  const std::vector<Item> items = {
      {67, 90, {{"① " + c.k + "の倍数…", 0}}, c.k + n, ""},
      {600, 90, {{"② 偶数…", 0}}, "2" + n, ""},
      {67, 150, {{"③ 奇数…", 0}}, "2" + n + "+1", "(2" + n + "-1)"},
      {67, 210, {{"④ ", 0}, {n, 3}, {"が一番小さい連続する3つの整数…", 0}}, n + "," + n + "+1," + n + "+2", ""},
      {67, 270, {{"⑤ ", 0}, {n, 3}, {"がまん中の連続する3つの整数…", 0}}, n + "-1," + n + "," + n + "+1", ""},
      {67, 330, {{"⑥ 連続する2つの偶数…", 0}}, "2" + n + "と2" + n + "+2", "(2" + n + "-2と2" + n + ")"},
      {67, 390, {{"⑦ 連続する2つの奇数…", 0}}, "2" + n + "+1と2" + n + "+3", "(2" + n + "-1と2" + n + "+1)"},
      {67, 520, {{" 2けたの自然数…", 0}}, "10" + c.p + "+" + c.q, ""},
  };
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& it = items[i];
    SCOPED_TRACE("item " + std::to_string(i + 1));
    e.Text(it.x, it.y, it.pieces[0].first, it.pieces[0].second);
    for (size_t k = 1; k < it.pieces.size(); ++k) e.Then(it.pieces[k].first, it.pieces[k].second);
    ExpectDrawn(calls, e.Take(), 4, "item line");
    e.Then(it.answer, 5);
    if (!it.alternative.empty()) e.Then(it.alternative, 3, 30);
    ExpectDrawn(calls, e.Take(), 5 + static_cast<int>(i), "answer " + it.answer);
  }

  e.Text(40, 470, "2 十の位の数を", 0).Then(c.p, 3).Then("、一の位の数を", 0).Then(c.q, 3).Then("とするとき、", 0);
  ExpectDrawn(calls, e.Take(), 4, "question 2");
}

INSTANTIATE_TEST_SUITE_P(Pelmora, NumbersPage,
                         testing::Values(NumbersCase{37, "n", "11", "m", "n"},  // n serves both questions
                                         NumbersCase{41, "a", "3", "a", "b"}),
                         [](const testing::TestParamInfo<NumbersCase>& p) { return "Seed" + std::to_string(p.param.seed); });

// Each question erases the whole page, on entry 1300 high and then 1800 high per question; an
// empty entry or 0 at the next-step banner gives the next question, 1 (also as 2/2) leaves.
TEST(Numbers, NextQuestionsThenLeave) {
  PelmoraRun run(std::string(kEnter) + Presses(8) + " ENTER" + Presses(8) + " 0 ENTER" + Presses(8) + " 2 / 2 ENTER");
  EXPECT_FALSE(run.ended);
  auto calls = Calls(run.rig);
  EXPECT_EQ(BoxesAt(calls, 0, 0, 1760, 1300).size(), 1u);
  EXPECT_EQ(BoxesAt(calls, 0, 0, 1760, 1800).size(), 2u + 3u);  // the menu's two, then three questions
  EXPECT_EQ(NextStepBanners(run.rig), 3);
  EXPECT_EQ(ItemLines(run.rig), 2);
  EXPECT_EQ(LastItemLine(run.rig), "①数の表し方　②倍数判定　③終了");
}

// The draws: the letter of question 1 is one of six, the divisor 3 to 11, and question 2's
// pair is a and b or m and n; all of them turn up.
TEST(Numbers, DrawsOverManySeeds) {
  const std::map<float, std::string> letters = {{1, "a"}, {2, "b"}, {3, "k"}, {4, "p"}, {5, "m"}, {6, "n"}};
  std::set<float> letterSeen, divisorSeen;
  std::set<std::string> pairsSeen;
  for (long long seed = 1; seed <= 400; ++seed) {
    PelmoraRun run(kEnter, seed);
    auto& p = run.p;
    SCOPED_TRACE("seed " + std::to_string(seed));
    ASSERT_TRUE(letters.count(p.T_a(1)));
    EXPECT_EQ(p.T_sa(1), letters.at(p.T_a(1)));
    EXPECT_GE(p.T_a(5), 3);
    EXPECT_LE(p.T_a(5), 11);
    EXPECT_EQ(p.T_sa(5), std::to_string(static_cast<int>(p.T_a(5))));
    pairsSeen.insert(p.F_sa(1) + p.F_sa(2));
    letterSeen.insert(p.T_a(1));
    divisorSeen.insert(p.T_a(5));
  }
  EXPECT_EQ(letterSeen.size(), 6u);
  EXPECT_EQ(divisorSeen.size(), 9u);
  EXPECT_EQ(pairsSeen, (std::set<std::string>{"ab", "mn"}));
}

}  // namespace

// Chapter 1 (table and rate of change): every type replayed through all its steps, its pages
// compared piece by piece with texts made here from the drawn numbers; the worked examples with
// fixed seeds; the draws over many seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/solvane/page_check.h"

namespace {

using namespace solvane_test;

// Type ①: x = T(1), a = F(1), b = F(2).
std::vector<Piece> SubstitutePage(float x, float a, float b) {
  return {
      {0, "Q1　関数 ", 0, 40, 30},
      {0, "y=" + Coef(a) + "x" + Sgn(b), 3, 0, 30, true},
      {0, "で、xの値が", 0, 0, 30, true},
      {0, Num(x), 3, 0, 30, true},
      {0, "のとき、yの値を求めなさい。", 0, 121, 80},
      {1, "<解答>", 7, 40, 140},
      {1, "x=" + Num(x) + "を代入して", 3, 121, 190},
      {2, "y=" + Num(a) + "*" + Brk(x) + Sgn(b), 0, 94, 250},
      {3, "=" + Num(a * x) + Sgn(b), 0, 121, 310},
      {4, "=" + Num(a * x + b), 5, 121, 370},
  };
}

// Type ②: the first x = T(1), a = F(1), b = F(2). Cell texts stand centred, 3 below the top.
std::vector<Piece> TablePage(float x1, float a, float b) {
  auto cell = [](int key, const std::string& text, int colour, int column, float top) {
    const float inset = std::max(0.f, (90 - Width(text)) / 2);
    return Piece{key, text, colour, 121 + 90 * static_cast<float>(column - 1) + inset, top + 3};
  };
  std::vector<Piece> p = {
      {0, "Q2　関数 ", 0, 40, 30},
      {0, "y=" + Coef(a) + "x" + Sgn(b), 3, 0, 30, true},
      {0, "の表を完成させなさい。", 0, 0, 30, true},
      cell(0, "x", 0, 1, 90),
      cell(0, "…", 0, 2, 90),
  };
  for (int i = 0; i < 4; ++i) p.push_back(cell(0, Num(x1 + static_cast<float>(i)), 0, 3 + i, 90));
  p.push_back(cell(0, "…", 0, 7, 90));
  p.push_back(cell(0, "y", 0, 1, 140));
  p.push_back(cell(0, "…", 0, 2, 140));
  p.push_back(cell(0, "…", 0, 7, 140));
  for (int k = 1; k <= 4; ++k) {
    const float x = x1 + static_cast<float>(k - 1), top = 200 + 110 * static_cast<float>(k - 1);
    const int key = 5 * (k - 1);
    p.push_back({key + 1, "x=" + Num(x) + "を代入して", 3, 121, top});
    p.push_back({key + 2, "y=" + Num(a) + "*" + Brk(x) + Sgn(b), 0, 94, top + 50});
    p.push_back({key + 3, "=" + Num(a * x + 0) + Sgn(b), 0, 0, top + 50, true});
    p.push_back({key + 4, "=" + Num(a * x + b), 5, 0, top + 50, true});
    p.push_back(cell(key + 5, Num(a * x + b), 5, 2 + k, 140));
  }
  return p;
}

// Type ③: the four formulas by position and the answer.
std::vector<Piece> TellPage(const std::vector<std::string>& f, const std::string& answer) {
  return {
      {0, "Q3　yがxの関数で、次の式で表されるとき、", 0, 40, 30},
      {0, "1次関数の番号をいいなさい。", 0, 121, 80},
      {0, "① " + f[0] + "    ② " + f[1], 3, 121, 160},
      {0, "③ " + f[2] + "    ④ " + f[3], 3, 121, 240},
      {1, "答　" + answer, 5, 121, 320},
  };
}

// Type ④: a = F(1), b = F(2), the increase of x T(2).
std::vector<Piece> RatePage(float a, float b, float dx) {
  return {
      {0, "Q4　1次関数 ", 0, 40, 30},
      {0, "y=" + Coef(a) + "x" + Sgn(b), 3, 0, 30, true},
      {0, " について", 0, 0, 30, true},
      {0, "①変化の割合を求めなさい。", 0, 121, 80},
      {0, "②xの増加量が ", 0, 121, 130},
      {0, Num(dx), 3, 0, 130, true},
      {0, "のとき、yの増加量を求めなさい。", 0, 157, 180},
      {1, "<解答>", 7, 40, 240},
      {1, "①変化の割合 ", 3, 121, 300},
      {2, Num(a), 5, 0, 300, true},
      {3, "②yの増加量=", 3, 121, 360},
      {4, Num(a) + "*" + Num(dx) + "=", 0, 0, 360, true},
      {5, Num(a * dx), 5, 0, 360, true},
  };
}

// The formulas of type ③ in their drawn order, and which of them is the one that is not linear.
std::vector<std::string> Formulas(solvane::Solvane& s) {
  return {"y=" + Num(s.T_a(1)) + "x" + Num(s.T_a(2)), "y=ﾀ" + Num(s.T_a(3)) + "/xﾀ",
          "y=ﾀ" + Num(s.T_a(5)) + "/" + Num(s.T_a(4)) + "ﾀx", "y=" + Num(s.T_a(6)) + Num(s.T_a(7)) + "x"};
}

// The page of type `type` expected from the numbers the run drew.
std::vector<Piece> ExpectedPage(int type, solvane::Solvane& s) {
  switch (type) {
    case 1:
      return SubstitutePage(s.T_a(1), s.F_a(1), s.F_a(2));
    case 2:
      return TablePage(s.T_a(1), s.F_a(1), s.F_a(2));
    case 3: {
      // The answer: the positions of the formulas other than y = c/x, in order.
      const auto made = Formulas(s);
      std::vector<std::string> shown;
      for (int p = 1; p <= 4; ++p) shown.push_back(s.T_sa(10 + p));
      std::string answer;
      const char* circled[] = {"①", "②", "③", "④"};
      for (int p = 0; p < 4; ++p)
        if (shown[p] != made[1]) answer += (answer.empty() ? "" : ",") + std::string(circled[p]);
      return TellPage(shown, answer);
    }
    default:
      return RatePage(s.F_a(1), s.F_a(2), s.T_a(2));
  }
}

constexpr int kStepKeys[] = {0, 4, 20, 1, 5};

// Every type through all its steps, over many seeds: the texts made from the drawn numbers, with
// the results worked out here, stand where and in the colour the type must draw them.
TEST(SolvaneChapter1, EveryStepOverManySeeds) {
  for (int type = 1; type <= 4; ++type) {
    for (long long seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE("type " + std::to_string(type) + " seed " + std::to_string(seed));
      SolvaneRun run(MenuKeys(1, type), Keys(kStepKeys[type]), seed);
      EXPECT_FALSE(run.ended);  // waits at the next-step banner
      ExpectPieces(run, ExpectedPage(type, run.s), kStepKeys[type]);
      if (testing::Test::HasFailure()) return;
    }
  }
}

// The formulas of type ③ are the four made from the drawn numbers, in some order; the one that
// is not linear comes to every position.
TEST(SolvaneChapter1, TellLinearShufflesTheFourFormulas) {
  std::set<int> notLinearAt;
  for (long long seed = 1; seed <= 300; ++seed) {
    SolvaneRun run(MenuKeys(1, 3), Keys(1), seed);
    const auto made = Formulas(run.s);
    std::vector<std::string> shown;
    for (int p = 1; p <= 4; ++p) shown.push_back(run.s.T_sa(10 + p));
    EXPECT_TRUE(std::is_permutation(shown.begin(), shown.end(), made.begin())) << "seed " << seed;
    for (int p = 0; p < 4; ++p)
      if (shown[p] == made[1]) notLinearAt.insert(p + 1);
  }
  EXPECT_EQ(notLinearAt, (std::set<int>{1, 2, 3, 4}));
}

// The numbers a type's example rests on: type ① x, a, b; ② the first x, a, b; ③ the position
// of the formula that is not linear; ④ a, b and the increase of x.
std::vector<float> Numbers(int type, solvane::Solvane& s) {
  switch (type) {
    case 1:
    case 2:
      return {s.T_a(1), s.F_a(1), s.F_a(2)};
    case 3:
      for (int p = 1; p <= 4; ++p)
        if (s.F_a(p) == 0) return {static_cast<float>(p)};
      return {};
    default:
      return {s.F_a(1), s.F_a(2), s.T_a(2)};
  }
}

struct ExampleCase {
  int type;
  long long seed;
  std::vector<float> numbers;
  std::vector<Piece> pieces;
  bool complete;  // the pieces are the whole page
};

// The worked examples, written out.
TEST(SolvaneChapter1, WorkedExamples) {
  auto cell = [](int key, const char* text, int colour, int column, float top) {
    const float inset = std::max(0.f, (90 - Width(text)) / 2);
    return Piece{key, text, colour, 121 + 90 * static_cast<float>(column - 1) + inset, top + 3};
  };
  const std::vector<ExampleCase> cases = {
      {1, 1244, {-3, 1, 5},
       {{0, "Q1　関数 ", 0, 40, 30},
        {0, "y=x+5", 3, 0, 30, true},
        {0, "で、xの値が", 0, 0, 30, true},
        {0, "-3", 3, 0, 30, true},
        {0, "のとき、yの値を求めなさい。", 0, 121, 80},
        {1, "<解答>", 7, 40, 140},
        {1, "x=-3を代入して", 3, 121, 190},
        {2, "y=1*(-3)+5", 0, 94, 250},
        {3, "=-3+5", 0, 121, 310},
        {4, "=2", 5, 121, 370}},
       true},
      // a·x = -b: the result is 0.
      {1, 64, {1, -3, 3}, {{3, "=-3+3", 0, 121, 310}, {4, "=0", 5, 121, 370}}, false},
      {2, 5, {-4, -1, -3},
       {cell(0, "-4", 0, 3, 90), cell(0, "-3", 0, 4, 90), cell(0, "-2", 0, 5, 90), cell(0, "-1", 0, 6, 90),
        {16, "x=-1を代入して", 3, 121, 530}, {17, "y=-1*(-1)-3", 0, 94, 580}},
       false},
      {2, 12, {4, -2, -7},
       {cell(0, "4", 0, 3, 90), cell(0, "5", 0, 4, 90), cell(0, "6", 0, 5, 90), cell(0, "7", 0, 6, 90),
        {16, "x=7を代入して", 3, 121, 530}},
       false},
      // x = 0 is not bracketed, and -4 times 0 is 0.
      {2, 45, {-2, -4, -7},
       {{11, "x=0を代入して", 3, 121, 420},
        {12, "y=-4*0-7", 0, 94, 470},
        {13, "=0-7", 0, 0, 470, true},
        {14, "=-7", 5, 0, 470, true},
        cell(15, "-7", 5, 5, 140)},
       false},
      {3, 12, {1}, {{0, "① y=ﾀ2/xﾀ    ② y=9-11x", 3, 121, 160}, {1, "答　②,③,④", 5, 121, 320}}, false},
      {3, 2, {4}, {{0, "③ y=ﾀ1/11ﾀx    ④ y=ﾀ4/xﾀ", 3, 121, 240}, {1, "答　①,②,③", 5, 121, 320}}, false},
      {4, 5, {-1, -1, 3},
       {{0, "Q4　1次関数 ", 0, 40, 30},
        {0, "y=-x-1", 3, 0, 30, true},
        {1, "①変化の割合 ", 3, 121, 300},
        {2, "-1", 5, 0, 300, true},
        {3, "②yの増加量=", 3, 121, 360},
        {4, "-1*3=", 0, 0, 360, true},
        {5, "-3", 5, 0, 360, true}},
       false},
  };
  for (const ExampleCase& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " seed " + std::to_string(c.seed));
    SolvaneRun run(MenuKeys(1, c.type), Keys(kStepKeys[c.type]), c.seed);
    ASSERT_EQ(Numbers(c.type, run.s), c.numbers);
    ExpectPieces(run, c.pieces, kStepKeys[c.type], c.complete);
  }
}

TEST(SolvaneChapter1, ItemLine) {
  ExpectItemLine(1, "①代入　②表完成　③1次関数判定　④変化の割合　⑤終了", 5, true);
  ExpectLeavingKeepsThePage(MenuKeys(1, 1), Keys(4));
}

// Each type erases the page from the top-left corner on entry and for every question.
TEST(SolvaneChapter1, ErasesOnEntryAndForEachQuestion) {
  struct EraseCase {
    int type;
    float entryWidth;
  };
  for (const EraseCase& c : {EraseCase{1, 1320}, EraseCase{2, 1320}, EraseCase{3, 1320}, EraseCase{4, 1760}}) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    const std::string steps = Keys(kStepKeys[c.type]);
    SolvaneRun run(MenuKeys(1, c.type), steps + " 2 ENTER" + steps, 3);
    const int perQuestion = EraseCount(run.rig, 0, 0, 1320, 1300);
    if (c.entryWidth == 1320) {
      EXPECT_EQ(perQuestion, 3);
    } else {
      EXPECT_EQ(perQuestion, 2);
      EXPECT_EQ(EraseCount(run.rig, 0, 0, 1760, 1300), 1);
    }
  }
}

// The value table: seven cells a row, 90 by 50, bordered in colour 3, the x row on fill 15 and
// the y row on fill 13 below it; each found y value fills its cell again after the fifth key of
// its substitution.
TEST(SolvaneChapter1, TableCells) {
  SolvaneRun run(MenuKeys(1, 2), Keys(20), 5);
  auto cells = [&](int fromKey, int toKey) {
    std::vector<std::vector<float>> out;
    for (int k = fromKey; k <= toKey; ++k)
      for (const plat::DrawOp& b : run.Step(k, plat::DrawOp::kBox))
        if (b.colour == 3) out.push_back({b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1, static_cast<float>(*b.fill)});
    return out;
  };
  std::vector<std::vector<float>> table;
  for (float top : {90.f, 140.f})
    for (int j = 0; j < 7; ++j) table.push_back({121 + 90 * static_cast<float>(j), top, 90, 50, top == 90 ? 15.f : 13.f});
  EXPECT_EQ(cells(0, 0), table);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(cells(5 * k - 4, 5 * k - 1), std::vector<std::vector<float>>{}) << "substitution " << k;
    EXPECT_EQ(cells(5 * k, 5 * k), (std::vector<std::vector<float>>{{121 + 90 * static_cast<float>(k + 1), 140, 90, 50, 13}}))
        << "substitution " << k;
  }
}

// The draws: x from ±1 to ±7, a from ±1 to ±5, b from ±1 to ±7, each sign appearing; the first x
// of the table from -4 to 4; the increase of x from 2 to 8; the denominators of type ③ 5, 7, 11.
TEST(SolvaneChapter1, DrawRanges) {
  std::set<float> xs, as, bs, firsts, increases, denominators;
  for (long long seed = 1; seed <= 400; ++seed) {
    SolvaneRun one(MenuKeys(1, 1), "", seed), two(MenuKeys(1, 2), "", seed), three(MenuKeys(1, 3), "", seed),
        four(MenuKeys(1, 4), "", seed);
    xs.insert(one.s.T_a(1)), as.insert(one.s.F_a(1)), bs.insert(one.s.F_a(2));
    firsts.insert(two.s.T_a(1));
    denominators.insert(three.s.T_a(4));
    increases.insert(four.s.T_a(2));
    EXPECT_EQ(four.s.T_a(1), four.s.T_a(2) * four.s.F_a(1));
  }
  auto span = [](int from, int to, bool bothSigns) {
    std::set<float> out;
    for (int v = from; v <= to; ++v) {
      out.insert(static_cast<float>(v));
      if (bothSigns) out.insert(static_cast<float>(-v));
    }
    return out;
  };
  EXPECT_EQ(xs, span(1, 7, true));
  EXPECT_EQ(as, span(1, 5, true));
  EXPECT_EQ(bs, span(1, 7, true));
  EXPECT_EQ(firsts, span(-4, 4, false));
  EXPECT_EQ(increases, span(2, 8, false));
  EXPECT_EQ(denominators, (std::set<float>{5, 7, 11}));
}

}  // namespace

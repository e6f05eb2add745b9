// Chapter 4, type ②: a fraction times a binomial - a seeded replay step by step, the numbers,
// arithmetic and cancellations over many seeds, and the summary panel on leaving.
#include <gtest/gtest.h>

#include <set>

#include "tests/quenby/chapter4_rig.h"

namespace {

using namespace ch4test;

constexpr long long kExample = 3425;  // 3/2(-6x+8y)

TEST(Chapter4FractionTimes, ExampleStepByStep) {
  TypeRun run(2, Keys(8), kExample);
  EXPECT_FALSE(run.Run());
  const Page page = Snapshot(run.rig);

  ExpectMarker(page, 80, 150, "③");
  Line problem = ReadLine(page, 150, 120);
  EXPECT_EQ(problem.text, "[3/2](-6x+8y)");
  EXPECT_EQ(problem.x, 120);
  EXPECT_EQ(problem.colours, "[0/0]" + Paint("(-6x+8y)", '0'));
  EXPECT_TRUE(problem.contiguous);
  EXPECT_EQ(problem.keysBefore, 4);

  // From 20 above the fraction (its start + 27) to each term (its start + 27).
  ASSERT_EQ(page.arcs.size(), 2u);
  ExpectArc(page.arcs[0], 9, {147, 130}, {206, 150}, 16);
  ExpectArc(page.arcs[1], 7, {147, 130}, {287, 150}, 32);

  Line expansion = ReadLine(page, 240);
  EXPECT_EQ(expansion.text, "=[3/2]×(-6x)+[3/2]×8y");
  EXPECT_EQ(expansion.x, 80);
  EXPECT_EQ(expansion.colours, "0[0/0]" + Paint("×(-6x)+", '0') + "[0/0]" + Paint("×8y", '0'));
  EXPECT_TRUE(expansion.contiguous);

  // 6 struck with 3 above, the first 2 struck with 1 below; then 8 with 4, the second 2.
  ExpectMarks(page, {{225, 280, 252, 240}, {112, 296, 139, 268}, {392, 280, 419, 240}, {333, 296, 360, 268}},
              {{225, 210, "3", Kind::Plain}, {112, 296, "1", Kind::Plain}, {392, 210, "4", Kind::Plain},
               {333, 296, "1", Kind::Plain}});

  Line result = ReadLine(page, 340);
  EXPECT_EQ(result.text, "=-9x+12y");
  EXPECT_EQ(result.x, 80);
  EXPECT_EQ(result.colours, Paint(result.text, '5'));
  EXPECT_TRUE(result.contiguous);

  const std::string expanded = "=[3/2]×(-6x)+[3/2]×8y";
  ExpectStages(run.rig, {240, 340},
               {
                   {4, 0, 0, {"", ""}},
                   {5, 1, 0, {"", ""}},
                   {6, 1, 0, {"=[3/2]×(-6x)", ""}},
                   {7, 2, 0, {"=[3/2]×(-6x)", ""}},
                   {8, 2, 0, {expanded, ""}},
                   {9, 2, 2, {expanded, ""}},
                   {10, 2, 2, {expanded, "=-9x"}},
                   {11, 2, 4, {expanded, "=-9x"}},
                   {12, 2, 4, {expanded, "=-9x+12y"}},
               });
}

// Every example: d and |n| two different numbers of 2, 3, 5, 1 (d not 1), a and b multiples of
// d, each line of the working worth the question, the strokes over the right digits.
TEST(Chapter4FractionTimes, NumbersArithmeticAndStrokesOverManySeeds) {
  std::set<float> dens, nums, ks;
  for (long long seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TypeRun run(2, Keys(8), seed);
    EXPECT_FALSE(run.Run());
    auto& T = run.q.T_a;
    const float d = run.q.F_a(1), n = T(1), a = T(2), b = T(3);
    ASSERT_TRUE(d == 2 || d == 3 || d == 5);
    ASSERT_TRUE(std::abs(n) == 1 || std::abs(n) == 2 || std::abs(n) == 3 || std::abs(n) == 5);
    ASSERT_NE(std::abs(n), d);
    for (float k : {T(12), T(13)}) ASSERT_TRUE(std::abs(k) >= 1 && std::abs(k) <= 5);
    ASSERT_EQ(a, T(12) * d);
    ASSERT_EQ(b, T(13) * d);
    dens.insert(d), nums.insert(n), ks.insert(T(12)), ks.insert(T(13));

    const Page page = Snapshot(run.rig);
    const std::string question = ReadLine(page, 150, 120).text;
    const Lin value = Eval(question);
    ASSERT_TRUE(value.ok) << question;
    for (float y : {240.f, 340.f}) {
      const std::string line = ReadLine(page, y).text;
      EXPECT_EQ(Eval(line), value) << question << " " << line;
      EXPECT_FALSE(ShowsMinusZero(line)) << line;
      EXPECT_FALSE(ShowsUnitCoefficient(line)) << line;
    }
    EXPECT_EQ(ReadLine(page, 340).colours, Paint(ReadLine(page, 340).text, '5'));

    ASSERT_EQ(page.strokes.size(), 4u);
    const std::string dd = std::to_string(static_cast<int>(d));
    ExpectStrikes(page, page.strokes[0], 240, Kind::Plain, 27, 40, std::to_string(static_cast<int>(std::abs(a))));
    ExpectStrikes(page, page.strokes[1], 268, Kind::Part, 27, 28, dd);
    ExpectStrikes(page, page.strokes[2], 240, Kind::Plain, 27, 40, std::to_string(static_cast<int>(std::abs(b))));
    ExpectStrikes(page, page.strokes[3], 268, Kind::Part, 27, 28, dd);
    for (int i : {0, 2}) {
      const Glyph* quotient = GlyphAt(page, page.strokes[i].x1, 210);
      ASSERT_NE(quotient, nullptr);
      EXPECT_EQ(quotient->ch, std::to_string(static_cast<int>(std::abs(T(i == 0 ? 12 : 13)))));
      const Glyph* one = GlyphAt(page, page.strokes[i + 1].x1, 296);
      ASSERT_NE(one, nullptr);
      EXPECT_EQ(one->ch, "1");
      EXPECT_EQ(one->colour, 3);
    }
  }
  EXPECT_EQ(dens.size(), 3u);
  EXPECT_EQ(nums.size(), 8u);
  EXPECT_EQ(ks.size(), 10u);
}

// Leaving writes the summary 80 below the last result line and shows the item line with the
// page left as it is.
TEST(Chapter4FractionTimes, LeavingWritesTheSummary) {
  TypeRun run(2, Keys(8) + " 2 ENTER " + Keys(8) + " 1 ENTER", kExample);
  EXPECT_FALSE(run.Run());
  const Page page = Snapshot(run.rig);
  ExpectTextLines(page,
                  {
                      {420, 80, "<多項式と数の乗法>", '3'},
                      {470, 80, "分配法則を使って計算する", '0'},
                      {520, 80, "(a+b)×c=ac+bc", '7'},
                      {570, 80, "c(a+b)=ac+bc", '7'},
                      {620, 80, "※cが分数の場合でも同じ", '5'},
                  },
                  24);  // drawn at once after the answer 1
  EXPECT_FALSE(ReadLine(page, 340).Empty());  // the last example stays
  EXPECT_EQ(run.rig.rt.GetDrawWidth(), 5);
}

}  // namespace

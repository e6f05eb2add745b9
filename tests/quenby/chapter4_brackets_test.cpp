// Chapter 4, type ⑤: a(cx+dy)+b(ex+fy) - a seeded replay step by step, the numbers, the
// repeat guard and the arithmetic over many seeds, and the summary panel on leaving.
#include <gtest/gtest.h>

#include <set>

#include "tests/quenby/chapter4_rig.h"

namespace {

using namespace ch4test;

constexpr long long kExample = 666799;  // -3(2x-y)+4(-x+5y)

TEST(Chapter4Brackets, ExampleStepByStep) {
  TypeRun run(5, Keys(10), kExample);
  EXPECT_FALSE(run.Run());
  const Page page = Snapshot(run.rig);
  const std::vector<std::tuple<float, float, std::string, char>> lines = {
      {30, 40, "Q5 次の計算をしなさい。", '3'},
      {150, 80, "-3(2x-y)+4(-x+5y)", '0'},
      {220, 40, "=-6x+3y-4x+20y", '0'},
      {280, 40, "=-6x-4x+3y+20y", '0'},
      {340, 40, "=-10x+23y", '5'},
  };
  // For each expected line, Paint gives one colour digit per non-blank character, so every glyph
  // must carry the line's single colour and the glyphs must sit edge to edge.
  for (const auto& [y, x, text, colour] : lines) {
    Line line = ReadLine(page, y);
    EXPECT_EQ(line.text, text);
    EXPECT_EQ(line.x, x);
    EXPECT_EQ(line.colours, Paint(text, colour));
    EXPECT_TRUE(line.contiguous);
  }
  // Arc points: a's start + 15, its terms' starts + 50 and + 30; b's start + 27, its terms'
  // starts + 50 and + 30.
  ASSERT_EQ(page.arcs.size(), 4u);
  // With each one-byte character 27 wide from x 80, a's "-" starts at 80 and gives 95. The first
  // term's end point 184 is 50 past the bracket at 134, and the second's 245 is 30 past its "-" at
  // 215.
  ExpectArc(page.arcs[0], 9, {95, 150}, {184, 150}, 16);
  ExpectArc(page.arcs[1], 7, {95, 150}, {245, 150}, 32);
  ExpectArc(page.arcs[2], 9, {323, 150}, {400, 150}, 16);
  ExpectArc(page.arcs[3], 7, {323, 150}, {461, 150}, 32);

  // On keys 5, 7, 9 and 11 the second column rises by one with no new text. On the key after each,
  // one more product joins the line at 220, while the line at 280 stays empty through key 12.
  ExpectStages(run.rig, {220, 280},
               {
                   {4, 0, 0, {"", ""}},
                   {5, 1, 0, {"", ""}},
                   {6, 1, 0, {"=-6x", ""}},
                   {7, 2, 0, {"=-6x", ""}},
                   {8, 2, 0, {"=-6x+3y", ""}},
                   {9, 3, 0, {"=-6x+3y", ""}},
                   {10, 3, 0, {"=-6x+3y-4x", ""}},
                   {11, 4, 0, {"=-6x+3y-4x", ""}},
                   {12, 4, 0, {"=-6x+3y-4x+20y", ""}},
               });
  // The result line is still blank after 13 keys and is drawn only once the fourteenth key is
  // read.
  EXPECT_TRUE(ReadLine(Snapshot(run.rig, 13), 340).Empty());
  EXPECT_EQ(ReadLine(Snapshot(run.rig, 14), 340).keysBefore, 14);
}

// Over 300 seeds, multipliers must reach every value of ±2..±6 and coefficients every value of
// ±1..±5, ten each, so both signs of every magnitude have to turn up.
TEST(Chapter4Brackets, NumbersAndArithmeticOverManySeeds) {
  std::set<float> multipliers, coefficients;
  int xCancels = 0, yCancels = 0;
  for (long long seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TypeRun run(5, Keys(10), seed);
    EXPECT_FALSE(run.Run());
    auto& T = run.q.T_a;
    for (int k : {1, 4}) {
      ASSERT_TRUE(std::abs(T(k)) >= 2 && std::abs(T(k)) <= 6) << T(k);
      multipliers.insert(T(k));
    }
    for (int k : {2, 3, 5, 6}) {
      ASSERT_TRUE(std::abs(T(k)) >= 1 && std::abs(T(k)) <= 5) << T(k);
      coefficients.insert(T(k));
    }
    // The collected x and y coefficients never cancel together, though each one alone does cancel
    // for some seed, as the counts checked after the loop require.
    ASSERT_FALSE(T(11) == 0 && T(12) == 0);
    xCancels += T(11) == 0, yCancels += T(12) == 0;

    const Page page = Snapshot(run.rig);
    const std::string question = ReadLine(page, 150).text;
    // Eval turns the question into one linear value, and each later line must evaluate to the same
    // value, so a slip at any step fails here.
    const Lin value = Eval(question);
    ASSERT_TRUE(value.ok) << question;
    for (float y : {220.f, 280.f, 340.f}) {
      const std::string line = ReadLine(page, y).text;
      EXPECT_EQ(Eval(line), value) << question << " " << line;
      EXPECT_FALSE(ShowsMinusZero(line)) << line;
    }
    // bare letters for 1 and -1, and a result never opening with "+"
    for (float y : {150.f, 220.f, 280.f, 340.f}) {
      const std::string line = ReadLine(page, y).text;
      EXPECT_FALSE(ShowsUnitCoefficient(line)) << line;
    }
    EXPECT_NE(ReadLine(page, 340).text.substr(0, 2), "=+");
    // a's arc starts 15 into a; b's 27 into its sign and digit, on b's digit
    ASSERT_EQ(page.arcs.size(), 4u);
    EXPECT_NEAR(std::min(page.arcs[0].First().first, page.arcs[0].Last().first), 95, 0.05);
    // b's arc starts 27 into b, so the glyph at that x must be b's digit and the glyph 27 to its
    // left must be b's sign.
    const float bx = std::round(std::min(page.arcs[2].First().first, page.arcs[2].Last().first));
    EXPECT_TRUE(IsDigit(GlyphAt(page, bx, 150)));
    const Glyph* sign = GlyphAt(page, bx - 27, 150);
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->ch == "+" || sign->ch == "-");
  }
  EXPECT_EQ(multipliers.size(), 10u);
  EXPECT_EQ(coefficients.size(), 10u);
  EXPECT_GT(xCancels, 0);
  EXPECT_GT(yCancels, 0);
}

// a never equals the value kept in FMAESU, whichever type left it there.
TEST(Chapter4Brackets, MultiplierNeverRepeats) {
  std::string keys;
  for (int i = 0; i < 12; ++i) keys += Keys(10) + " 2 ENTER ";
  TypeRun run(5, keys, 21);
  EXPECT_FALSE(run.Run());
  Lin previous;
  previous.ok = false;
  for (int n = 0; n < 12; ++n) {
    // Reaching the type takes 4 keys, and each question takes 12 keys (ten steps and "2 ENTER"),
    // so question n is fully shown after 4 + 12n + 10 keys.
    const std::string q = ReadLine(Snapshot(run.rig, 4 + 12 * n + 10), 150).text;
    // Only the text before the first bracket is evaluated, which is the multiplier a with its
    // sign.
    const Lin a = Eval(q.substr(0, q.find('(')));
    EXPECT_FALSE(a == previous) << n << " " << q;
    previous = a;
  }
  ExpectKeptValueAvoided(5, {-6, -2, 3, 6});
}

TEST(Chapter4Brackets, LeavingWaitsThenWritesTheSummary) {
  TypeRun run(5, Keys(10) + " 1 ENTER x", kExample);
  EXPECT_FALSE(run.Run());
  // Snapshot 16 is 4 + 10 + "1 ENTER". It still shows only the example's four arcs, so the summary
  // waits for the extra key.
  EXPECT_EQ(Snapshot(run.rig, 16).arcs.size(), 4u);  // nothing yet before the extra key
  const Page page = Snapshot(run.rig);
  ExpectTextLines(page,
                  {
                      {100, 720, "<かっこのある式の計算>", '5'},
                      {150, 640, "① 分配法則を利用してかっこをはずす", '3'},
                      {245, 720, "m(a+b)=ma+mb", '0'},
                      {305, 667, "　負の数をかけるときは符号を変える", '5'},  // after a one-byte blank
                      {355, 640, "② 項を並べかえる", '3'},
                      {405, 640, "③ 同類項をまとめる", '3'},
                  },
                  17, 600);
  ASSERT_EQ(page.arcs.size(), 6u);
  // The summary adds two arcs of its own, from m in its formula to each of the two terms, after
  // the example's four.
  ExpectArc(page.arcs[4], 3, {738, 245}, {798, 245}, 16);
  ExpectArc(page.arcs[5], 7, {738, 245}, {846, 245}, 32);
  EXPECT_EQ(ReadLine(page, 340).text, "=-10x+23y");  // the last example stays
}

}  // namespace
